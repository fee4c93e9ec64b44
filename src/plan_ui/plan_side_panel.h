// The right-hand panel of the plan and the two diagram tabs: the editor of
// the selected installation element (or, with nothing selected, the
// installation hint with the phase balance), followed by the findings that
// concern the selection. While circuits are ticked it holds the editor of
// those circuits alone.
#pragma once

#include <span>

#include "app/app.h"
#include "safety/arei.h"

namespace vd {

// Draws the whole panel for this frame inside the side panel's scroll
// area. `findings` is the frame's compliance check: the panel runs none of
// its own.
void plan_side_panel(App& app, std::span<const AreiFinding> findings);

}  // namespace vd
