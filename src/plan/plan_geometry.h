// The situation plan's drawing as a whole: its bounds, a quarter turn or a
// change of size of everything on it, and the drawing scale.
//
// Plan positions are sheet units (tenths of a millimetre, y downwards) and a
// scale 1:s means one unit is s / 10000 metres. So when the scale
// denominator changes from a to b every length of the drawing is multiplied
// by a / b, and real sizes stay what they were. Symbol, mark and text sizes
// are sheet sizes and never change with the scale.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "model/project.h"

namespace vd {

// The standard drawing scale denominators, ascending.
std::span<const std::uint32_t> standard_scales();

// The centre of the part of the sheet reserved for the floor drawing.
inline constexpr Vec2 kDrawingCentre{1485.0f, 920.0f};

// The rectangle an underlay of an aspect gets when its floor has none: the
// top-left of the drawing area, full width or full height.
Rect4 default_underlay_rect(float bg_aspect);

// The bounds (x0, y0, x1, y1) of everything on all floors and of every
// placed point; none when the drawing has no extent in x or in y.
std::optional<Rect4> plan_bounds(const Project& project);

// The same for one floor and the points placed on it; none for a floor that
// does not exist.
std::optional<Rect4> floor_bounds(const Project& project, std::size_t floor);

// Turns the whole drawing by q quarter turns (clockwise on the sheet for
// q = 1; taken modulo 4) and multiplies its lengths by f, centring it on the
// drawing area. No effect when the plan has no bounds or the factor is not a
// finite number.
void transform_plan(Project& project, int quarter_turns, float factor);

// The neighbouring standard scale: up the smallest standard scale above the
// scale (a scale above 2000 stays), down the largest below it (a scale below
// 20 stays; above 2000 gives 2000).
std::uint32_t scale_step(std::uint32_t scale, bool down);

// Sets the plan's scale keeping real sizes: the drawing is resized by
// old / new and centred, and every floor with its own scale keeps its real
// size at the converted scale (cleared when it then equals the plan's).
void rescale_plan(Project& project, std::uint32_t new_scale);

// Brings a scale that is not standard (and not above 2000) to the next
// larger standard scale, shrinking the drawing to match; an old scale of 0
// counts as 1. A standard scale is left alone.
void plan_scale_snap(Project& project);

// Moves and resizes one floor about the centre of its bounds: every point p
// goes to m + f (p - m) + offset. Angles stay; no effect without bounds.
void transform_floor(Project& project, std::size_t floor, float factor, Vec2 offset);

// Gives one floor its own scale keeping its real sizes (cleared when it
// equals the plan's).
void rescale_floor(Project& project, std::size_t floor, std::uint32_t new_scale);

// The largest drawing a standard scale allows within 95 % of the drawing
// area, centred; a drawing that fits at no standard scale keeps its scale.
void fit_plan_to_sheet(Project& project);

// Moves a floor so that its bounds are centred on the drawing area.
void centre_floor(Project& project, std::size_t floor);

}  // namespace vd
