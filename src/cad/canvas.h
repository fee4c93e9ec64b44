// The drawing canvas: one sheet shown as paper on a desk, with zoom, pan,
// grid, the selection outlines and handles of the screen that uses it, and
// the generic gestures (hover, click, right click, dragging a selected
// element or a handle) reported in a `CanvasResult`. What the targets mean
// and what a gesture changes in the project is the calling screen's.
#pragma once

#include <vector>

#include <imgui.h>

#include "app/app.h"
#include "cad/canvas_view.h"
#include "draw/sheet.h"
#include "theme/texture_table.h"

namespace vd {

// Draws the canvas into all the space left in the current window, handles
// this frame's input and fills `result`. Without `editable` no handle drag
// and no element drag starts; a drag of the selection can only start inside
// one of the `selection` rectangles (sheet units), which are outlined.
void cad_canvas(CanvasResult& result, CanvasView& view, const Sheet& sheet, const PictureTextures& textures,
                const std::vector<Rect4>& selection, bool editable);

// The zoom box at the bottom right of a canvas whose bottom-right corner is
// `corner` (screen points): zoom out, the percentage, zoom in and fit, on
// the view of the current centre tab.
void zoom_overlay(App& app, ImVec2 corner);

}  // namespace vd
