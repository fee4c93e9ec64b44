// The centre view of the two diagram tabs: the current sheet on the drawing
// canvas, where a click selects the element under the pointer, a page bar
// along the bottom to move between the sheets (with a list of the others
// when the bar is too narrow), and the zoom box at the bottom right.
#pragma once

#include <cstddef>

#include "app/app.h"
#include <imgui.h>

#include "draw/sheet.h"

namespace vd {

// Draws the view into all the space left in the current window. `diagram`
// is 1 for the single-line diagram and 2 for the multi-wire one (the first
// part of the sheet labels); `sheet_count` is at least 1. Changes only the
// selection, the ticked circuits and the page shown of this diagram.
void sheets_panel(App& app, const Sheet& sheet, bool multi_wire, std::size_t sheet_count, int diagram);

// The page bar alone, over the bottom of the view from `view_min` to
// `view_max` (screen points): "Blad", a button per sheet of the run around
// `page` and the overflow button with its list. A choice writes `page`.
void page_bar(std::size_t& page, std::size_t sheet_count, int diagram, ImVec2 view_min, ImVec2 view_max);

}  // namespace vd
