// The side panels and the centre of the current tab: each tab's content in
// its own scroll area and frame (so each keeps its scroll position), the
// diagrams and the plan on their canvases, and an empty state wherever there
// is nothing to show or the screen comes with a later version.
#pragma once

#include "app/app.h"
#include "app/frame_layout.h"
#include "safety/arei.h"

namespace vd {

// Draws the side panels and the centre of `app.centre_tab` into the
// rectangles of the layout (screen coordinates, inside the main window).
// `findings` is this frame's compliance check of the project.
void draw_centre_tab(App& app, const FrameLayout& layout, const std::vector<AreiFinding>& findings);

// A fixed part of the main window (a bar, a side panel, the centre): a child
// window over the rectangle (screen coordinates) with its fill and inner
// margin, not scrolled. Close it with `end_window_part`.
void begin_window_part(const char* id, const PanelRect& rect, unsigned fill, float margin_x, float margin_y);
void end_window_part();

// A centre tab's content: a vertical scroll area under `id` filling the
// space given, with the centre-tab margins (24 left and right, 20 top and
// bottom). Call `end_centre_tab_frame` after the content.
void begin_centre_tab_frame(const char* id);
void end_centre_tab_frame();

// The same for a side panel, 16 on every side.
void begin_side_panel_frame(const char* id);
void end_side_panel_frame();

// The empty state of a place whose screen is still to come, or that has
// nothing to show: an icon, a title and a line of text, centred.
void placeholder_state(std::string_view glyph, std::string_view title, std::string_view body);

}  // namespace vd
