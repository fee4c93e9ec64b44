// The watermark of an unchanged example: a large translucent "VOORBEELD"
// across every exported sheet and a red line at its top, so a printed
// example can never pass for a real dossier.
#pragma once

#include <span>
#include <string>

#include "draw/sheet.h"
#include "model/project.h"

namespace vd {

// The line the exports add ("VOORBEELD – geen geldig elektrisch dossier").
std::string example_watermark_line();

// Adds the two watermark texts to every sheet when the project is the
// unchanged example; otherwise does nothing.
void example_watermark(const Project& project, std::span<Sheet> sheets);

}  // namespace vd
