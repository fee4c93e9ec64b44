/*
 * Checks how the window is divided into bars, side panels and centre, and which tabs a project may
 * show. The layout is worked out from the window size, an optional command bar height and the
 * panels of the tab, without an App or a real window. Rectangles are written as left, top, right,
 * bottom, so neighbours share an edge value.
 */
#include "app/frame_layout.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(FrameLayout, BarsStackFromTheEdgesAndPanelsFlankTheCentre) {
    // From the bottom up: 900 - 28 = 872 for the command bar, 872 - 30 = 842 for the status bar.
    // The panels take 300 on the left and 1440 - 1096 = 344 on the right, and the centre gets what
    // remains.
    const FrameLayout with_command = frame_layout(1440.0f, 900.0f, 28.0f, side_panel_ids(CentreTab::SingleLine));
    EXPECT_EQ(with_command.top_bar, (PanelRect{0, 0, 1440, 48}));
    EXPECT_EQ(with_command.tab_strip, (PanelRect{0, 48, 1440, 100}));
    // The command bar lies on the bottom edge, the status bar above it.
    ASSERT_TRUE(with_command.command_bar);
    EXPECT_EQ(*with_command.command_bar, (PanelRect{0, 872, 1440, 900}));
    EXPECT_EQ(with_command.status_bar, (PanelRect{0, 842, 1440, 872}));
    ASSERT_TRUE(with_command.left_panel && with_command.right_panel);
    EXPECT_EQ(*with_command.left_panel, (PanelRect{0, 100, 300, 842}));
    EXPECT_EQ(*with_command.right_panel, (PanelRect{1096, 100, 1440, 842}));
    EXPECT_EQ(with_command.centre, (PanelRect{300, 100, 1096, 842}));

    // Without expert mode the status bar is on the edge; list tabs have no panels.
    const FrameLayout list = frame_layout(1440.0f, 900.0f, std::nullopt, side_panel_ids(CentreTab::FuseList));
    EXPECT_FALSE(list.command_bar || list.left_panel || list.right_panel);
    EXPECT_EQ(list.status_bar, (PanelRect{0, 870, 1440, 900}));
    EXPECT_EQ(list.centre, (PanelRect{0, 100, 1440, 870}));
    // A command bar is at least 20 high.
    EXPECT_EQ(frame_layout(800, 600, 5.0f, {}).command_bar->height(), 20.0f);
}

TEST(FrameLayout, ATinyWindowNeverGivesNegativeSizes) {
    // Too small both ways: the top bar and tab strip alone want 100 of the 90 high, the panels 644
    // of the 200 wide.
    const FrameLayout l = frame_layout(200.0f, 90.0f, 28.0f, side_panel_ids(CentreTab::Plan));
    for (const PanelRect& r : {l.top_bar, l.tab_strip, l.status_bar, *l.command_bar, *l.left_panel, *l.right_panel, l.centre}) {
        EXPECT_GE(r.width(), 0.0f);
        EXPECT_GE(r.height(), 0.0f);
    }
    EXPECT_EQ(l.centre.width(), 0.0f);
}

TEST(FrameLayout, TabsAProjectCannotShowFallBack) {
    Project p;
    p.info.household = true;
    p.supply.net = NetKind::N2x230;
    EXPECT_EQ(corrected_tab(p, CentreTab::Risk), CentreTab::Customer);
    EXPECT_EQ(corrected_tab(p, CentreTab::Evacuation), CentreTab::Customer);
    EXPECT_EQ(corrected_tab(p, CentreTab::MultiWire), CentreTab::SingleLine);
    EXPECT_EQ(corrected_tab(p, CentreTab::Material), CentreTab::Material);
    p.info.household = false;
    p.supply.net = NetKind::N3x400;
    EXPECT_EQ(corrected_tab(p, CentreTab::Risk), CentreTab::Risk);
    EXPECT_EQ(corrected_tab(p, CentreTab::MultiWire), CentreTab::MultiWire);
}

TEST(FrameLayout, CanvasTabsAreThePlanTheDiagramsEvacuationAndListrik) {
    // The numbers are positions in CentreTab, so reordering that enum means changing this range.
    for (unsigned t = 0; t <= 9; ++t) {
        const bool expected = t <= 2 || t >= 8;
        EXPECT_EQ(is_canvas_tab(static_cast<CentreTab>(t)), expected) << t;
    }
}

}  // namespace
}  // namespace vd
