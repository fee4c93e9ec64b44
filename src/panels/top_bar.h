// The content of the dark strip at the top of the window: the logo, the
// menu bar after it, and the account area at the right end. The frame gives
// the strip its fill, margins and the button colours for the dark ground.
#pragma once

#include "app/app.h"
#include "theme/logo_texture.h"

namespace vd {

// The logo's name and its height in the strip.
inline constexpr const char* kTopBarLogo = "velduran-logo-donker.png";
inline constexpr float kTopBarLogoHeight = 26.0f;

// Draws the strip's content into the current window, in one row centred on
// the window's height.
void top_bar(App& app);
// The same with the logo from the given services (tests pass their own).
void top_bar(App& app, const LogoServices& logos);

}  // namespace vd
