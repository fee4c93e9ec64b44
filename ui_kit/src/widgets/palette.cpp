#include "widgets/palette.h"

#include <array>

#include "widgets/fonts.h"

namespace vd::kit {
namespace {

// A plain byte, no lock: only the UI thread touches it.
bool g_dark_mode = false;

struct TonePalette {
    ColorPair fill;
    ColorPair color;
    ColorPair border;
    ColorPair text;
};

// Indexed by Tone. Warning's strong amber is the same in both themes: it
// reads on white and on navy alike.
constexpr std::array<TonePalette, 5> kTones = {{
    {pair(0xEEF1F6, 0x233049), pair(0x6B778D, 0x8A97B0), pair(0xDDE3EC, 0x2C3A53), pair(0x4A5770, 0xAEB9CE)},
    {pair(0xE8EFFD, 0x1B2D52), pair(0x1D4ED8, 0x4A82EE), pair(0xA9C0F5, 0x355390), pair(0x1D4ED8, 0x4A82EE)},
    {pair(0xE6F6EB, 0x122E1E), pair(0x16A34A, 0x22C55E), pair(0xA7DDB8, 0x1F5A36), pair(0x15803D, 0x4ADE80)},
    {pair(0xFFF3D6, 0x36280D), pair(0xF2A20C, 0xF2A20C), pair(0xF3D085, 0x6B4B12), pair(0x9A5806, 0xF5B544)},
    {pair(0xFDECEA, 0x3B1618), pair(0xD92D20, 0xEF4444), pair(0xF4B4AE, 0x7A2A2A), pair(0xB42318, 0xF87171)},
}};

// Info for neutral and accent, a check for success, the triangle for a
// warning, the sign in a circle for danger.
constexpr std::array<std::string_view, 5> kToneIcons = {
    icons::kInfo, icons::kInfo, icons::kCheckCircle, icons::kWarning, icons::kWarningCircle};

std::size_t tone_index(Tone tone) {
    const auto i = static_cast<std::size_t>(tone);
    return i < kTones.size() ? i : 0;
}

}  // namespace

ImVec4 to_vec4(ImU32 color) {
    constexpr float kScale = 1.0f / 255.0f;
    return ImVec4(static_cast<float>((color >> IM_COL32_R_SHIFT) & 0xFF) * kScale,
                  static_cast<float>((color >> IM_COL32_G_SHIFT) & 0xFF) * kScale,
                  static_cast<float>((color >> IM_COL32_B_SHIFT) & 0xFF) * kScale,
                  static_cast<float>((color >> IM_COL32_A_SHIFT) & 0xFF) * kScale);
}

bool dark_mode() { return g_dark_mode; }
void write_dark_mode(bool dark) { g_dark_mode = dark; }

ImU32 tone_fill(Tone tone) { return pick(kTones[tone_index(tone)].fill); }
ImU32 tone_color(Tone tone) { return pick(kTones[tone_index(tone)].color); }
ImU32 tone_border(Tone tone) { return pick(kTones[tone_index(tone)].border); }
ImU32 tone_text(Tone tone) { return pick(kTones[tone_index(tone)].text); }
std::string_view tone_icon(Tone tone) { return kToneIcons[tone_index(tone)]; }

}  // namespace vd::kit
