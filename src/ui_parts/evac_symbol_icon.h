// An evacuation sign on screen: the sign of a kind painted on a white plate,
// as the evacuation palette and the item card show it.
#pragma once

#include <imgui.h>

#include "model/project.h"

namespace vd {

// Paints the sign of `kind` into the rectangle (min, max), on a white plate
// (in both themes) grown by 2 points on each side.
void evac_symbol_icon(ImDrawList* painter, ImVec2 min, ImVec2 max, EvacKind kind);

}  // namespace vd
