// One frame of the program's window: drawn anew from the App every frame.
#pragma once

#include "app/app.h"

namespace vd {

// Draws the whole window content from `app`. Runs inside an ImGui frame
// (between NewFrame and Render) on the UI thread.
void draw_frame(App& app);

}  // namespace vd
