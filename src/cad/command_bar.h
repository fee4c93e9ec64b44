// The bottom bar of expert mode: the command line, the grid, ortho and snap
// toggles, the pointer position and, where the tab shows a drawing, the
// zoom buttons and the scale box. Every command goes to the view of the
// current centre tab and its message to the status line.
#pragma once

#include "app/app.h"

namespace vd {

// One row over the App's command text and status text.
void command_bar(App& app, bool zoom_group);

}  // namespace vd
