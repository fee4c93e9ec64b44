// The situation-plan sheet of one floor: underlay, pictures, rooms with their
// areas, walls, openings, free texts, marks, the placed points of every
// circuit with their designations, optional wire runs, the legend and the
// title block; and the hit targets the canvas searches under the pointer.
//
// Plan positions are sheet positions, so nothing is fitted or scaled here:
// the floor's drawing scale only names the sheet and turns lengths into
// metres. The canvas rebuilds this sheet every frame; the exports call it
// with nothing selected.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "draw/sheet.h"
#include "model/project.h"

namespace vd {

// A selection item as the sheet's targets hold it: (0, 5, point id) for a
// point, (2, element id, 0) for a room, wall, opening, mark or text.
using PlanItem = std::array<std::int64_t, 3>;
constexpr PlanItem plan_point_item(std::uint64_t id) { return {0, 5, static_cast<std::int64_t>(id)}; }
constexpr PlanItem plan_element_item(std::uint64_t id) { return {2, static_cast<std::int64_t>(id), 0}; }

// What the canvas has selected; the exports pass the default (nothing).
struct PlanSelection {
    std::uint64_t kind = 0;  // 4 a circuit, 5 a point; anything else: none
    std::uint64_t id = 0;
    std::optional<std::uint64_t> element;  // the single selected plan element
    std::span<const PlanItem> multi;
};

inline constexpr Rect4 kDrawingArea{60.0f, 60.0f, 2910.0f, 1780.0f};

// The sheet of floor `floor`; an empty sheet (no title block) for a floor
// that does not exist. `extra` is appended after the legend.
Sheet plan_sheet(const Project& project, std::size_t floor, const PlanSelection& selection = {},
                 std::span<const Shape> extra = {});

// The obstacles a wall from `a` to `b` sets to the labels of points and
// marks: squares of half side 12 at m + 1 evenly spaced points along it
// (m = length / 20 rounded up, at least 1), of which only those overlapping
// `region` (where labels can lie) are appended. However long the wall, their
// number follows the region's size.
void wall_label_obstacles(Vec2 a, Vec2 b, const Rect4& region, std::vector<Rect4>& out);

// Draws a symbol centred on `centre` and returns the bounds of what it drew
// (centre +- 0.4 size when it drew nothing).
Rect4 symbol_with_bounds(Sheet& sheet, std::uint32_t symbol, Vec2 centre, float size, float angle,
                         ShapeColour colour);

// Where a room's name and area go: the anchor and the rectangle they take.
std::pair<Vec2, Rect4> room_label_position(const Floor& floor, const Room& room);

// The colour of circuit row i when the plan is coloured.
ShapeColour circuit_palette_colour(std::size_t row);

}  // namespace vd
