/*
 * Checks which stored canvas view the commands act on for each centre tab.
 */
#include "cad/active_view.h"

#include <gtest/gtest.h>

namespace vd {
namespace {

TEST(ActiveCanvasView, EachCentreTabActsOnItsOwnViewOrTheSingleLineOne) {
    struct Case {
        CentreTab tab;
        CanvasSlot slot;
    };
    // Plan, SingleLine, MultiWire, Evacuation and Listrik have a slot of their own; the other tabs
    // fall back to SingleLine.
    const Case cases[] = {
        {CentreTab::Plan, CanvasSlot::Plan},           {CentreTab::SingleLine, CanvasSlot::SingleLine},
        {CentreTab::MultiWire, CanvasSlot::MultiWire}, {CentreTab::FuseList, CanvasSlot::SingleLine},
        {CentreTab::Material, CanvasSlot::SingleLine}, {CentreTab::Compliance, CanvasSlot::SingleLine},
        {CentreTab::Customer, CanvasSlot::SingleLine}, {CentreTab::Risk, CanvasSlot::SingleLine},
        {CentreTab::Evacuation, CanvasSlot::Evacuation}, {CentreTab::Listrik, CanvasSlot::Listrik},
    };
    App app;
    for (const Case& c : cases) {
        app.centre_tab = c.tab;
        // Addresses are compared, because a copy with equal contents would lose any zoom or pan
        // written to it.
        EXPECT_EQ(&active_canvas_view(app), &app.canvas_views[static_cast<std::size_t>(c.slot)])
            << static_cast<int>(c.tab);
    }
}

}  // namespace
}  // namespace vd
