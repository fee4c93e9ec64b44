// The pictograms of the external-influence columns (thermometer, drop,
// grains, ...) and the small drawing routines they and the evacuation signs
// are made of. Everything is drawn around a centre and scaled by a size S
// (the pictogram fits a square of side S), in one colour, into a sheet.
#pragma once

#include <cstddef>

#include "draw/sheet.h"

namespace vd {

// The own green of rescue signs (#008551).
inline constexpr ShapeColour kSignGreen = ShapeColour::from_rgb(0x00, 0x85, 0x51);

// The pictogram of a column (0 AA ... 8 BE; any larger index draws BE).
void influence_pictogram(Sheet& sheet, std::size_t column, Vec2 centre, float size, ShapeColour colour);

// The pictogram of a column as the screens show it: on a scratch sheet of
// 100 x 100 units, centred at (50, 50) with size 92, in the accent blue of
// the light (#1D4ED8) or the dark (#4A82EE) theme.
Sheet influence_icon_sheet(std::size_t column, bool dark);

// One drop, moved by `offset` and scaled by k (both in units of S).
void drop_pictogram(Sheet& sheet, Vec2 centre, float size, ShapeColour colour, Vec2 offset, float k);
// A line of width w with a round end at each point.
void round_bar(Sheet& sheet, Vec2 a, Vec2 b, float w, ShapeColour colour);
// A filled arrow of length `length`, pointing right turned by angle_deg
// (90 points down the page).
void arrow_shapes(Sheet& sheet, Vec2 centre, float length, float angle_deg, ShapeColour colour);
// The rounded green background of a rescue sign, `ratio` wide per height.
void sign_rounded_rect(Sheet& sheet, Vec2 centre, float size, float ratio);

}  // namespace vd
