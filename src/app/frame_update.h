// The per-frame update of the App: the frame's project copy, the requests
// handed over at start, queued picks, the keyboard commands, the drawing,
// the link repair and the implicit undo snapshot, in that order. Runs inside
// an ImGui frame on the UI thread.
#pragma once

#include "app/app.h"
#include "vfs/picker_queue.h"

namespace vd {

void update_app(App& app, FileDialog& dialog);

}  // namespace vd
