// The phase-balance card: circuits, RCDs, installed power, connection, the
// current per conductor and the estimated load against the meter breaker;
// on a three-phase net with the button that spreads the circuits.
#pragma once

#include "app/app.h"

namespace vd {

// Draws the card; true in the frame the "Fasen gelijk verdelen" button was
// clicked (never on N2x230). The caller then runs `balance_phases`.
bool phase_balance_panel(App& app);

}  // namespace vd
