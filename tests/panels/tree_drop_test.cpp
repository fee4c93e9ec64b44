// Dropping tree rows onto others: where they land, what is refused, and that
// a refusal leaves everything as it was.
#include <gtest/gtest.h>

#include "model/edits.h"
#include "model/lookup.h"
#include "model/model_fixtures.h"
#include "panels/tree_drop.h"

namespace vd {
namespace {

using test::group;
using test::kring;
using test::point;

constexpr Selection kMain{SelectionKind::MainBoard, 0};
Selection rcd(std::uint64_t id) { return {SelectionKind::Rcd, id}; }
Selection krg(std::uint64_t id) { return {SelectionKind::Kring, id}; }
Selection pnt(std::uint64_t id) { return {SelectionKind::Point, id}; }
Selection board(std::uint64_t id) { return {SelectionKind::SubBoard, id}; }

// Main board: a direct group (1), an RCD (2) with a second RCD (3) behind
// it whose circuit feeds the garage (50), and a REM breaker (4). The garage
// has its own direct group (5); the workshop (60) is empty.
App fixture() {
    App app;
    Rcd direct = group(1, {kring(11, {point(111, PointKind::Lichtpunt), point(112, PointKind::Lichtpunt)})}, 0);
    direct.name = "Rechtstreeks";
    Rcd a = group(2, {kring(21)}, 30);
    a.name = "RCD A";
    Rcd b = group(3, {kring(31)}, 300);
    b.name = "RCD B";
    b.parent = 2;
    // Circuit 31 feeds board 50 from group 3, which sits behind group 2. Moving the circuit or
    // either group into the garage would make the board supply itself, and the refusal cases rest
    // on that.
    b.kringen[0].feeds = 50;
    Rcd rem = group(4, {kring(41)}, 0);
    // Group 4 has sensitivity 0 like the plain group 1; the breaker flag is what lets it take
    // other groups behind it.
    rem.breaker = true;
    rem.name = "REM";
    Rcd garage = group(5, {kring(51)}, 0, 50);
    garage.name = "Rechtstreeks";
    app.project = test::project_with({direct, a, b, rem, garage});
    app.project.boards = {{50, "Garage", ""}, {60, "Atelier", ""}};
    // Runs after groups and boards are both filled in, so a copy taken by a test has already been
    // through the repair.
    repair_project_links(app.project);
    app.selection = krg(11);
    app.status = "voor";
    return app;
}

// Refused explains itself in the status, while Nothing leaves the earlier text. Neither may store
// an undo snapshot, since the user would then get an undo step that changes nothing.
TEST(TreeDrop, RefusalsAndNoOpsLeaveEverythingAlone) {
    struct Case {
        const char* name;
        Selection dragged, target;
        DropPosition position;
        DropOutcome outcome;
        const char* status;
    };
    // A drop beside a row counts for the place that row is in. Circuit 51 is in the garage, so
    // landing after it puts circuit 31 in the board it feeds; group 3 has parent 2, so landing
    // before it puts group 2 behind itself.
    const Case cases[] = {
        {"circuit into the board it feeds", krg(31), board(50), DropPosition::Into, DropOutcome::Refused,
         "Een kring kan niet in het bord staan dat hij zelf voedt."},
        {"circuit beside one inside the board it feeds", krg(31), krg(51), DropPosition::After, DropOutcome::Refused,
         "Een kring kan niet in het bord staan dat hij zelf voedt."},
        {"group behind itself", rcd(2), rcd(3), DropPosition::Into, DropOutcome::Refused,
         "Een differentieel kan niet achter zichzelf of een differentieel erachter staan."},
        {"group before a group behind it", rcd(2), rcd(3), DropPosition::Before, DropOutcome::Refused,
         "Een differentieel kan niet achter zichzelf of een differentieel erachter staan."},
        // The group behind the dragged one moves along and feeds the garage.
        {"group whose nested group feeds the board", rcd(2), board(50), DropPosition::Into, DropOutcome::Refused,
         "Die differentieel voedt dat bord zelf; hij kan er niet in staan."},
        {"group on its own circuit", rcd(2), krg(21), DropPosition::Into, DropOutcome::Nothing, "voor"},
        {"circuit on its own row", krg(21), krg(21), DropPosition::Into, DropOutcome::Nothing, "voor"},
        {"point on a group", pnt(111), rcd(2), DropPosition::Into, DropOutcome::Nothing, "voor"},
        {"missing circuit", krg(999), kMain, DropPosition::Into, DropOutcome::Nothing, "voor"},
    };
    for (const Case& c : cases) {
        App app = fixture();
        const Project before = app.project;
        EXPECT_EQ(tree_drop(app, c.dragged, c.target, c.position), c.outcome) << c.name;
        EXPECT_EQ(app.status, c.status) << c.name;
        EXPECT_EQ(app.project, before) << c.name;
        EXPECT_TRUE(app.undo.undo_snapshots.empty()) << c.name;
        EXPECT_EQ(app.selection, krg(11)) << c.name;
    }
}

TEST(TreeDrop, AcceptedDropsTakeOneUndoStepAndSelectTheDragged) {
    {
        App app = fixture();
        // On the main board row Before still means into the board: the circuit goes to the front
        // of the first group, direct group 1.
        ASSERT_EQ(tree_drop(app, krg(31), kMain, DropPosition::Before), DropOutcome::Accepted);
        EXPECT_EQ(app.project.rcds[0].kringen.front().id, 31u);
        EXPECT_EQ(app.status.rfind("Kring verplaatst naar ", 0), 0u) << app.status;
        EXPECT_EQ(app.undo.undo_snapshots.size(), 1u);
        EXPECT_EQ(app.selection, krg(31));
    }
    {
        // A nested group moves to the sub-board with the group it is behind.
        App app = fixture();
        // Only group 2 is dragged, but group 3 behind it must get board 60 too, or a group and its
        // parent would be in different boards.
        ASSERT_EQ(tree_drop(app, rcd(2), board(60), DropPosition::Into), DropOutcome::Accepted);
        EXPECT_EQ(find_rcd(app.project.rcds, 2)->board, 60u);
        EXPECT_EQ(find_rcd(app.project.rcds, 3)->board, 60u);
        EXPECT_EQ(app.status, "RCD A staat nu rechtstreeks in Atelier");
    }
    {
        App app = fixture();
        ASSERT_EQ(tree_drop(app, rcd(3), rcd(4), DropPosition::Into), DropOutcome::Accepted);
        EXPECT_EQ(find_rcd(app.project.rcds, 3)->parent, std::optional<std::uint64_t>(4));
        EXPECT_EQ(app.status, "RCD B staat nu achter REM");
    }
    {
        App app = fixture();
        ASSERT_EQ(tree_drop(app, pnt(112), pnt(111), DropPosition::Before), DropOutcome::Accepted);
        EXPECT_EQ(find_kring(app.project.rcds, 11)->points.front().id, 112u);
        EXPECT_EQ(app.status, "Punt verplaatst");
    }
    {
        App app = fixture();
        ASSERT_EQ(tree_drop(app, board(60), board(50), DropPosition::Before), DropOutcome::Accepted);
        EXPECT_EQ(app.project.boards.front().id, 60u);
        EXPECT_EQ(app.status, "Volgorde van de borden aangepast");
    }
}

TEST(TreeDrop, HitTestTable) {
    const App app = fixture();
    struct Case {
        Selection dragged, target;
        float y;
        std::optional<DropPosition> want;
    };
    using P = DropPosition;
    // The height runs from 0 at the top of the row to 1 at the bottom. On a group head such as
    // REM, 0.28 through 0.72 means behind it and the outer bands mean before or after. Between
    // rows of the same sort the row splits in two halves, with 0.5 counted as before. The main
    // board gives Into even at 0.1, and an empty result means the row takes no such drop.
    const Case cases[] = {
        {rcd(2), {SelectionKind::Supply, 0}, 0.5f, std::nullopt},
        {rcd(2), rcd(2), 0.5f, std::nullopt},
        {rcd(2), kMain, 0.1f, P::Into},
        {rcd(3), rcd(4), 0.28f, P::Into},
        {rcd(3), rcd(4), 0.72f, P::Into},
        {rcd(3), rcd(4), 0.27f, P::Before},
        {rcd(3), rcd(4), 0.73f, P::After},
        {rcd(2), rcd(1), 0.5f, P::Before},  // a plain group takes nothing behind it
        {rcd(2), krg(41), 0.9f, P::Into},   // a circuit of a group head
        {rcd(2), krg(11), 0.9f, P::After},
        {krg(11), rcd(2), 0.1f, P::Into},
        {krg(11), krg(21), 0.6f, P::After},
        {pnt(111), krg(21), 0.1f, P::Into},
        {pnt(111), pnt(112), 0.4f, P::Before},
        {pnt(111), rcd(2), 0.5f, std::nullopt},
        {board(50), board(60), 0.5f, P::Before},
        {board(50), kMain, 0.5f, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drop_position(app, c.dragged, c.target, c.y), c.want)
            << static_cast<int>(c.dragged.kind) << ":" << c.dragged.id << " on " << static_cast<int>(c.target.kind)
            << ":" << c.target.id << " at " << c.y;
    }
}

TEST(TreeDrop, SupplyChain) {
    const App app = fixture();
    const auto& groups = app.project.rcds;
    // The walk starts at the second argument and goes up the supply, counting the start itself.
    // Board 50 is fed by circuit 31 in group 3 on the main board, so it reaches 0; nothing feeds
    // the main board, so the way back fails.
    EXPECT_TRUE(board_on_chain(groups, 50, 50));
    EXPECT_TRUE(board_on_chain(groups, 50, 0));
    EXPECT_FALSE(board_on_chain(groups, 0, 50));
    EXPECT_FALSE(board_on_chain(groups, 60, 0));  // not fed: the walk ends there
    EXPECT_FALSE(board_on_chain({}, 50, 0));
    const std::uint64_t fed[] = {50};
    // Asks whether a board from the list lies on the way up from the last argument: board 50 is
    // its own start, while the walk from 0 does not meet it.
    EXPECT_TRUE(fed_board_on_chain(fed, groups, 50));
    EXPECT_FALSE(fed_board_on_chain(fed, groups, 0));
    // The answer is an index, not an id: group 3 is the last one behind group 2 and sits at index
    // 2.
    EXPECT_EQ(last_in_subtree(groups, 2), std::optional<std::size_t>(2));
    EXPECT_EQ(last_in_subtree(groups, 999), std::nullopt);
}

}  // namespace
}  // namespace vd
