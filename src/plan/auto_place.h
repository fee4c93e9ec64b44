// Putting the unplaced points of the installation on the plan.
#pragma once

#include <cstddef>

#include "model/project.h"

namespace vd {

// Gives a placement to every circuit point that has none and whose trimmed
// room names a room of the plan (the first, floor by floor, whose name has
// the same length and equals it with A to Z compared without case): on that
// room's floor, inside its rectangle, several points of one room spread over
// it. Points whose room matches no plan room, and loose points, stay
// unplaced. Returns the number of points placed; changes nothing else.
//
// This is the plain spread that the model and the example house need: the
// points of a room on a grid over the room's inner area, in circuit order.
// The situation plan's own placement (lights in the middle, switches by the
// doors, sockets along the walls, clear of openings and marks) replaces the
// body, not this interface.
std::size_t auto_place_points(Project& project);

}  // namespace vd
