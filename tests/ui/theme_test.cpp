/*
 * Compares ImGui's live style with the style built for a mode, and the palette functions with
 * fixed colours. Tests that read the live style or the palette create a UiHarness first: it
 * supplies the ImGui context and starts in the light theme. From there set_dark_mode() switches
 * the style and the palette together. A tone is looked up through four colour functions and one
 * icon function, which must agree on how they treat a value that is not a tone.
 */
#include "widgets/theme.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cstring>

#include "ui_harness/ui_harness.h"
#include "widgets/palette.h"

namespace vd::kit {
namespace {

// GetColorU32 multiplies in the style's Alpha and packs the float colour into 32 bits, the form
// that rgb() values are compared in.
ImU32 style_color(ImGuiCol slot) { return ImGui::GetColorU32(ImGui::GetStyle().Colors[slot]); }

// ImVec2 has no equality operator by default, hence this exact comparison of both floats.
bool same_vec(ImVec2 a, ImVec2 b) { return a.x == b.x && a.y == b.y; }

// Every colour and every size the theme sets (a byte comparison of the whole
// struct would also compare its padding).
bool same_style(const ImGuiStyle& a, const ImGuiStyle& b) {
    // The colours are plain floats without padding, so comparing their bytes works. A size that is
    // missing from this list can differ without any test here noticing.
    return std::memcmp(a.Colors, b.Colors, sizeof a.Colors) == 0 && same_vec(a.WindowPadding, b.WindowPadding) &&
           a.WindowRounding == b.WindowRounding && a.WindowBorderSize == b.WindowBorderSize &&
           a.PopupRounding == b.PopupRounding && a.PopupBorderSize == b.PopupBorderSize &&
           same_vec(a.FramePadding, b.FramePadding) && a.FrameRounding == b.FrameRounding &&
           a.FrameBorderSize == b.FrameBorderSize && same_vec(a.ItemSpacing, b.ItemSpacing) &&
           same_vec(a.ItemInnerSpacing, b.ItemInnerSpacing) && a.IndentSpacing == b.IndentSpacing &&
           a.ScrollbarSize == b.ScrollbarSize && a.ScrollbarRounding == b.ScrollbarRounding &&
           a.GrabMinSize == b.GrabMinSize && a.GrabRounding == b.GrabRounding && a.TabRounding == b.TabRounding;
}

TEST(Theme, LightAndDarkBackgroundsAndText) {
    test::UiHarness ui;
    struct Case {
        bool dark;
        std::uint32_t background;
        std::uint32_t text;
    };
    // Dark comes first because the harness starts in light: both cases then test a real switch.
    for (const Case c : {Case{true, 0x172033, 0xE6EBF5}, Case{false, 0xFFFFFF, 0x0F1B33}}) {
        set_dark_mode(c.dark);
        EXPECT_EQ(dark_mode(), c.dark);
        for (const ImGuiCol slot : {ImGuiCol_WindowBg, ImGuiCol_PopupBg, ImGuiCol_FrameBg}) {
            EXPECT_EQ(style_color(slot), rgb(c.background)) << "dark " << c.dark << " slot " << slot;
        }
        EXPECT_EQ(style_color(ImGuiCol_Text), rgb(c.text)) << "dark " << c.dark;
        // The palette must follow the same switch as the style, or widgets that paint themselves
        // would not match ImGui's own.
        EXPECT_EQ(surface(), rgb(c.background));
        EXPECT_EQ(text_main(), rgb(c.text));
    }
}

TEST(Theme, SwitchingBackAndForthLeavesNothingBehind) {
    test::UiHarness ui;
    const ImGuiStyle light = build_style(false);
    const ImGuiStyle dark = build_style(true);
    // If the two styles were equal, the comparisons below would prove nothing.
    EXPECT_FALSE(same_style(light, dark));
    set_dark_mode(true);
    // The comparison is with a freshly built style, so a value left over from the other mode would
    // show up.
    EXPECT_TRUE(same_style(ImGui::GetStyle(), dark));
    set_dark_mode(false);
    EXPECT_TRUE(same_style(ImGui::GetStyle(), light));
    // A style changed by hand is replaced completely.
    ImGui::GetStyle().ItemSpacing = ImVec2(1.0f, 1.0f);
    // Applies the mode that is current, light at this point, so the spacing of 1 by 1 goes back to
    // 8 by 8.
    apply_theme();
    EXPECT_TRUE(same_style(ImGui::GetStyle(), light));
}

// Reads the built style directly: build_style() is called here without a harness, so it has to
// work without an ImGui context.
TEST(Theme, SpacingAndCorners) {
    const ImGuiStyle style = build_style(false);
    EXPECT_EQ(style.ItemSpacing.x, 8.0f);
    EXPECT_EQ(style.ItemSpacing.y, 8.0f);
    EXPECT_EQ(style.FramePadding.x, 12.0f);
    EXPECT_EQ(style.FramePadding.y, 6.0f);
    EXPECT_EQ(style.WindowPadding.x, 16.0f);
    EXPECT_EQ(style.IndentSpacing, 18.0f);
    EXPECT_EQ(style.ScrollbarSize, 10.0f);
    EXPECT_EQ(style.GrabMinSize, 12.0f);
    EXPECT_EQ(style.WindowRounding, 12.0f);
    EXPECT_EQ(style.PopupRounding, 8.0f);
    EXPECT_EQ(style.FrameRounding, 6.0f);
}

TEST(Tones, WarningAmberIsTheSameInBothThemesEveryOtherToneChanges) {
    test::UiHarness ui;
    for (const Tone tone : {Tone::Neutral, Tone::Accent, Tone::Success, Tone::Warning, Tone::Danger}) {
        set_dark_mode(false);
        // The colours are copied before the switch, since the same calls give the dark values
        // afterwards. Both arrays keep one order, in which index 1 is tone_color().
        const ImU32 light[] = {tone_fill(tone), tone_color(tone), tone_border(tone), tone_text(tone)};
        set_dark_mode(true);
        const ImU32 dark[] = {tone_fill(tone), tone_color(tone), tone_border(tone), tone_text(tone)};
        for (int i = 0; i < 4; ++i) {
            // Of the 20 pairs (five tones, four entries) this is the one that must stay equal; the
            // other 19 must differ.
            if (tone == Tone::Warning && i == 1) {
                EXPECT_EQ(light[i], rgb(0xF2A20C));
                EXPECT_EQ(dark[i], rgb(0xF2A20C));
            } else {
                EXPECT_NE(light[i], dark[i]) << "tone " << static_cast<int>(tone) << " entry " << i;
            }
        }
    }
}

// Samples of the palette: in light mode each of the four colour functions is read once, for a
// different tone.
TEST(Tones, PaletteValues) {
    test::UiHarness ui;
    set_dark_mode(false);
    EXPECT_EQ(tone_fill(Tone::Accent), rgb(0xE8EFFD));
    EXPECT_EQ(tone_color(Tone::Success), rgb(0x16A34A));
    EXPECT_EQ(tone_border(Tone::Danger), rgb(0xF4B4AE));
    EXPECT_EQ(tone_text(Tone::Warning), rgb(0x9A5806));
    set_dark_mode(true);
    EXPECT_EQ(tone_fill(Tone::Neutral), rgb(0x233049));
    EXPECT_EQ(tone_text(Tone::Success), rgb(0x4ADE80));
    EXPECT_EQ(tone_color(Tone::Danger), rgb(0xEF4444));
}

TEST(Tones, AValueOutsideTheFiveIsNeutral) {
    test::UiHarness ui;
    for (const bool dark : {false, true}) {
        set_dark_mode(dark);
        // A cast can give an enum a value that no enumerator names, so each lookup needs a
        // fallback for these.
        for (const int value : {5, 9, 255}) {
            const auto tone = static_cast<Tone>(value);
            EXPECT_EQ(tone_fill(tone), tone_fill(Tone::Neutral));
            EXPECT_EQ(tone_color(tone), tone_color(Tone::Neutral));
            EXPECT_EQ(tone_border(tone), tone_border(Tone::Neutral));
            EXPECT_EQ(tone_text(tone), tone_text(Tone::Neutral));
            EXPECT_EQ(tone_icon(tone), tone_icon(Tone::Neutral));
        }
    }
}

TEST(Tones, IconsOfTheTones) {
    struct Case {
        Tone tone;
        unsigned int code_point;
    };
    for (const Case c : {Case{Tone::Neutral, 0xE2CE}, Case{Tone::Accent, 0xE2CE}, Case{Tone::Success, 0xE184},
                         Case{Tone::Warning, 0xE4E0}, Case{Tone::Danger, 0xE4E2}}) {
        const std::string_view icon = tone_icon(c.tone);
        unsigned int code_point = 0;
        // Decodes the first character and returns its length in bytes. A length equal to the whole
        // string proves that the icon is exactly one character: 0xE2CE takes three bytes in UTF-8,
        // so the string must have size 3.
        const int length = ImTextCharFromUtf8(&code_point, icon.data(), icon.data() + icon.size());
        EXPECT_EQ(static_cast<std::size_t>(length), icon.size());
        EXPECT_EQ(code_point, c.code_point);
    }
}

TEST(Theme, DarkBarStyleIsUndoneByItsPop) {
    test::UiHarness ui;
    // A copy, so the push below cannot alter what the end result is compared with.
    const ImGuiStyle before = ImGui::GetStyle();
    ui.frame([] {
        push_dark_bar_style();
        EXPECT_EQ(ImGui::GetColorU32(ImGuiCol_Text), rgb(0xFFFFFF));
        EXPECT_EQ(ImGui::GetStyle().FrameBorderSize, 0.0f);
        pop_dark_bar_style();
    });
    // The white text and the zero border seen between push and pop must both be gone again.
    EXPECT_TRUE(same_style(ImGui::GetStyle(), before));
}

}  // namespace
}  // namespace vd::kit
