// Ticking circuits and what clicks on a diagram sheet select.
#include <gtest/gtest.h>

#include "model/model_fixtures.h"
#include "panels/multi_selection.h"

namespace vd {
namespace {

// Packs an element the way diagram_element reads it back: 0 in the first field, then the number of
// the kind, then the id.
CanvasTarget element(SelectionKind kind, std::uint64_t id) {
    return CanvasTarget{0, static_cast<std::int64_t>(kind), static_cast<std::int64_t>(id)};
}

TEST(MultiSelection, TickingMakesTheListAndTheLastUntickKeepsIt) {
    // Nothing is in focus in a fresh App, so the list starts with the clicked circuit alone. The
    // return value is the number of circuits ticked after the toggle.
    App app;
    EXPECT_EQ(toggle_kring_multi_selection(app, 4), 1u);
    ASSERT_TRUE(app.ticked_ids);
    EXPECT_EQ(*app.ticked_ids, (std::vector<std::uint64_t>{4}));
    EXPECT_EQ(toggle_kring_multi_selection(app, 9), 2u);
    EXPECT_EQ(*app.ticked_ids, (std::vector<std::uint64_t>{4, 9}));
    toggle_kring_multi_selection(app, 4);
    EXPECT_EQ(*app.ticked_ids, (std::vector<std::uint64_t>{9}));
    EXPECT_EQ(toggle_kring_multi_selection(app, 9), 0u);
    ASSERT_TRUE(app.ticked_ids);  // the editor stays open, empty
    EXPECT_TRUE(app.ticked_ids->empty());
}

TEST(MultiSelection, TheFirstTickStartsWithTheCircuitInFocus) {
    App app;
    app.project = test::project_with({test::group(1, {test::kring(3, {test::point(30, PointKind::Lichtpunt)}),
                                                      test::kring(5)})});
    struct Case {
        Selection selection;
        std::uint64_t clicked;
        // The list expected after one click, in the order of ticking. With circuit 3 in focus and
        // a click on 5, the new list starts as {3} and 5 is added, giving {3, 5}. Point 30 lies in
        // circuit 3 and so gives the same list.
        std::vector<std::uint64_t> want;
    };
    const Case cases[] = {
        {{SelectionKind::Kring, 3}, 5, {3, 5}},
        {{SelectionKind::Point, 30}, 5, {3, 5}},
        {{SelectionKind::Kring, 3}, 3, {}},   // the circuit in focus itself: ticked, then unticked
        {{SelectionKind::Rcd, 1}, 5, {5}},
        {{SelectionKind::Kring, 77}, 5, {5}},  // a circuit that no longer exists
    };
    for (const Case& c : cases) {
        // The focus is only added when there is no list yet. Without this reset the second case
        // would find {3, 5} from the first, and its click on 5 would leave {3}.
        app.ticked_ids.reset();
        app.selection = c.selection;
        toggle_kring_multi_selection(app, c.clicked);
        ASSERT_TRUE(app.ticked_ids);
        EXPECT_EQ(*app.ticked_ids, c.want) << c.clicked;
    }
}

TEST(MultiSelection, DiagramRegionsStandForElements) {
    EXPECT_EQ(diagram_element(element(SelectionKind::Kring, 12)), (Selection{SelectionKind::Kring, 12}));
    EXPECT_EQ(diagram_element(element(SelectionKind::Supply, 0)), (Selection{SelectionKind::Supply, 0}));
    EXPECT_EQ(diagram_element(kNoTarget), std::nullopt);
    // The first field must be 0 for a target to stand for an element; with 2 there, the kind and
    // id do not count.
    EXPECT_EQ(diagram_element(CanvasTarget{2, 5, 3}), std::nullopt);  // a plan element
    EXPECT_EQ(diagram_element(CanvasTarget{0, 7, 1}), std::nullopt);  // no such kind
    // Kind number 0 gives no element either, even with an id beside it.
    EXPECT_EQ(diagram_element(CanvasTarget{0, 0, 1}), std::nullopt);
}

TEST(MultiSelection, ClicksOnTheSheet) {
    App app;
    CanvasResult click;
    click.clicked = element(SelectionKind::Kring, 3);
    select_from_sheet(app, click, false);
    EXPECT_EQ(app.selection, (Selection{SelectionKind::Kring, 3}));

    CanvasResult blank;
    // A click on empty paper puts the selection back to its default instead of keeping circuit 3.
    blank.clicked_empty = true;
    select_from_sheet(app, blank, false);
    EXPECT_EQ(app.selection, Selection{});

    CanvasResult right;
    // A right click selects its element too, so the selection is already right when a context menu
    // would need it.
    right.context = element(SelectionKind::Point, 8);
    select_from_sheet(app, right, false);
    EXPECT_EQ(app.selection, (Selection{SelectionKind::Point, 8}));

    CanvasResult other;
    other.clicked = CanvasTarget{1, 4, 0};  // not an element: nothing happens
    select_from_sheet(app, other, false);
    // Still the point from the right click: a target that is no element leaves the selection
    // alone, unlike a click on empty paper.
    EXPECT_EQ(app.selection, (Selection{SelectionKind::Point, 8}));
}

TEST(MultiSelection, CtrlClicksOnCircuitsTickWithoutSelecting) {
    App app;
    // An RCD in focus adds no circuit of its own to the new list, so only the two clicked circuits
    // are expected in it.
    app.selection = Selection{SelectionKind::Rcd, 1};
    CanvasResult a;
    a.clicked = element(SelectionKind::Kring, 3);
    CanvasResult b;
    b.clicked = element(SelectionKind::Kring, 5);
    select_from_sheet(app, a, true);
    select_from_sheet(app, b, true);
    ASSERT_TRUE(app.ticked_ids);
    EXPECT_EQ(*app.ticked_ids, (std::vector<std::uint64_t>{3, 5}));
    EXPECT_EQ(app.selection, (Selection{SelectionKind::Rcd, 1}));

    // While circuits are ticked a plain click ticks as well.
    select_from_sheet(app, a, false);
    // Circuit 3 was already ticked, so this click takes it out: {3, 5} becomes {5}.
    EXPECT_EQ(*app.ticked_ids, (std::vector<std::uint64_t>{5}));
    // Other elements are selected as usual.
    CanvasResult group;
    group.clicked = element(SelectionKind::Rcd, 2);
    select_from_sheet(app, group, true);
    EXPECT_EQ(app.selection, (Selection{SelectionKind::Rcd, 2}));
    // Selecting a group moves the selection but leaves the ticked circuits as they were, even with
    // Ctrl held.
    EXPECT_EQ(*app.ticked_ids, (std::vector<std::uint64_t>{5}));
}

}  // namespace
}  // namespace vd
