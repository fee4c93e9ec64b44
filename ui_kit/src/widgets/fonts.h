// The kit's fonts: Inter in three weights, each followed by the Phosphor icon
// font, so that one text can mix letters and icon glyphs.
//
// ImGui 1.86 bakes every font at one pixel size into the atlas; there is no
// scalable font. The sizes the program draws at most are therefore baked up
// front (kFontSizes, one table), once per family, and a font is found by
// family and size. A text is always drawn at the size asked for: a size that
// is not in the table is drawn from the next larger baked font, scaled down
// (the kit's Galley carries the size; see text_layout.h). Code that pushes a
// font into ImGui itself gets the baked size, so it asks for baked sizes.
//
// The icons are baked once, behind the regular family, and shared by the
// other two families' fonts of the same size (see fonts.cpp).
//
// install_fonts fills the current ImGui context's atlas; the fonts are then
// found through that context (the window and the headless test harness each
// have their own).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <imgui.h>

namespace vd::kit {

enum class FontFamily : std::uint8_t {
    Regular,   // the default text family: "Inter-Regular" + "Phosphor"
    Medium,    // "medium": "Inter-Medium" + "Phosphor"
    SemiBold,  // "semibold": "Inter-SemiBold" + "Phosphor"
};
inline constexpr std::size_t kFontFamilyCount = 3;

// Every size (in points) the program's texts use, ascending.
// Each size costs atlas space for every family and all icons (some 800 KB
// of texture per size, four times that as RGBA) and some 40 ms of start-up.
inline constexpr std::array<float, 12> kFontSizes = {8.5f, 11.0f, 11.5f, 12.0f, 13.0f, 13.5f,
                                                     14.0f, 15.0f, 16.0f, 18.0f, 20.0f, 22.0f};

// The body text: the regular family at 14, ImGui's default font.
inline constexpr float kBodyFontSize = 14.0f;

// The icon font sits a little larger than the letters and lower by a fraction
// of the font size, so that its glyphs stand on the Inter text line.
inline constexpr float kIconFontScale = 1.18f;
inline constexpr float kIconFontDropFactor = 0.06f;

// Clears the current context's font atlas, bakes every family at every size
// of kFontSizes and makes regular 14 the default font. The atlas is built
// here, with the FreeType builder; the renderer uploads it on its next frame.
// Returns false (and leaves ImGui's own default font) when the atlas cannot
// be built.
bool install_fonts();

// The baked font of the family that a text of `size` is drawn from (see
// baked_font_size); ImGui's current default font when install_fonts has not
// run in this context.
ImFont* font(FontFamily family, float size);
inline ImFont* regular_font(float size) { return font(FontFamily::Regular, size); }
inline ImFont* medium_font(float size) { return font(FontFamily::Medium, size); }
inline ImFont* semibold_font(float size) { return font(FontFamily::SemiBold, size); }

// ImGui's own 13-pixel monospace font, baked beside the families.
ImFont* monospace_font();

// The smallest baked size at or above `size`; the largest baked size for a
// size above all of them.
float baked_font_size(float size);

// Glyphs of the icon font that the kit and the screens name (UTF-8).
namespace icons {
inline constexpr std::string_view kInfo = "\xEE\x8B\x8E";             // U+E2CE
inline constexpr std::string_view kCheckCircle = "\xEE\x86\x84";      // U+E184
inline constexpr std::string_view kWarning = "\xEE\x93\xA0";          // U+E4E0
inline constexpr std::string_view kWarningCircle = "\xEE\x93\xA2";    // U+E4E2
inline constexpr std::string_view kMagnifyingGlass = "\xEE\x8C\x8C";  // U+E30C
inline constexpr std::string_view kQuestion = "\xEE\x8F\xA8";         // U+E3E8
}  // namespace icons

}  // namespace vd::kit
