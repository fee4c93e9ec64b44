// The editor of one RCD group (an RCD, a REM breaker, a kWh meter or a
// plain group): header, property rows, "Meer instellingen", what stands
// behind it and the drag hint. Its choice lists and pick effects are in
// rcd_editor_rules.h.
#pragma once

#include <cstdint>

#include "app/app.h"

namespace vd {

// Draws the editor of the group with that id into the current window and
// writes edits into the project in place, with no undo step of its own (the
// frame's comparison makes one). An id that names no group draws nothing.
void rcd_editor(App& app, std::uint64_t group_id);

}  // namespace vd
