// Drawing helpers shared by the influence pictograms and the evacuation
// signs: coordinates in units of the sign's size around its centre, and
// filled outlines.
#pragma once

#include <numbers>
#include <utility>
#include <vector>

#include "draw/sheet.h"

namespace vd::sign {

inline float radians(float deg) { return deg * std::numbers::pi_v<float> / 180.0f; }

// Maps sign coordinates (units of S around the centre) to the sheet.
struct Frame {
    Vec2 c;
    float s;
    Vec2 at(float a, float b) const { return {c.x + a * s, c.y + b * s}; }
};

// A closed outline filled and stroked in one colour, without a line width.
inline void filled_poly(Sheet& sheet, std::vector<Vec2> points, ShapeColour colour) {
    ShapePoly p;
    p.closed = true;
    p.width = 0.0f;
    p.fill = colour;
    p.stroke = colour;
    p.points = std::move(points);
    sheet.shapes.emplace_back(std::move(p));
}

}  // namespace vd::sign
