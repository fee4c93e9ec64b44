// Windows, doors, gates and stairs as shapes. One routine serves the plan
// sheet, the canvas preview and the evacuation sheets, which map plan
// positions into their own page area: every shape is built in the opening's
// own frame and only the final points go through the caller's transform.
#pragma once

#include <functional>

#include "draw/sheet.h"
#include "model/project.h"

namespace vd {

using PointTransform = std::function<Vec2(Vec2)>;

// Appends the opening's shapes. `line_unit` multiplies every stroke width;
// `metres_per_unit` (drawing scale / 10000) sets the number of stair steps.
void draw_opening(Sheet& sheet, const Opening& opening, ShapeColour colour, const PointTransform& transform,
                  float line_unit, float metres_per_unit);

// The axis-aligned box the plan sheet uses to pick an opening and to keep
// labels off it.
Rect4 opening_box(const Opening& opening);

}  // namespace vd
