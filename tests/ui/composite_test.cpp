/*
 * Draws the zoom control, notice cards, empty states and callouts in a UiHarness and checks what
 * each call returns: an action value, a list of responses, or optional responses that are empty
 * when a button was not asked for. A returned click belongs to the frame that drew it, so the
 * click tests collect results inside the draw lambda. Tests of layout and presence need a single
 * frame and read the responses after it.
 */
#include <gtest/gtest.h>

#include "ui_harness/ui_harness.h"
#include "widgets/callouts.h"
#include "widgets/composite.h"
#include "widgets/palette.h"

namespace vd::kit {
namespace {

TEST(ZoomControl, EachButtonReportsItsActionAndNothingElseDoes) {
    test::UiHarness ui;
    // Overwritten in every frame, so after a click it may already be None again; seen keeps each
    // action that was reported.
    ZoomAction last = ZoomAction::None;
    std::vector<ZoomAction> seen;
    const auto draw = [&] {
        last = zoom_control(100);
        if (last != ZoomAction::None) seen.push_back(last);
    };
    // Without a translator the hover texts are the keys themselves.
    ASSERT_TRUE(ui.click("kit.uitzoomen", draw));
    ASSERT_TRUE(ui.click("kit.inzoomen", draw));
    ASSERT_TRUE(ui.click("panels.passend_in_beeld", draw));
    ASSERT_TRUE(ui.click("100 %", draw));
    // Four clicks give three entries: the percentage cell adds none, and no action is repeated in
    // a later frame.
    EXPECT_EQ(seen, (std::vector<ZoomAction>{ZoomAction::ZoomOut, ZoomAction::ZoomIn, ZoomAction::Fit}));
    EXPECT_EQ(last, ZoomAction::None);
}

TEST(ZoomControl, ThePercentageCellDoesNotGrow) {
    test::UiHarness ui;
    ui.frame([] { zoom_control(99999); });
    const ItemRecord* cell = ui.find("99999 %");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->max.x - cell->min.x, 48.0f);
}

TEST(NoticeCard, ReturnsTheActionsInOrder) {
    test::UiHarness ui;
    std::vector<Response> three;
    std::vector<Response> two;
    ui.frame([&] {
        // The main action comes first in the list, followed by the others: one plus two makes
        // three here. The next card passes nullopt for it and returns just its two others.
        three = notice_card(Tone::Danger, "Niet conform", "Titel", "Uitleg", "Oplossen", {"Negeren", "Meer"});
        two = notice_card(Tone::Warning, "Nakijken", "Titel 2", "Uitleg", std::nullopt, {"Negeren", "Meer"});
    });
    ASSERT_EQ(three.size(), 3u);
    EXPECT_LT(three[0].min.x, three[1].min.x);
    EXPECT_LT(three[1].min.x, three[2].min.x);
    EXPECT_EQ(three[0].height(), 26.0f);
    EXPECT_EQ(two.size(), 2u);
}

TEST(NoticeCard, ClickingAnActionIsReported) {
    test::UiHarness ui;
    int fixed = 0;
    const auto draw = [&] {
        const auto r = notice_card(Tone::Accent, "Tip", "Titel", "Uitleg", "Oplossen", {});
        // With a main action and no others the list holds one response, so index 0 is "Oplossen".
        if (r[0].clicked) ++fixed;
    };
    ASSERT_TRUE(ui.click("Oplossen", draw));
    EXPECT_EQ(fixed, 1);
}

TEST(EmptyState, NoActionNoButton) {
    test::UiHarness ui;
    std::optional<Response> without;
    std::optional<Response> with;
    ui.frame([&] {
        without = empty_state(tone_icon(Tone::Accent), "Nog niets", "Voeg iets toe.", std::nullopt);
        with = empty_state(tone_icon(Tone::Accent), "Leeg", "Voeg iets toe.", "Toevoegen");
    });
    EXPECT_FALSE(without);
    ASSERT_TRUE(with);
    EXPECT_EQ(with->height(), 40.0f);
}

TEST(ToneCallout, ButtonsAreThereOnlyWhenAsked) {
    test::UiHarness ui;
    CalloutResponse bare;
    CalloutResponse full;
    ui.frame([&] {
        bare = tone_callout(Tone::Accent, "Let op", "Uitleg", std::nullopt, false);
        full = tone_callout(Tone::Warning, "Let op 2", "Uitleg", "Doen", true);
    });
    EXPECT_FALSE(bare.action);
    EXPECT_FALSE(bare.close);
    // Both helpers accept a callout without buttons and answer false, so callers need not test the
    // optionals first.
    EXPECT_FALSE(response_clicked(bare));
    EXPECT_FALSE(inner_response_clicked(bare));
    EXPECT_TRUE(full.action);
    EXPECT_TRUE(full.close);
    EXPECT_LT(full.action->max.x, full.close->min.x);
}

TEST(ToneCallout, CloseAndActionClicksAreTold) {
    test::UiHarness ui;
    int closes = 0;
    int actions = 0;
    const auto draw = [&] {
        const CalloutResponse r = tone_callout(Tone::Accent, "Tip", "Uitleg", "Doen", true);
        // The two helpers are easily swapped: response_clicked tells of the close button,
        // inner_response_clicked of the action button. The counts below check that neither click
        // reaches the other counter.
        if (response_clicked(r)) ++closes;
        if (inner_response_clicked(r)) ++actions;
    };
    ASSERT_TRUE(ui.click("account.sluiten", draw));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(actions, 0);
    ASSERT_TRUE(ui.click("Doen", draw));
    EXPECT_EQ(actions, 1);
}

}  // namespace
}  // namespace vd::kit
