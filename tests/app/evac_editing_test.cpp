/*
 * Drives the editing of the evacuation plan without a window: each test builds by hand the
 * CanvasResult that a frame would deliver and passes it to evac_canvas_act. The results are read
 * back from the App, as the items of the plan, the selected item and the undo snapshots.
 */
#include "app/evac_editing.h"

#include <gtest/gtest.h>

#include "safety/evac.h"

namespace vd {
namespace {

// Returns a reference, so a test can set the hover position in the App itself.
CanvasView& evac_view(App& app) { return app.canvas_views[static_cast<std::size_t>(CanvasSlot::Evacuation)]; }

CanvasResult click_on_nothing() {
    CanvasResult r;
    r.clicked_empty = true;
    return r;
}

TEST(EvacEditing, AnArmedKindIsPlacedOnlyInsideThePaperAndSelected) {
    struct Case {
        Vec2 at;
        bool placed;
    };
    // The right edge lies between x 2379, which is inside, and x 2380, which is not; in y, 70 is
    // outside and 1769 inside.
    const Case cases[] = {{{2380.0f, 500.0f}, false}, {{2379.0f, 500.0f}, true}, {{500.0f, 70.0f}, false},
                          {{500.0f, 1769.0f}, true}};
    for (const Case& c : cases) {
        App app;
        app.armed_evac_kind = static_cast<std::uint8_t>(EvacKind::Brandblusser);
        // An empty click carries no position; the new item goes where the view says the pointer
        // is.
        evac_view(app).hover_pos = c.at;
        evac_canvas_act(app, click_on_nothing());
        EXPECT_EQ(app.project.evac.items.size(), c.placed ? 1u : 0u) << c.at.x << "," << c.at.y;
        EXPECT_EQ(app.undo.undo_snapshots.size(), c.placed ? 1u : 0u);
        if (c.placed) {
            EXPECT_EQ(app.project.evac.items[0].kind, EvacKind::Brandblusser);
            EXPECT_EQ(app.selected_evac_item, app.project.evac.items[0].id);
            EXPECT_EQ(app.armed_evac_kind, static_cast<std::uint8_t>(EvacKind::Brandblusser)) << "stays armed";
        }
    }
}

TEST(EvacEditing, ClicksSelectAndDragsMoveInOneUndoStep) {
    App app;
    const std::uint64_t id = add_evac_item(app.project.evac, EvacKind::Nooduitgang, Vec2{100.0f, 100.0f});
    const CanvasTarget target{kEvacItemTarget, static_cast<std::int64_t>(id), 0};

    CanvasResult click;
    click.clicked = target;
    evac_canvas_act(app, click);
    EXPECT_EQ(app.selected_evac_item, id);

    CanvasResult grab;
    grab.grabbed = target;
    evac_canvas_act(app, grab);
    // Each move is a step added to the last position: three times (10, -5) takes (100, 100) to
    // (130, 85). The whole drag leaves one snapshot, so one undo puts the item back.
    for (int i = 0; i < 3; ++i) {
        CanvasResult move;
        move.moved = CanvasMove{target, 10.0f, -5.0f};
        evac_canvas_act(app, move);
    }
    EXPECT_EQ(app.project.evac.items[0].pos, (Vec2{130.0f, 85.0f}));
    EXPECT_EQ(app.undo.undo_snapshots.size(), 1u);

    // A click on empty paper with nothing armed clears the selection.
    evac_canvas_act(app, click_on_nothing());
    EXPECT_FALSE(app.selected_evac_item);
}

}  // namespace
}  // namespace vd
