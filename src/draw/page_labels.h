// The page labels of an exported document: the sheet-label text of each
// sheet's title block becomes "Blad n van m", followed by the sheet's
// caption when it has one.
#pragma once

#include <span>

#include "draw/sheet.h"

namespace vd {

// Rewrites the label text of every sheet whose label_index names a Text.
void write_page_labels(std::span<Sheet> sheets);

}  // namespace vd
