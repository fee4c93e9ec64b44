// The content of the "Instellingen" menu: look, language, the plan's
// display options, working habits, the kind of user, the account copy and
// the installer's own details.
#pragma once

#include "app/app.h"

namespace vd {

// Draws the panel into the open menu. The theme and the language are saved
// the moment they change; every other preference at most once, after all
// of them are drawn.
void settings_panel(App& app);

}  // namespace vd
