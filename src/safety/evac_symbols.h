// The safety signs of the evacuation plans, one per `EvacKind`: green rescue
// signs, red fire-safety signs and three free symbols. A sign is drawn
// around a centre and scaled by a size S; only the exit sign, the escape
// route and the you-are-here mark turn with the item's angle, the others
// stay upright so that they read as the signs on the wall do.
#pragma once

#include "draw/sheet.h"
#include "model/enums.h"

namespace vd {

// The own red of fire-safety signs (#C81626).
inline constexpr ShapeColour kSignRed = ShapeColour::from_rgb(0xC8, 0x16, 0x26);

// Appends the sign of the kind (angle in degrees, 90 = down the page).
void evac_symbol_shapes(Sheet& sheet, EvacKind kind, Vec2 centre, float angle_deg, float size);

// Appends the exit sign's arrow, re-centred on centre + S·offset, scaled by
// k and turned by the angle; never mirrored.
void exit_arrow(Sheet& sheet, Vec2 centre, float size, Vec2 offset, float k, float angle_deg);

}  // namespace vd
