/*
 * Draws the tip about points without a circuit and clicks its two buttons. Both set the caller's
 * dismiss flag, but only the how-to button also asks for a web page.
 */
#include "plan_ui/circuits_tip.h"

#include <gtest/gtest.h>

#include "ui_harness/ui_harness.h"
#include "ui_parts/help_links.h"
#include "widgets/buttons.h"

namespace vd {
namespace {

TEST(CircuitsTip, LaterDismissesWithoutOpeningAPage) {
    test::UiHarness ui;
    // Requested pages gather in a list shared between tests. Taking them first empties it, so the
    // check at the end sees only this test's clicks.
    kit::take_requested_urls();
    bool dismiss = false;
    const auto draw = [&] { circuits_tip_content(dismiss); };
    ui.frame(draw);
    EXPECT_NE(ui.find("Je plaatst punten zonder kring. Zoek later uit wat achter welke automaat zit: zo doe je het."),
              nullptr);
    EXPECT_FALSE(dismiss);
    ASSERT_TRUE(ui.click("Later", draw));
    EXPECT_TRUE(dismiss);
    EXPECT_TRUE(kit::take_requested_urls().empty());
}

TEST(CircuitsTip, HowToOpensTheArticleAndDismissesInTheSameFrame) {
    test::UiHarness ui;
    kit::take_requested_urls();
    bool dismiss = false;
    const auto draw = [&] { circuits_tip_content(dismiss); };
    ASSERT_TRUE(ui.click("Zo doe je het", draw));
    EXPECT_TRUE(dismiss);
    const std::vector<std::string> urls = kit::take_requested_urls();
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], knowledge_article_url());
    EXPECT_NE(urls[0].find("kringen-uitzoeken"), std::string::npos);
}

}  // namespace
}  // namespace vd
