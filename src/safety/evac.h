// Evacuation plans: their order and which one is open, creating and deleting
// plans, linking a plan to a floor, placing and deleting symbols, resizing
// and moving the drawing, and taking over the emergency lights and fire
// devices the installation already places on the floor.
//
// Positions are sheet units (tenths of a millimetre on the A4 landscape
// page); floor geometry reaches the sheet only through `EvacMapping`. No
// operation pushes an undo step: the callers do. No operation fails: out of
// range positions, floors and ids change nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"

namespace vd {

// The area of the sheet in which symbols can be placed.
inline constexpr float kEvacFrameX0 = 70.0f, kEvacFrameY0 = 70.0f;
inline constexpr float kEvacFrameX1 = 2380.0f, kEvacFrameY1 = 1770.0f;
// The area a floor is fitted into.
inline constexpr float kEvacAreaX0 = 130.0f, kEvacAreaY0 = 130.0f;
inline constexpr float kEvacAreaW = 2190.0f, kEvacAreaH = 1580.0f;
// The point the zoom turns about.
inline constexpr Vec2 kEvacCentre{1225.0f, 920.0f};
inline constexpr float kEvacZoomMin = 0.2f;
inline constexpr float kEvacZoomMax = 5.0f;

// Every plan once, in display order: `evac_others` with the open plan
// inserted at min(evac_index, number of others). Pointers into the project,
// valid until it changes.
std::vector<const Evac*> evac_plans_ordered(const Project& project);

// The open plan's position in the display order.
std::size_t evac_open_position(const Project& project);

// Opens the plan at position p of the display order; nothing when p is the
// open plan or beyond the list.
void evac_select(Project& project, std::size_t p);

std::string evac_kind_label(EvacKind kind);

// Appends an item (angle 0, no note) and returns its id.
std::uint64_t add_evac_item(Evac& plan, EvacKind kind, Vec2 pos);
// Removes every item with the id.
void evac_delete_item(Evac& plan, std::uint64_t id);
// Moves the item with the id by d.
void evac_move_item(Evac& plan, std::uint64_t id, Vec2 d);

// The plan's zoom as the sheet uses it: a stored value outside 0.2 to 5 is
// brought within, and a value that is not a number counts as 1. Files and
// imports may hold 0, which would otherwise divide by zero.
float evac_zoom(const Evac& plan);

// Resizes the drawing by f about the drawing centre (within the zoom
// limits) and moves it by d; items keep their spot on the drawing.
void evac_view_transform(Evac& plan, float f, Vec2 d);
// Back to the fitted size and place: zoom 1, shift (0, 0).
void evac_view_fit(Evac& plan);

// Adds a plan (for a floor, or none) and opens it; a lone empty plan is
// reused instead. With a floor the installation's devices are taken over.
void evac_new_plan(Project& project, std::optional<std::uint64_t> floor);
// Drops the open plan and opens the one before it (or the next one); the
// only plan is reset instead.
void evac_delete_plan(Project& project);
// Links the open plan to a floor (retitling it) or unlinks it.
void evac_set_floor(Project& project, std::optional<std::uint64_t> floor);

// The title a plan for a floor gets: "Evacuatieplan <floor name in lower
// case>".
std::string evac_floor_title(const Project& project, std::uint64_t floor);

// How a floor is fitted into the drawing area.
struct EvacFit {
    Vec2 origin;  // plan units: the minimum corner of the floor's box
    float scale = 1.0f;  // sheet units per plan unit
    Vec2 offset;  // where `origin` lands before zoom and shift
};
std::optional<EvacFit> evac_floor_fit(const std::vector<Floor>& floors, std::uint64_t floor);

// Plan units to sheet units for one plan.
struct EvacMapping {
    Vec2 origin;
    float scale = 1.0f;
    Vec2 offset;

    Vec2 apply(Vec2 p) const {
        return {scale * (p.x - origin.x) + offset.x, scale * (p.y - origin.y) + offset.y};
    }
};
EvacMapping evac_plan_mapping(const Evac& plan, const EvacFit& fit);
// The mapping of a plan linked to a floor that has a fit; none otherwise.
std::optional<EvacMapping> evac_mapping_for(const Project& project, const Evac& plan);

// Which evacuation symbol an installation point becomes, and where, when it
// is placed on the floor; none otherwise.
struct EvacCandidate {
    EvacKind kind = EvacKind::Noodverlichting;
    Vec2 pos;
};
std::optional<EvacKind> point_evac_kind_of(const Point& point);
std::optional<EvacCandidate> point_evac_kind(const Point& point, std::uint64_t floor, const EvacMapping& mapping);

// Adds to the open plan the circuit points of the floor that become
// evacuation symbols, skipping any with an item of the same kind within 20
// units; returns how many were added.
std::size_t evac_take_over_points(Project& project, std::uint64_t floor);

}  // namespace vd
