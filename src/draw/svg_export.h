// One sheet as an SVG drawing ("blad.svg"). Coordinates stay in sheet units
// (one user unit is 0.1 mm) and the page size is given in millimetres, so
// the drawing prints at its true scale.
//
// The text is always well-formed XML: characters XML forbids (most control
// characters, broken UTF-8) are dropped from texts and references, and a
// shape with a coordinate that is not a finite number is left out.
#pragma once

#include <string>
#include <string_view>

#include "draw/sheet.h"

namespace vd {

// "&", "<", ">" and the double quote as entities, in that order (the
// apostrophe stays); characters that XML 1.0 does not allow are dropped.
std::string xml_escape(std::string_view text);

// "#rrggbb" in lower-case hexadecimal.
std::string style_colour(ShapeColour colour);

// The whole SVG document of the sheet.
std::string sheet_svg(const Sheet& sheet);

}  // namespace vd
