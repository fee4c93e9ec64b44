// The kit's light and dark theme as an ImGuiStyle.
//
// The style is data: build_style computes the whole ImGuiStyle for one theme
// from the kit's colours (palette.h) and sizes, apply_theme installs it into
// the current context. Running apply_theme again replaces the style
// completely, so switching back and forth leaves nothing behind.
//
// ImGuiStyle has no slot for several of the kit's settings (tooltip width and
// delay, minimum sizes of controls, widths of sliders and fields); those are
// the named constants below, for the kit's widgets to apply where they draw.
#pragma once

#include <imgui.h>

#include "widgets/fonts.h"
#include "widgets/palette.h"

namespace vd::kit {

// The complete style of the light (dark = false) or the dark theme.
ImGuiStyle build_style(bool dark);
// The style of the current theme (dark_mode()).
inline ImGuiStyle build_style() { return build_style(dark_mode()); }

// Installs build_style() into the current context, and the shadows under
// windows and popups (window_shadow.h).
void apply_theme();
// Writes the theme flag, then applies the theme, so that the installed style
// always matches the flag.
void set_dark_mode(bool dark);
// The start-up pair: install_fonts, then apply_theme. False when the fonts
// could not be built (the theme is applied all the same).
bool install_fonts_and_theme();

// ---------------------------------------------------------------------------
// Text styles
// ---------------------------------------------------------------------------

enum class TextStyle : std::uint8_t { Small, Body, Monospace, Button, Heading };

// small = regular 12, body = regular 14, monospace = ImGui's own 13-pixel
// font, button = medium 14, heading = semibold 20.
ImFont* text_style_font(TextStyle style);

// ---------------------------------------------------------------------------
// Sizes without a slot in ImGuiStyle
// ---------------------------------------------------------------------------

namespace metrics {
inline constexpr float kMinInteractWidth = 40.0f;
inline constexpr float kMinInteractHeight = 32.0f;
inline constexpr float kMenuMargin = 6.0f;
inline constexpr float kSliderWidth = 160.0f;
inline constexpr float kSliderRailHeight = 6.0f;
inline constexpr float kComboWidth = 120.0f;
inline constexpr float kComboHeight = 320.0f;
inline constexpr float kTextEditWidth = 240.0f;
inline constexpr float kCheckIconWidth = 18.0f;
inline constexpr float kCheckInnerIconWidth = 10.0f;
inline constexpr float kTooltipWidth = 320.0f;
inline constexpr float kMenuWidth = 240.0f;
inline constexpr float kTooltipDelaySeconds = 0.35f;
inline constexpr float kAnimationSeconds = 0.12f;
inline constexpr float kCornerRadius = 6.0f;         // controls
inline constexpr float kWindowCornerRadius = 12.0f;  // windows and cards
inline constexpr float kMenuCornerRadius = 8.0f;     // menus and popups
}  // namespace metrics

// ---------------------------------------------------------------------------
// Rows of buttons on the dark navy top bar
// ---------------------------------------------------------------------------

// Pushes the colours for widgets placed on the dark bar: white text, buttons
// without a fill until hovered. Pop with pop_dark_bar_style before the bar's
// window ends.
void push_dark_bar_style();
void pop_dark_bar_style();

}  // namespace vd::kit
