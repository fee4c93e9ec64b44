/*
 * Runs the commands that add, move, duplicate and delete elements of a project, and reads back the
 * project, the selection, the status text and the undo snapshots. The selection links the steps:
 * adding a circuit, point, RCD group or sub-board selects the new element, so the next command
 * works relative to it unless the test sets app.selection first. Elements refer to each other by
 * id, with board 0 for the main board. Most expected texts are Dutch, so the test that switches
 * the language has to switch it back.
 */
#include "app/tree_edit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/undo.h"
#include "lang/language_files.h"
#include "model/defaults.h"
#include "model/lookup.h"

namespace vd {
namespace {

// The project is assigned directly and not through a command, so the undo list starts empty and
// the tests can count snapshots from zero.
App empty_app() {
    App app;
    app.project = new_project();
    return app;
}

// Keeps the project's order, so a test can also see where a group was inserted.
std::vector<std::string> group_names(const Project& p) {
    std::vector<std::string> out;
    for (const Rcd& g : p.rcds) out.push_back(g.name);
    return out;
}

TEST(TreeEdit, AddKringInAnEmptyProjectMakesTheMainGroup) {
    App app = empty_app();
    add_kring(app);
    ASSERT_EQ(app.project.rcds.size(), 1u);
    const Rcd& g = app.project.rcds[0];
    EXPECT_EQ(g.name, "Hoofddifferentieel");
    EXPECT_EQ(g.ma, 0u);
    EXPECT_EQ(g.board, 0u);
    ASSERT_EQ(g.kringen.size(), 1u);
    EXPECT_EQ(app.selection, (Selection{SelectionKind::Kring, g.kringen[0].id}));
    // The group and its circuit share one snapshot, so a single undo takes both away.
    EXPECT_EQ(app.undo.undo_snapshots.size(), 1u);
}

TEST(TreeEdit, AddPointWithNothingSelectedMakesACircuit) {
    App app = empty_app();
    add_point(app, PointKind::Contactdoos);
    ASSERT_EQ(app.project.rcds.size(), 1u);
    ASSERT_EQ(app.project.rcds[0].kringen.size(), 1u);
    // This reference points into the vector that the next add_point grows, so it must not be used
    // after that call; the test fetches the points again there.
    const Point& pt = app.project.rcds[0].kringen[0].points.at(0);
    EXPECT_EQ(pt.room, "");
    EXPECT_EQ(pt.power_w, 300.0f);
    EXPECT_TRUE(pt.earthed && pt.child_safe);
    EXPECT_EQ(app.selection, (Selection{SelectionKind::Point, pt.id}));
    // One snapshot: the one add_kring took.
    EXPECT_EQ(app.undo.undo_snapshots.size(), 1u);

    // With that point selected, the next goes right after it, in its room.
    app.project.rcds[0].kringen[0].points[0].room = "Keuken";
    add_point(app, PointKind::Lichtpunt);
    const auto& pts = app.project.rcds[0].kringen[0].points;
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_EQ(pts[1].room, "Keuken");
    EXPECT_EQ(pts[1].power_w, 40.0f);
}

TEST(TreeEdit, AddRcdAfterTheGroupOfTheSelectedCircuit) {
    App app = empty_app();
    add_kring(app);
    const std::uint64_t first_kring = app.selection.id;
    add_rcd(app);  // after the main group
    add_kring(app);  // into the new group
    app.selection = Selection{SelectionKind::Kring, first_kring};
    add_rcd(app);
    // The new group lands at index 1, straight after the group holding the selected circuit, and
    // pushes "Differentieel 2" back. Its number follows the count of groups, not the position: it
    // is the third one made.
    EXPECT_EQ(group_names(app.project),
              (std::vector<std::string>{"Hoofddifferentieel", "Differentieel 3", "Differentieel 2"}));
    EXPECT_EQ(app.project.rcds[1].ma, 30u);
}

TEST(TreeEdit, BreakerAndMeterNames) {
    App app = empty_app();
    add_rem_breaker(app);
    add_rem_breaker(app);
    add_kwh_meter(app);
    add_kwh_meter(app);
    // The first 22 characters are exactly the fixed part of the message; what follows the colon is
    // left unchecked.
    EXPECT_EQ(app.status.substr(0, 22), "kWh-teller toegevoegd:");
    std::vector<std::string> names = group_names(app.project);
    // Sorted because this test is about the numbering, where the first of a kind has no number and
    // the second gets 2, and not about where groups are inserted.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"REM automaat", "REM automaat 2", "kWh-teller", "kWh-teller 2"}));
    for (const Rcd& g : app.project.rcds) EXPECT_EQ(g.ma, 0u);
}

TEST(TreeEdit, MovingCircuitsAcrossGroups) {
    App app = empty_app();
    add_kring(app);                     // main group: k1
    add_rcd(app);                       // second group
    add_kring(app);                     // second group: k2
    const std::uint64_t k2 = app.selection.id;
    move_selection(app, /*up=*/true);   // first of its group: to the end of the previous
    EXPECT_EQ(app.status, "Kring verplaatst naar de hoofddifferentieel");
    ASSERT_EQ(app.project.rcds[0].kringen.size(), 2u);
    // The groups go from [k1] [k2] to [k1, k2] [], so the circuit enters the previous group at its
    // end, next to where it was in the tree.
    EXPECT_EQ(app.project.rcds[0].kringen[1].id, k2);
    EXPECT_EQ(app.selection.id, k2);

    move_selection(app, true);  // swaps within the group
    EXPECT_EQ(app.project.rcds[0].kringen[0].id, k2);
    // A move that has nowhere to go must not leave an undo step that would appear to do nothing.
    const std::size_t steps = app.undo.undo_snapshots.size();
    move_selection(app, true);  // first circuit of the first group: nothing
    EXPECT_EQ(app.undo.undo_snapshots.size(), steps);
    EXPECT_EQ(app.project.rcds[0].kringen[0].id, k2);
}

TEST(TreeEdit, DeletingAGroupHandsItsNestedGroupsToItsParent) {
    App app = empty_app();
    add_rcd(app);
    const std::uint64_t top = app.selection.id;
    add_rcd(app);
    const std::uint64_t middle = app.selection.id;
    // The second group was inserted after the first, so it is the last one here. Its parent is set
    // by hand to build the chain top, middle, inner.
    app.project.rcds.back().parent = top;
    add_rcd(app);  // inserted after `middle`, with its parent
    const std::uint64_t inner = app.selection.id;
    for (Rcd& g : app.project.rcds) {
        if (g.id == inner) g.parent = middle;
    }
    app.selection = Selection{SelectionKind::Rcd, middle};
    delete_selection(app);
    EXPECT_EQ(app.status, "Verwijderd");
    EXPECT_EQ(app.selection, Selection{});
    const Rcd* g = find_rcd(app.project.rcds, inner);
    ASSERT_NE(g, nullptr);
    // The chain top, middle, inner closes up to top, inner. Had the parent been left alone, it
    // would hold the id of a group that no longer exists.
    EXPECT_EQ(g->parent, top);
    EXPECT_EQ(find_rcd(app.project.rcds, middle), nullptr);
}

TEST(TreeEdit, DeletingASubBoardMovesItsGroupsUpstream) {
    App app = empty_app();
    add_kring(app);
    const std::uint64_t feeder = app.selection.id;
    SubBoard board;
    // Built by hand, the board must still draw its id from the project's counter, or a later
    // element could get the same one.
    board.id = app.project.next_id++;
    board.name = "Garage";
    app.project.boards.push_back(board);
    // This link makes the circuit the board's feeder, and deleting the board has to clear it.
    find_kring(app.project.rcds, feeder)->feeds = board.id;
    app.selection = Selection{SelectionKind::SubBoard, board.id};
    add_rcd(app);
    const std::uint64_t on_board = app.selection.id;
    EXPECT_EQ(find_rcd(app.project.rcds, on_board)->board, board.id);
    EXPECT_EQ(rcd_group_label(app.project, app.project.rcds.size() - 1), "Differentieel 2 (30 mA)");

    app.selection = Selection{SelectionKind::SubBoard, board.id};
    delete_selection(app);
    EXPECT_TRUE(app.project.boards.empty());
    // The group moves to the main board, where the feeding circuit sits. That circuit itself stays
    // and merely stops feeding anything.
    EXPECT_EQ(find_rcd(app.project.rcds, on_board)->board, 0u);
    EXPECT_FALSE(find_kring(app.project.rcds, feeder)->feeds);
}

TEST(TreeEdit, DuplicatingACircuitTakesNewIdsInOrder) {
    App app = empty_app();
    add_point(app, PointKind::Contactdoos);
    add_point(app, PointKind::Contactdoos);
    add_point(app, PointKind::Contactdoos);
    const std::uint64_t kring = app.project.rcds[0].kringen[0].id;
    // Read before the duplication, since the copy draws its ids from here. If next is 10, the
    // circuit gets 10, its points 11, 12 and 13, and next_id ends at 14.
    const std::uint64_t next = app.project.next_id;
    app.selection = Selection{SelectionKind::Kring, kring};
    duplicate_selection(app);
    const auto& ks = app.project.rcds[0].kringen;
    ASSERT_EQ(ks.size(), 2u);
    EXPECT_EQ(ks[1].id, next);
    ASSERT_EQ(ks[1].points.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(ks[1].points[i].id, next + 1 + i);
    EXPECT_EQ(app.project.next_id, next + 4);
    EXPECT_EQ(app.selection, (Selection{SelectionKind::Kring, next}));
}

TEST(TreeEdit, NothingSelectedOrUnknownIdsChangeNothing) {
    App app = empty_app();
    app.status = "x";
    const Selection cases[] = {{SelectionKind::None, 0}, {SelectionKind::MainBoard, 0}, {SelectionKind::Kring, 99},
                               {SelectionKind::Point, 99}, {SelectionKind::Rcd, 99}, {SelectionKind::SubBoard, 99}};
    // None of these selections names something that can be edited: nothing at all, the main board,
    // or an id that is not in the project. Each command must return before it takes a snapshot or
    // writes a status.
    for (const Selection& s : cases) {
        app.selection = s;
        delete_selection(app);
        duplicate_selection(app);
        move_selection(app, true);
        move_selection(app, false);
    }
    EXPECT_TRUE(app.undo.undo_snapshots.empty());
    EXPECT_EQ(app.status, "x");
}

// One group is changed step by step and copied in after each change, so every row keeps the name
// and the 40 A of the first.
TEST(TreeEdit, GroupLabels) {
    Project p = new_project();
    Rcd g;
    g.name = "A";
    g.amps = 40;
    g.breaker = true;
    p.rcds.push_back(g);
    g.breaker = false;
    g.meter = true;
    p.rcds.push_back(g);
    g.meter = false;
    g.ma = 300;
    p.rcds.push_back(g);
    g.ma = 0;
    p.rcds.push_back(g);
    // No board has id 77, so the label shows "?" in place of a board name. On board 0 the same
    // group without a mA value was the main one.
    g.board = 77;
    p.rcds.push_back(g);
    const std::vector<std::string> want = {"A (automaat 40 A)", "A (kWh-teller)", "A (300 mA)",
                                           "de hoofddifferentieel", "? (rechtstreeks)"};
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(rcd_group_label(p, i), want[i]);
}

TEST(TreeEdit, SelectedRects) {
    const std::vector<SheetItem> items = {
        {Selection{SelectionKind::Point, 5}, {1, 1, 2, 2}},
        {Selection{SelectionKind::MainBoard, 0}, {2, 2, 3, 3}},
        {PlanRef{9}, {3, 3, 4, 4}},
        {Selection{SelectionKind::Point, 6}, {4, 4, 5, 5}},
    };
    const std::vector<SelectionItem> selected = {PlanRef{9}, Selection{SelectionKind::Point, 5},
                                                 Selection{SelectionKind::MainBoard, 42}};
    const auto rects = selected_rects(items, selected);
    // The rectangles come in the order of the items, not of the selection: PlanRef 9 is selected
    // first but comes out last. Point 6 is not selected and drops out.
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0][0], 1.0f);
    EXPECT_EQ(rects[1][0], 2.0f);  // the main board carries no id to compare
    EXPECT_EQ(rects[2][0], 3.0f);
}

// Returns the first circuit that feeds the board, or null. The group is written on a match and
// otherwise left as it was. Both pointers lead into the project's vectors, so they hold until
// groups or circuits are added or removed.
const Kring* feeder_of(const Project& p, std::uint64_t board, const Rcd** group = nullptr) {
    for (const Rcd& g : p.rcds) {
        for (const Kring& k : g.kringen) {
            if (k.feeds == board) {
                if (group) *group = &g;
                return &k;
            }
        }
    }
    return nullptr;
}

TEST(TreeEdit, AddSubBoardWithNothingSelectedHangsOnTheMainBoard) {
    struct Case {
        NetKind net;
        bool three_phase;
    };
    for (const Case c : {Case{NetKind::N2x230, false}, Case{NetKind::N3x230, true}, Case{NetKind::N3x400, true}}) {
        App app = empty_app();
        app.project.supply.net = c.net;
        // Asked before the sub-board is added, while the project is still empty, so it is the
        // phase a first circuit would get. The single-phase case expects the feeder to keep it;
        // the other two nets expect Phase::Drie.
        const Phase new_phase = new_kring(app.project, "").phase;
        add_sub_board(app);
        const Project& p = app.project;
        ASSERT_EQ(p.boards.size(), 1u);
        const SubBoard& b = p.boards[0];
        EXPECT_EQ(b.name, "Onderbord 1");
        EXPECT_EQ(app.selection, (Selection{SelectionKind::SubBoard, b.id}));
        EXPECT_EQ(app.status, "Onderbord 1 toegevoegd, met een eigen kring (automaat 32 A) die het voedt.");
        // Board, feeding circuit and groups come in under one snapshot, so one undo removes the
        // whole addition.
        EXPECT_EQ(app.undo.undo_snapshots.size(), 1u);
        const Rcd* g = nullptr;
        const Kring* k = feeder_of(p, b.id, &g);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(g->board, 0u);
        EXPECT_EQ(g->ma, 0u);
        EXPECT_EQ(k->prot.amps, 32u);
        EXPECT_EQ(k->cable.kind, "XVB");
        EXPECT_EQ(k->cable.fire, "Cca");
        EXPECT_EQ(k->cable.section, 6.0f);
        EXPECT_EQ(k->phase, c.three_phase ? Phase::Drie : new_phase);
        // The new board has its own empty direct group.
        const auto own = std::count_if(p.rcds.begin(), p.rcds.end(), [&](const Rcd& r) {
            return r.board == b.id && r.ma == 0 && !r.breaker && !r.meter && r.kringen.empty();
        });
        // Counting, instead of just finding one, also catches a second direct group made by
        // mistake.
        EXPECT_EQ(own, 1);
    }
}

TEST(TreeEdit, AddSubBoardOnTheSelectedBoardOrTheSelectedElementsGroup) {
    App app = empty_app();
    add_sub_board(app);
    const std::uint64_t first = app.project.boards[0].id;
    // With the sub-board selected, the next is fed from its direct group.
    add_sub_board(app);
    const std::uint64_t second = app.project.boards[1].id;
    const Rcd* g = nullptr;
    ASSERT_NE(feeder_of(app.project, second, &g), nullptr);
    EXPECT_EQ(g->board, first);
    EXPECT_EQ(g->id, direct_group_for_board(app.project, first));

    // With an RCD group selected, the feeding circuit joins that group.
    app.selection = {};
    add_rcd(app);
    const std::uint64_t rcd = app.selection.id;
    add_sub_board(app);
    // The selection has moved on to the new board by now, which is why the group's id was saved
    // before the call.
    ASSERT_NE(feeder_of(app.project, app.selection.id, &g), nullptr);
    EXPECT_EQ(g->id, rcd);
}

TEST(TreeEdit, NewSubBoardNameSkipsNamesInUse) {
    App app = empty_app();
    for (int i = 0; i < 3; ++i) add_sub_board(app);
    // Deleting "Onderbord 2" leaves two boards; count plus one would be 3,
    // which "Onderbord 3" still carries.
    app.selection = Selection{SelectionKind::SubBoard, app.project.boards[1].id};
    delete_selection(app);
    ASSERT_EQ(app.project.boards.size(), 2u);
    // Boards 1 and 3 remain. The search starts at the count plus one, 3, finds it taken and goes
    // on to 4.
    EXPECT_EQ(new_sub_board_name(app.project), "Onderbord 4");
    app.selection = {};
    add_sub_board(app);
    EXPECT_EQ(app.project.boards.back().name, "Onderbord 4");
    // With boards 1, 3 and 4 the count plus one is 4, which is taken again, so the next free name
    // is 5.
    EXPECT_EQ(new_sub_board_name(app.project), "Onderbord 5");
}

TEST(TreeEdit, AddSubBoardStoresTheFireClassCodeInAnyLanguage) {
    ASSERT_TRUE(set_language("fr"));
    App app = empty_app();
    add_sub_board(app);
    const Kring* k = feeder_of(app.project, app.project.boards[0].id);
    const std::string name = app.project.boards[0].name;
    // The language is shared by the whole test program, so it goes back to Dutch before the checks
    // on the result; an ASSERT that fails ends the test at once and would leave French on for
    // later tests.
    ASSERT_TRUE(set_language("nl"));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->cable.fire, "Cca");
    // The board's name is stored as text in the language in force when it was made, unlike the
    // fire class, which is a code and stays the same.
    EXPECT_EQ(name, "Sous-tableau 1");
}

}  // namespace
}  // namespace vd
