// The toolbar row of tabs and the selectable row.
#include <gtest/gtest.h>

#include "ui_harness/ui_harness.h"
#include "widgets/tabs.h"
#include "widgets/text_layout.h"

namespace vd::kit {
namespace {

TEST(ToolbarRow, OneResponsePerTabLeftToRight) {
    test::UiHarness ui;
    const std::vector<TabItem> items{{0, 5, "Klant"}, {1, 5, "Situatie"}, {2, 5, "AREI"}};
    std::vector<Response> responses;
    std::optional<std::size_t> selected = 1;
    // Each frame replaces the responses, so after click() they describe its last frame, the one
    // with the release.
    const test::DrawFn draw = [&] { responses = toolbar_row(items, selected); };
    ui.frame(draw);
    ASSERT_EQ(responses.size(), 3u);
    EXPECT_LT(responses[0].max.x, responses[1].min.x);
    // The gap is measured from edge to edge, so the tabs' widths have no part in it.
    EXPECT_FLOAT_EQ(responses[1].min.x - responses[0].max.x, kTabGap);
    EXPECT_LT(responses[1].max.x, responses[2].min.x);
    EXPECT_FLOAT_EQ(responses[0].height(), 36.0f);
    EXPECT_EQ(ui.find("Situatie")->selected, true);
    EXPECT_EQ(ui.find("Klant")->selected, false);
    ASSERT_TRUE(ui.click("AREI", draw));
    EXPECT_TRUE(responses[2].clicked);
    EXPECT_FALSE(responses[0].clicked);

    // With an empty optional the row must mark no tab at all, rather than fall back to the first.
    selected.reset();  // no tab selected
    ui.frame(draw);
    for (const char* label : {"Klant", "Situatie", "AREI"}) EXPECT_EQ(ui.find(label)->selected, false);
}

TEST(ToolbarRow, TheCountPillWidensOnlyACountTab) {
    test::UiHarness ui;
    // ImGui selects its current font in NewFrame, so an empty frame runs before text is measured
    // outside a draw function.
    ui.frame([] {});
    const float plain = toolbar_tab_width({0, 12, "AREI"}, false);
    // The items with 0 and 1 as first value keep the same width although both carry 12; just the
    // one with 2 makes room for its count.
    EXPECT_FLOAT_EQ(toolbar_tab_width({1, 12, "AREI"}, false), plain);
    EXPECT_FLOAT_EQ(toolbar_tab_width({2, 0, "AREI"}, false), plain);  // no pill for a count of 0
    EXPECT_GT(toolbar_tab_width({2, 12, "AREI"}, false), plain + 19.0f);
    // The pill grows with its digits: 1200 takes more room than 12.
    EXPECT_GT(toolbar_tab_width({2, 1200, "AREI"}, false), toolbar_tab_width({2, 12, "AREI"}, false));
}

TEST(SelectableRow, AsWideAsItsTextPlus24) {
    test::UiHarness ui;
    Response r;
    bool selected = false;
    const test::DrawFn draw = [&] { r = selectable_row("1.2", selected); };
    ui.frame(draw);
    EXPECT_FLOAT_EQ(r.width(), layout_glyph("1.2", medium(13.0f)).size.x + 24.0f);
    // The width function must agree with the row as drawn, or a layout computed from it would be
    // off.
    EXPECT_FLOAT_EQ(r.width(), selectable_row_width("1.2"));
    EXPECT_FLOAT_EQ(r.height(), 28.0f);
    EXPECT_EQ(ui.find("1.2")->selected, false);
    selected = true;
    ui.frame(draw);
    EXPECT_EQ(ui.find("1.2")->selected, true);
    // The row reports the click in its response; `selected` is changed by the test alone.
    ASSERT_TRUE(ui.click("1.2", draw));
    EXPECT_TRUE(r.clicked);
}

}  // namespace
}  // namespace vd::kit
