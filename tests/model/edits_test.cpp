/*
 * Checks the edits that change a project as a whole: choosing or making a circuit for a new point,
 * moving points, linking switches and buttons to what they drive, scaling symbols and repairing
 * links. Items refer to each other by id, so the tests build small projects with fixed ids and
 * follow those ids after the edit. Most edits return a count or an id, and unknown ids lead to no
 * change instead of an error. Repeating an edit is tested where it matters, as with switch links
 * and scaling.
 */
#include "model/edits.h"

#include <gtest/gtest.h>

#include "model/defaults.h"
#include "model/lookup.h"
#include "model/model_fixtures.h"

namespace vd {
namespace {

using test::group;
using test::kring;
using test::point;
using Kind = KringChoice::Kind;

// Ids run on from the first one, so callers must leave room between ranges: 10 with 3 sockets uses
// 10 to 12.
std::vector<Point> sockets(std::uint64_t first, std::size_t n) {
    std::vector<Point> pts;
    for (std::size_t i = 0; i < n; ++i) pts.push_back(point(first + i, PointKind::Contactdoos));
    return pts;
}

// With lighting circuit 2 selected, a socket has to go elsewhere. Circuit 4 has three sockets, 5
// has two and 6 is full with eight, so the last one that still has room is 5.
TEST(CircuitForKind, SocketGoesToMostRecentSocketCircuitWithRoom) {
    const std::vector<Rcd> groups = {group(1, {kring(2, {point(3, PointKind::Lichtpunt)}), kring(4, sockets(10, 3)),
                                               kring(5, sockets(20, 2)), kring(6, sockets(30, 8))})};
    EXPECT_EQ(circuit_class_for_kind(groups, 2u, PointKind::Contactdoos), (KringChoice{Kind::Existing, 5}));
    // The full socket circuit itself keeps a further socket.
    EXPECT_EQ(circuit_class_for_kind(groups, 6u, PointKind::Contactdoos).kind, Kind::Keep);
    // A lamp with the lighting circuit selected stays.
    EXPECT_EQ(circuit_class_for_kind(groups, 2u, PointKind::Lichtpunt).kind, Kind::Keep);

    // With only a lighting circuit present there is nowhere to put a socket, so a new circuit is
    // asked for.
    const std::vector<Rcd> lonely = {group(1, {kring(2, {point(3, PointKind::Lichtpunt)})})};
    EXPECT_EQ(circuit_class_for_kind(lonely, 2u, PointKind::Contactdoos).kind, Kind::NewKring);
}

// An oven circuit accepts another oven but no washing machine, which needs a circuit of its own.
// Circuit 4 already mixes sockets and lighting, so it has no single class to protect and keeps
// whatever is added.
TEST(CircuitForKind, DedicatedAppliancesAndMixedCircuits) {
    const std::vector<Rcd> groups = {group(1, {kring(2, {point(3, PointKind::Oven, 3000)}),
                                               kring(4, {point(5, PointKind::Contactdoos), point(6, PointKind::Lichtpunt)})})};
    EXPECT_EQ(circuit_class_for_kind(groups, 2u, PointKind::Oven).kind, Kind::Keep);
    EXPECT_EQ(circuit_class_for_kind(groups, 2u, PointKind::Wasmachine).kind, Kind::NewKring);
    for (const PointKind k : {PointKind::Oven, PointKind::Contactdoos, PointKind::Spot}) {
        EXPECT_EQ(circuit_class_for_kind(groups, 4u, k).kind, Kind::Keep);
    }
    // No class, no circuit, or an empty one: keep.
    EXPECT_EQ(circuit_class_for_kind(groups, 2u, PointKind::Koelkast).kind, Kind::Keep);
    // Having no selection, or one that no longer exists, leads to Keep, so the caller must not
    // take Keep as proof that a circuit exists.
    EXPECT_EQ(circuit_class_for_kind(groups, std::nullopt, PointKind::Oven).kind, Kind::Keep);
    EXPECT_EQ(circuit_class_for_kind(groups, 99u, PointKind::Oven).kind, Kind::Keep);
}

// The group is made before its circuit, so they get ids 1 and 2, and the returned id is that of
// the circuit. The name passed in is for a group that has to be made; the circuit is named after
// its kind.
TEST(EnsureKring, EmptyProjectGetsAGroupAndACircuit) {
    Project p = new_project();
    const std::uint64_t id = ensure_kring_for_kind(p, PointKind::Lichtpunt, "Hoofddifferentieel");
    ASSERT_EQ(p.rcds.size(), 1u);
    EXPECT_EQ(p.rcds[0].name, "Hoofddifferentieel");
    EXPECT_EQ(p.rcds[0].ma, 0u);
    EXPECT_EQ(p.rcds[0].amps, 40u);
    EXPECT_EQ(p.rcds[0].id, 1u);
    EXPECT_EQ(id, 2u);
    const Kring& k = p.rcds[0].kringen.at(0);
    EXPECT_EQ(k.name, "Verlichting");
    EXPECT_EQ(k.prot.amps, 16u);
    EXPECT_EQ(k.cable.section, 1.5f);
    EXPECT_EQ(k.letter, "");  // its automatic A is unique

    // A group exists now, so "x" is not needed. The lighting circuit does not suit a socket, nor
    // the socket circuit an oven, so each call adds a circuit.
    const std::uint64_t s = ensure_kring_for_kind(p, PointKind::Contactdoos, "x");
    EXPECT_EQ(find_kring(p.rcds, s)->name, "Contactdozen");
    const std::uint64_t o = ensure_kring_for_kind(p, PointKind::Oven, "x");
    EXPECT_EQ(find_kring(p.rcds, o)->name, "Oven");
}

// A washing machine goes into the last of the 30 mA groups, here index 2, even though a 300 mA
// group follows it.
TEST(EnsureKring, WashingMachineGoesBehindThe30mAGroups) {
    Project p = test::project_with({group(1, {}, 300), group(2, {}, 30), group(3, {}, 30), group(4, {}, 300)});
    const std::uint64_t id = ensure_kring_for_kind(p, PointKind::Wasmachine, "x");
    EXPECT_EQ(p.rcds[2].kringen.at(0).id, id);

    // Without any 30 mA group the last group is used, rather than a new one being made.
    Project q = test::project_with({group(1, {}, 300), group(2, {}, 0), group(3, {}, 300)});
    ensure_kring_for_kind(q, PointKind::Wasmachine, "x");
    EXPECT_EQ(q.rcds[2].kringen.size(), 1u);
}

// Points are added behind those already there, in the order of the given ids and not of their old
// places. From 13, 11, 12 and 99 the loose 13 and then 11 move. 12 is already in the target and 99
// does not exist, so the count is 2 and the order becomes 12, 13, 11.
TEST(MovePoints, MovesInOrderAndAppliesTheMixedRule) {
    Project p = test::project_with({group(1, {kring(2, {point(10, PointKind::Contactdoos), point(11, PointKind::Lichtpunt)}, 20, 1.5f),
                                              kring(3, {point(12, PointKind::Contactdoos)}, 20, 1.5f)})});
    p.loose.push_back(point(13, PointKind::Lichtpunt));
    const std::vector<std::uint64_t> ids = {13, 11, 12, 99};
    EXPECT_EQ(move_points_to_kring(p, ids, 3), 2u);
    const Kring& t = p.rcds[0].kringen[1];
    ASSERT_EQ(t.points.size(), 3u);
    EXPECT_EQ(t.points[1].id, 13u);
    EXPECT_EQ(t.points[2].id, 11u);
    EXPECT_TRUE(p.loose.empty());
    // The target now holds both sockets and lights. The mixed rule lowers the breaker from 20 to
    // 16 A and raises the section from 1.5 to 2.5.
    EXPECT_EQ(t.prot.amps, 16u);
    EXPECT_EQ(t.cable.section, 2.5f);

    // Moving a circuit's points into itself moves nothing but still applies
    // the mixed rule.
    p.rcds[0].kringen[1].prot.amps = 20;
    const std::vector<std::uint64_t> own = {12, 13};
    EXPECT_EQ(move_points_to_kring(p, own, 3), 0u);
    EXPECT_EQ(p.rcds[0].kringen[1].prot.amps, 16u);
    // An unknown target moves nothing, so the points are not lost from where they are.
    EXPECT_EQ(move_points_to_kring(p, own, 99), 0u);
}

// Free buttons in a circuit are tied to the module and to the lamps of their room. A floor
// separates them only when button and lamp are both placed: the unplaced button 20 gets 30, 31 and
// 32, while 21 on floor 1 skips lamp 30 on floor 0. Room names match without their outer spaces.
TEST(DomoticaLinks, PushButtonsLinkByRoomAndFloor) {
    Point free_button = point(20, PointKind::Drukknop, 0, "Keuken");
    Point placed_button = point(21, PointKind::Drukknop, 0, "Keuken");
    placed_button.place = Place{1, {}, 0, 1};
    Point busy = point(22, PointKind::Drukknop, 0, "Keuken");
    busy.drives = {30};
    Point lamp_floor0 = point(30, PointKind::Lichtpunt, 0, "Keuken");
    lamp_floor0.place = Place{0, {}, 0, 1};
    Point lamp_unplaced = point(31, PointKind::Spot, 0, " Keuken ");
    Point lamp_floor1 = point(32, PointKind::Lichtpunt, 0, "Keuken");
    lamp_floor1.place = Place{1, {}, 0, 1};
    Project p = test::project_with({group(1, {kring(2, {free_button, placed_button, busy, lamp_floor0, lamp_unplaced,
                                                         lamp_floor1, point(40, PointKind::Domotica)})})});
    p.loose.push_back(point(23, PointKind::Drukknop, 0, "Keuken"));

    EXPECT_EQ(domotica_links(p, 40), 2u);
    const auto& pts = p.rcds[0].kringen[0].points;
    EXPECT_EQ(pts[0].domo, 40u);
    EXPECT_EQ(pts[0].drives, (std::vector<std::uint64_t>{30, 31, 32}));
    EXPECT_EQ(pts[1].drives, (std::vector<std::uint64_t>{31, 32}));
    // A button that already drives something keeps its choice and is not counted, which is why the
    // result above is 2. Lamp 30 may still be driven by button 20 as well.
    EXPECT_EQ(pts[2].drives, (std::vector<std::uint64_t>{30}));
    EXPECT_FALSE(p.loose[0].domo.has_value());
    // Point 30 is a lamp and not a module, so nothing is linked.
    EXPECT_EQ(domotica_links(p, 30), 0u);
}

// Links stay within a room. In "Bad" the two-pole switch takes the fan and leaves the lamp to the
// ordinary switch; in "Hal" there is no appliance, so the two-pole switch takes the lamp.
TEST(LinkSwitches, TwoPoleSwitchPrefersAppliances) {
    Kring k = kring(2, {point(10, PointKind::Schakelaar2p, 0, "Bad"), point(11, PointKind::Lichtpunt, 0, "Bad"),
                        point(12, PointKind::Ventilator, 60, "Bad"), point(13, PointKind::Schakelaar2p, 0, "Hal"),
                        point(14, PointKind::Lichtpunt, 0, "Hal"), point(15, PointKind::Schakelaar, 0, "Bad")});
    std::vector<Rcd> groups = {group(1, {k})};
    EXPECT_EQ(link_kring_switches(groups, 2), 3u);
    const auto& pts = groups[0].kringen[0].points;
    EXPECT_EQ(pts[0].drives, (std::vector<std::uint64_t>{12}));
    EXPECT_EQ(pts[3].drives, (std::vector<std::uint64_t>{14}));
    EXPECT_EQ(pts[5].drives, (std::vector<std::uint64_t>{11}));
    // Every switch now drives something, so a second run adds nothing and existing links are not
    // doubled.
    EXPECT_EQ(link_kring_switches(groups, 2), 0u);
    EXPECT_EQ(link_kring_switches(groups, 9), 0u);
}

TEST(ScaleSymbolSizes, ReversibleWithinLimits) {
    Project p = test::project_with({group(1, {kring(2, {point(3, PointKind::Lichtpunt)})})});
    p.rcds[0].kringen[0].points[0].place = Place{0, {}, 0, 2.0f};
    Floor f;
    f.marks.push_back(Mark{1, {}, {}, 0, "", 5.0f});
    p.plan.floors.push_back(f);
    p.plan.abs_sizes = false;
    p.plan.sym_size = 1.5f;
    scale_symbol_sizes(p, 1.1f);
    EXPECT_TRUE(p.plan.abs_sizes);
    EXPECT_NEAR(p.rcds[0].kringen[0].points[0].place->size, 2.0f * 1.5f * 1.1f, 1e-5f);
    EXPECT_NEAR(p.plan.floors[0].marks[0].size, 3.0f * 1.5f * 1.1f, 1e-5f);
    // One more step up and two down undo all scaling. The point returns to 3, its size after the
    // change to absolute sizes, and not to the stored 2.
    scale_symbol_sizes(p, 1.1f);
    scale_symbol_sizes(p, 1 / 1.1f);
    scale_symbol_sizes(p, 1 / 1.1f);
    EXPECT_NEAR(p.rcds[0].kringen[0].points[0].place->size, 3.0f, 1e-4f);
    EXPECT_NEAR(p.plan.sym_size, 1.5f, 1e-5f);
    // Twenty steps multiply by about 6.7, so both limits are reached. They apply separately:
    // sym_size stops at 2.5 and the point at 7.5, not at twice sym_size as their earlier ratio
    // would give.
    for (int i = 0; i < 20; ++i) scale_symbol_sizes(p, 1.1f);
    EXPECT_EQ(p.plan.sym_size, 2.5f);
    EXPECT_EQ(p.rcds[0].kringen[0].points[0].place->size, 7.5f);
    // A factor of NaN or zero could never be scaled back, so it has to leave the whole project as
    // it was.
    const Project before = p;
    scale_symbol_sizes(p, std::numeric_limits<float>::quiet_NaN());
    scale_symbol_sizes(p, 0.0f);
    EXPECT_EQ(p, before);
}

// Each group carries a different broken link. Group 3 is its own parent, 5 has a parent on another
// board, 6 names board 77 that does not exist, and the feeder points at a missing board 88. Group
// 4 has a valid parent id but no differential, meter or breaker, and loses its parent too.
TEST(RepairLinks, BoardsParentsAndOrder) {
    Rcd sub = group(1, {}, 30, 50);
    Rcd main_a = group(2, {}, 30);
    Rcd self = group(3, {}, 30);
    self.parent = 3;
    Rcd plain = group(4, {}, 0);
    plain.parent = 2;
    Rcd other_board = group(5, {}, 30);
    other_board.parent = 1;
    Rcd lost = group(6, {}, 30, 77);
    Kring feeder = kring(7);
    feeder.feeds = 88;
    main_a.kringen.push_back(feeder);
    Project p = test::project_with({sub, main_a, self, plain, other_board, lost});
    p.boards.push_back(SubBoard{50, "Garage", ""});
    p.supply.amps = 25;
    // The counter is set below ids already in use, which would let a new item take the id of an
    // existing one. The repair has to lift it above the highest, here 7.
    p.next_id = 3;

    repair_project_links(p);
    EXPECT_EQ(p.supply.main_prot.amps, 25u);
    std::vector<std::uint64_t> order;
    for (const Rcd& g : p.rcds) order.push_back(g.id);
    // Groups of the main board come first in their old order, including 6, which falls back to
    // board 0. Group 1 on board 50 follows them.
    EXPECT_EQ(order, (std::vector<std::uint64_t>{2, 3, 4, 5, 6, 1}));
    for (const Rcd& g : p.rcds) EXPECT_FALSE(g.parent.has_value()) << g.id;
    EXPECT_EQ(find_rcd(p.rcds, 6)->board, 0u);
    EXPECT_FALSE(find_kring(p.rcds, 7)->feeds.has_value());
    EXPECT_GT(p.next_id, 7u);
}

// In a circle of two only the first group loses its parent, so the other link survives and 1
// becomes the head of 2.
TEST(RepairLinks, MutualParentsKeepOneLinkAndChildrenFollowParents) {
    Rcd a = group(1, {}, 30);
    a.parent = 2;
    Rcd b = group(2, {}, 30);
    b.parent = 1;
    Rcd child = group(3, {}, 0);
    // The meter gives this group a head of its own. It can therefore keep its parent although its
    // sensitivity is 0, unlike group 4 in the previous test.
    child.meter = true;
    child.parent = 4;
    Rcd head = group(4, {}, 30);
    Project p = test::project_with({a, b, child, head});
    repair_project_links(p);
    EXPECT_FALSE(find_rcd(p.rcds, 1)->parent.has_value());
    EXPECT_EQ(find_rcd(p.rcds, 2)->parent, 1u);
    EXPECT_EQ(find_rcd(p.rcds, 3)->parent, 4u);
    std::vector<std::uint64_t> order;
    for (const Rcd& g : p.rcds) order.push_back(g.id);
    // A parent must come before its children, so 3 moves behind 4. Group 2 already follows its
    // parent 1 and stays in place.
    EXPECT_EQ(order, (std::vector<std::uint64_t>{1, 2, 4, 3}));
}

}  // namespace
}  // namespace vd
