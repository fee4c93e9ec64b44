// The installation tree's side panel: the add menu's row, one row per
// element, clicks that select or tick circuits, and dragging rows to
// rearrange the installation.
#pragma once

#include <span>

#include "app/app.h"
#include "safety/arei.h"

namespace vd {

// Draws the panel at the layout cursor inside the caller's window and
// applies this frame's click or drop. `findings` are the frame's one
// compliance check, which colours the rows.
void installation_tree(App& app, std::span<const AreiFinding> findings);

}  // namespace vd
