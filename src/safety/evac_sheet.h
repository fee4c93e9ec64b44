// The evacuation sheet: the map (the linked floor, the plan's own picture or
// a placeholder) with the safety signs placed on it, the plan's title, a
// legend with the number of each sign and the standard fire instruction.
// The evacuation tab shows the same sheet, with the selected sign
// highlighted, so it is rebuilt every frame and keeps no cache.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "draw/sheet.h"
#include "model/project.h"

namespace vd {

// One plan's sheet. i is the plan's position in the display order and n the
// number of plans (one plan prints "Blad 6", more print "Blad 6.<i + 1>").
// Every item gets a hit area naming it by id alone.
Sheet evac_sheets_build(const Project& project, const Evac& plan, bool highlight, std::uint64_t selected,
                        std::size_t i, std::size_t n);

// Every plan's sheet in display order, nothing highlighted: the document
// part of the export.
std::vector<Sheet> evac_document_sheets(const Project& project);

}  // namespace vd
