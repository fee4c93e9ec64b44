// The multi-wire diagram ("meerdraadschema"): every conductor of the
// installation, board by board. The net's conductors run as horizontal bus
// rows; each group head taps them and feeds a sub-bus of its own, and every
// circuit drops as a column of its conductors through its protection and
// terminals to the earth bus. Built anew on every call, like the
// single-line diagram, with the same selection and finding rules.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "draw/sheet.h"
#include "model/project.h"
#include "safety/arei.h"

namespace vd {

std::vector<Sheet> multiwire_sheets_build(const Project& project, std::uint64_t selection_kind,
                                          std::uint64_t selection_id, std::span<const AreiFinding> findings);

// The colour of a conductor by its name: L/L1 brown, L2 black, L3 grey,
// N blue, anything else (the earth) green.
ShapeColour conductor_colour(std::string_view name);

// A switch contact from `from` to `to`; with `cross` the breaker's cross.
void switch_contact_draw(Sheet& sheet, Vec2 from, Vec2 to, ShapeColour colour, bool cross);

}  // namespace vd
