/*
 * Draws the guide tip callout and clicks its buttons, checking that each one sets only its own
 * flag. The flags live in the test and are passed to the callout on every frame.
 */
#include <gtest/gtest.h>

#include "ui_harness/ui_harness.h"
#include "ui_parts/guide_tip.h"

namespace vd {
namespace {

TEST(GuideTip, WithoutActionTextThereIsNoActionButton) {
    test::UiHarness ui;
    bool action = false;
    bool hide = false;
    const auto draw = [&] { guide_tip_callout(kit::Tone::Accent, "Volgende stap", "Teken het grondplan.", std::nullopt, action, hide); };
    ui.frame(draw);
    // Labels match exactly, so the body text that starts with this word does not count as a hit.
    EXPECT_EQ(ui.find("Teken"), nullptr);
    ASSERT_TRUE(ui.click("account.sluiten", draw));
    EXPECT_TRUE(hide);
    EXPECT_FALSE(action);
}

TEST(GuideTip, TheActionSetsOnlyTheActionFlag) {
    test::UiHarness ui;
    bool action = false;
    bool hide = false;
    const auto draw = [&] { guide_tip_callout(kit::Tone::Accent, "Volgende stap", "Uitleg", "Tekenen", action, hide); };
    ASSERT_TRUE(ui.click("Tekenen", draw));
    EXPECT_TRUE(action);
    EXPECT_FALSE(hide);
}

}  // namespace
}  // namespace vd
