// Which canvas view the command line, the function keys and the zoom box act
// on: the one of the current centre tab.
#pragma once

#include "app/app.h"
#include "cad/canvas_view.h"

namespace vd {

// The slot of a centre tab: the plan, the multi-wire diagram, the evacuation
// plan and the Listrik view have their own; every other tab uses the
// single-line diagram's.
CanvasSlot canvas_slot_of(CentreTab tab);

CanvasView& active_canvas_view(App& app);

}  // namespace vd
