// The kit's colours: the light/dark flag, the named colours every screen
// uses, and the five tones in which widgets mark their meaning.
//
// Colours are chosen at paint time: a widget asks for `text_main()` in every
// frame and gets the light or the dark value after `dark_mode()`. Nothing
// caches a colour, so switching the theme needs no notice to anyone.
//
// Values are ImGui's packed 32-bit colours (ImU32, as IM_COL32 builds them),
// ready for the draw list; `to_vec4` converts for ImGuiStyle.
#pragma once

#include <cstdint>
#include <string_view>

#include <imgui.h>

namespace vd::kit {

// ---------------------------------------------------------------------------
// Colour values
// ---------------------------------------------------------------------------

// #RRGGBB (and an alpha) as ImGui's packed colour. Written out instead of
// IM_COL32 so that the tables below are constant expressions.
constexpr ImU32 rgb(std::uint32_t rrggbb, std::uint32_t alpha = 255) {
    const std::uint32_t r = (rrggbb >> 16) & 0xFF;
    const std::uint32_t g = (rrggbb >> 8) & 0xFF;
    const std::uint32_t b = rrggbb & 0xFF;
    return (alpha << IM_COL32_A_SHIFT) | (b << IM_COL32_B_SHIFT) | (g << IM_COL32_G_SHIFT) |
           (r << IM_COL32_R_SHIFT);
}

// One colour in both themes.
struct ColorPair {
    ImU32 light;
    ImU32 dark;
};

constexpr ColorPair pair(std::uint32_t light, std::uint32_t dark) { return {rgb(light), rgb(dark)}; }

// The same colour with another alpha (0..255).
constexpr ImU32 with_alpha(ImU32 color, std::uint32_t alpha) {
    return (color & ~IM_COL32_A_MASK) | (alpha << IM_COL32_A_SHIFT);
}

ImVec4 to_vec4(ImU32 color);

// ---------------------------------------------------------------------------
// Light or dark
// ---------------------------------------------------------------------------

// The process-wide theme flag, false at start. Only the UI thread reads and
// writes it. Writing it alone leaves the installed ImGui style behind; use
// set_dark_mode (theme.h), which writes the flag and re-applies the theme.
bool dark_mode();
void write_dark_mode(bool dark);

// The value of `colors` for the current theme.
inline ImU32 pick(ColorPair colors) { return dark_mode() ? colors.dark : colors.light; }

// ---------------------------------------------------------------------------
// Named colours
// ---------------------------------------------------------------------------

namespace colors {
inline constexpr ColorPair kTextMain = pair(0x0F1B33, 0xE6EBF5);
inline constexpr ColorPair kTextMuted = pair(0x4A5770, 0xAEB9CE);
inline constexpr ColorPair kSurface = pair(0xFFFFFF, 0x172033);
inline constexpr ColorPair kBorder = pair(0xDDE3EC, 0x2C3A53);
// Hints, placeholders, idle icons (= the neutral tone's strong colour).
inline constexpr ColorPair kGrey = pair(0x6B778D, 0x8A97B0);
// Links, focus, the chosen thing (= the accent tone's strong colour).
inline constexpr ColorPair kAccent = pair(0x1D4ED8, 0x4A82EE);
inline constexpr ColorPair kAccentHovered = pair(0x1A43BE, 0x6394F2);
inline constexpr ColorPair kAccentPressed = pair(0x1638A1, 0x3A6FD8);
inline constexpr ColorPair kControlBorder = pair(0xC2CBD9, 0x3D4E6B);
inline constexpr ColorPair kControlBorderHovered = pair(0x98A4B8, 0x607292);
inline constexpr ColorPair kHoverSurface = pair(0xF5F7FA, 0x1C263A);
inline constexpr ColorPair kPressedFill = pair(0xE3E8F0, 0x2A3955);
inline constexpr ColorPair kDisabledText = pair(0xA6AFBF, 0x55627B);
// The dark top bar of the window and the buttons on it.
inline constexpr ColorPair kNavy = pair(0x0F1B33, 0x0A1224);
inline constexpr ColorPair kTopBarHover = pair(0x1E2D50, 0x1A2744);
inline constexpr ColorPair kTopBarPressed = pair(0x2A3D6B, 0x2A3A5E);
}  // namespace colors

inline ImU32 text_main() { return pick(colors::kTextMain); }    // normal text and glyphs
inline ImU32 text_muted() { return pick(colors::kTextMuted); }  // descriptions, notice bodies
inline ImU32 surface() { return pick(colors::kSurface); }       // windows, panels, cards, fields
inline ImU32 border() { return pick(colors::kBorder); }         // thin borders and separators

// ---------------------------------------------------------------------------
// Tones
// ---------------------------------------------------------------------------

// The meaning of a widget's colours. Stored as a byte; any value outside
// Accent..Danger is shown as Neutral, so a stray value can never pick a
// colour out of a table's end.
enum class Tone : std::uint8_t { Neutral = 0, Accent = 1, Success = 2, Warning = 3, Danger = 4 };

// Soft background of a toned area.
ImU32 tone_fill(Tone tone);
// Strong colour: bars, dots, filled pills, accent strokes.
ImU32 tone_color(Tone tone);
// Border of a toned area.
ImU32 tone_border(Tone tone);
// Text and glyphs on tone_fill.
ImU32 tone_text(Tone tone);
// The icon-font glyph that stands for the tone, as UTF-8 (one code point).
std::string_view tone_icon(Tone tone);

}  // namespace vd::kit
