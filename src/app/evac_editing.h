// What the evacuation plan's canvas does with a frame's clicks and drags:
// moving symbols (one undo step per drag), placing the armed kind of symbol
// on the paper, and selecting.
#pragma once

#include "app/app.h"
#include "cad/canvas_view.h"

namespace vd {

// The canvas targets of evacuation symbols carry this variant tag, with the
// symbol's id as the second integer.
inline constexpr std::int64_t kEvacItemTarget = 2;

void evac_canvas_act(App& app, const CanvasResult& result);

}  // namespace vd
