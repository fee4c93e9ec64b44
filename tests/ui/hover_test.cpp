/*
 * Checks hover texts, help links, the notice toast and the text area by drawing them in the
 * harness. Hover tests place the pointer on a recorded item and then count frames, which serve as
 * the clock: 10 frames are 1/6 s. The link test installs a provider, clicks each control and
 * compares the URLs that the kit queued. Those URLs are taken from a shared queue, so it is
 * emptied before the first case.
 */
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <string>

#include "ui_harness/ui_harness.h"
#include "widgets/buttons.h"
#include "widgets/callouts.h"
#include "widgets/composite.h"
#include "widgets/fields.h"
#include "widgets/text_hooks.h"

namespace vd::kit {
namespace {

// ImGui looks windows up in the current context, so that is set first. It also keeps a window
// after it is no longer drawn, which is why existing is not enough and Active is tested too.
bool tooltip_shown(const test::UiHarness& ui) {
    ImGui::SetCurrentContext(ui.context());
    const ImGuiWindow* tooltip = ImGui::FindWindowByName("##Tooltip_00");
    return tooltip != nullptr && tooltip->Active;
}

// Draws once, because find knows only items of the last frame, and then puts the pointer on the
// item's centre. No frame follows the move, so the caller's own frames are the ones that count
// towards the delay.
void hover(test::UiHarness& ui, std::string_view label, const test::DrawFn& draw) {
    ui.frame(draw);
    const ItemRecord* item = ui.find(label);
    ASSERT_NE(item, nullptr);
    ui.move_mouse(ImVec2((item->min.x + item->max.x) / 2, (item->min.y + item->max.y) / 2));
}

TEST(HoverText, TheTooltipWaitsForTheDelay) {
    test::UiHarness ui;
    const auto draw = [] { icon_button("Uitleg bij de kabel"); };
    hover(ui, "Uitleg bij de kabel", draw);
    ui.frames(10, draw);  // 1/6 s
    EXPECT_FALSE(tooltip_shown(ui));
    ui.frames(20, draw);  // past 0.35 s
    EXPECT_TRUE(tooltip_shown(ui));
    // A position outside the window leaves every item, and a single frame must be enough to hide
    // the tooltip.
    ui.move_mouse(ImVec2(-1, -1));
    ui.frame(draw);
    EXPECT_FALSE(tooltip_shown(ui));
}

TEST(HoverText, AnEmptyTooltipShowsNothing) {
    test::UiHarness ui;
    const auto draw = [] {
        IconButtonSpec spec;
        spec.glyph = "X";
        toggle_button(spec);
    };
    hover(ui, "X", draw);
    // 40 frames are 2/3 s, well past the 0.35 s delay, so a missing tooltip cannot be put down to
    // waiting too briefly.
    ui.frames(40, draw);
    EXPECT_FALSE(tooltip_shown(ui));
}

// The known text is tested before the owner, so a help icon with that text gets its specific page
// and other help icons fall back to the general one.
std::optional<std::string> provider(std::string_view label, HoverOwner owner) {
    if (label == "Met hulppagina") return std::string("https://velduran.be/begrippen#kring");
    if (owner == HoverOwner::HelpIcon) return std::string("https://velduran.be/begrippen");
    return std::nullopt;
}

// One process per test: the hook is set once for the run, as in the program.
TEST(HoverText, TheHelpLinkHookTurnsAHoverTextIntoALink) {
    ASSERT_TRUE(set_help_link_provider(&provider));
    test::UiHarness ui;
    take_requested_urls();
    // The shown label and the hover text differ here: clicks go by the label, while the provider
    // is asked about the hover text.
    const auto button = [](std::string_view label, std::string_view hover) {
        ButtonSpec spec;
        spec.label = label;
        hover_text(tone_button(spec), hover);
    };
    const auto draw = [&] {
        icon_button("Met hulppagina");
        icon_button("Zonder hulppagina");
        button("Uitleg", "Met hulppagina");
        button("Tab", "Zonder hulppagina");
        centered_icon("Vraagteken", std::nullopt);
    };
    struct Case {
        std::string_view click;
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {"Met hulppagina", {"https://velduran.be/begrippen#kring"}},
        // A help icon leads to help whatever its text.
        {"Zonder hulppagina", {"https://velduran.be/begrippen"}},
        {"Vraagteken", {"https://velduran.be/begrippen"}},
        {"Uitleg", {"https://velduran.be/begrippen#kring"}},
        // Any other control with a text the hook does not know opens nothing.
        {"Tab", {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ui.click(c.click, draw)) << c.click;
        EXPECT_EQ(take_requested_urls(), c.urls) << c.click;
    }
}

TEST(NoticeToast, FloatsNearTheBottomOfTheWindow) {
    test::UiHarness ui;
    // ImGui sizes a self-sizing window in its first frame and shows it from
    // the second.
    ui.frames(2, [] { notice_toast("Project bewaard", Tone::Success); });
    const ItemRecord* item = ui.find("Project bewaard");
    ASSERT_NE(item, nullptr);
    // The text must lie in a band 60 high that ends 52 above the bottom edge: on a display 720
    // high, between 608 and 668.
    EXPECT_GT(item->min.y, ui.display_size().y - 52.0f - 60.0f);
    EXPECT_LT(item->max.y, ui.display_size().y - 52.0f);
    EXPECT_NEAR((item->min.x + item->max.x) / 2, ui.display_size().x / 2, 20.0f);
}

TEST(TextArea, TypedTextLandsInTheCallersString) {
    test::UiHarness ui;
    std::string note;
    const auto draw = [&] { text_area("notitie", note, "Notitie", 3); };
    // The item is recorded under the first argument; labels match by exact case, so "Notitie"
    // would not find it.
    ASSERT_TRUE(ui.type_text("notitie", "Eerste regel", draw));
    EXPECT_EQ(note, "Eerste regel");
}

}  // namespace
}  // namespace vd::kit
