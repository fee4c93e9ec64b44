/*
 * Builds small projects of groups, circuits and sub-boards and checks what protects or loads them.
 * The walks under test go from a group up through its parent, or from a sub-board to the circuit
 * that feeds it and on to that circuit's group. Such links are plain ids, so they can form loops,
 * and several tests make sure that a walk ends and counts nothing twice. A board id of 0 stands
 * for the main board, where the supply's own protection takes over.
 */
#include "model/protection.h"

#include <gtest/gtest.h>

#include "model/model_fixtures.h"

namespace vd {
namespace {

using test::group;
using test::kring;
using test::load_kring;
using test::project_with;

// A circuit protected by its own RCBO of the given sensitivity in mA; the rest comes from the
// kring() fixture.
Kring rcbo(std::uint64_t id, std::uint32_t ma) {
    Kring k = kring(id);
    k.prot.kind = ProtectionKind::Rcbo;
    k.prot.ma = ma;
    return k;
}

// The circuit's mA and kind are passed as arguments and not looked up, so the group can stay
// empty. The mA counts only with the kind Rcbo: 30 with an Automaat gives false.
TEST(Has30mA, OwnRcbo) {
    const std::vector<Rcd> groups = {group(1, {}, 0)};
    EXPECT_TRUE(kring_has_30ma(groups, 1, 0, 30, ProtectionKind::Rcbo));
    EXPECT_FALSE(kring_has_30ma(groups, 1, 0, 300, ProtectionKind::Rcbo));
    EXPECT_FALSE(kring_has_30ma(groups, 1, 0, 0, ProtectionKind::Rcbo));
    EXPECT_FALSE(kring_has_30ma(groups, 1, 0, 30, ProtectionKind::Automaat));
}

// kring_has_30ma() sees only the groups and so cannot know the main RCD, even one of 30 mA.
// protecting_rcd() gets the whole project and does report it.
TEST(Has30mA, PlainGroupBehindMainRcdIsNot) {
    Project p = project_with({group(1, {kring(2)}, 0)});
    p.supply.main_rcd_ma = 30;
    EXPECT_FALSE(kring_has_30ma(p.rcds, 1, 0, 0, ProtectionKind::Automaat));
    const ProtectingRcd r = protecting_rcd(p, p.rcds[0], p.rcds[0].kringen[0]);
    EXPECT_EQ(r, (ProtectingRcd{30, RcdType::A, false}));
}

// The way up is circuit 4, group 3 on board 50, feeding circuit 2, and then group 1, whose 30 mA
// protects all of it.
TEST(Has30mA, SubBoardBehind30mAGroup) {
    Kring feeder = kring(2);
    feeder.feeds = 50;
    Project p = project_with({group(1, {feeder}, 30), group(3, {kring(4)}, 0, 50)});
    p.boards.push_back(SubBoard{50, "Garage", ""});
    EXPECT_TRUE(kring_has_30ma(p.rcds, 3, 50, 0, ProtectionKind::Automaat));
    const ProtectingRcd r = protecting_rcd(p, p.rcds[1], p.rcds[1].kringen[0]);
    EXPECT_EQ(r, (ProtectingRcd{30, RcdType::A, false}));
}

// Here neither group has an RCD, so the answer can only come from the RCBO of the feeding circuit.
TEST(Has30mA, FeedingRcboCounts) {
    Kring feeder = rcbo(2, 30);
    feeder.feeds = 50;
    Project p = project_with({group(1, {feeder}, 0), group(3, {kring(4)}, 0, 50)});
    EXPECT_TRUE(kring_has_30ma(p.rcds, 3, 50, 0, ProtectionKind::Automaat));
}

TEST(ProtectingRcd, DedicatedOnlyForALoneCircuit) {
    Project p = project_with({group(1, {kring(2)}, 30)});
    EXPECT_TRUE(protecting_rcd(p, p.rcds[0], p.rcds[0].kringen[0]).dedicated);
    p.rcds[0].kringen.push_back(kring(3));
    EXPECT_FALSE(protecting_rcd(p, p.rcds[0], p.rcds[0].kringen[0]).dedicated);
    p.rcds[0].kringen.pop_back();
    // A nested group ends the dedication even without circuits of its own; being a child of group
    // 1 is enough.
    Rcd nested = group(5, {}, 0);
    nested.meter = true;
    nested.parent = 1;
    p.rcds.push_back(nested);
    EXPECT_FALSE(protecting_rcd(p, p.rcds[0], p.rcds[0].kringen[0]).dedicated);
    // The circuit's own RCBO serves just that circuit, so it is dedicated whatever else the group
    // holds.
    EXPECT_TRUE(protecting_rcd(p, p.rcds[0], rcbo(9, 30)).dedicated);
}

// Groups 1 and 2 name each other as parent. The single phase entry shows that circuit 3 is
// collected once, although the walk could come back to group 1.
TEST(Walks, ParentCycleEnds) {
    Rcd a = group(1, {kring(3)}, 0);
    a.meter = true;
    a.parent = 2;
    Rcd b = group(2, {}, 0);
    b.meter = true;
    b.parent = 1;
    Project p = project_with({a, b});
    EXPECT_FALSE(kring_has_30ma(p.rcds, 1, 0, 0, ProtectionKind::Automaat));
    EXPECT_EQ(protecting_rcd(p, p.rcds[0], p.rcds[0].kringen[0]).ma, 300u);
    EXPECT_EQ(rcd_group_phases(p.rcds, 1).size(), 1u);
}

// Board 50 is fed from board 60 and the other way round, so no walk arrives at the main board.
TEST(Walks, FeedLoopEnds) {
    Kring k1 = kring(11);
    k1.feeds = 60;
    Kring k2 = kring(12);
    k2.feeds = 50;
    Project p = project_with({group(1, {k1}, 0, 50), group(2, {k2}, 0, 60)});
    // Without protection on the feeding circuits, the search for a breaker has no early end and
    // has to go round the loop.
    p.rcds[0].kringen[0].prot.kind = ProtectionKind::Geen;
    p.rcds[1].kringen[0].prot.kind = ProtectionKind::Geen;
    EXPECT_FALSE(kring_has_30ma(p.rcds, 1, 50, 0, ProtectionKind::Automaat));
    // 0 means no RCD: the main one does not apply, since the loop has no link to the supply.
    EXPECT_EQ(protecting_rcd(p, p.rcds[0], p.rcds[0].kringen[0]).ma, 0u);
    EXPECT_FALSE(board_feed_breaker(p, 50).has_value());
}

TEST(BoardFeedBreaker, Cases) {
    Project p = project_with({});
    p.supply.amps = 40;
    // Differs from the 40 A of the supply, so the result shows which of the two was taken.
    p.supply.main_prot.amps = 25;
    EXPECT_EQ(board_feed_breaker(p, 0), 25u);

    Kring feeder = kring(2);
    // With no breaker on the feeding circuit, the group's breaker of 40 A is the next one
    // upstream. Once the circuit gets its own 32 A, that one is nearer and wins.
    feeder.prot.kind = ProtectionKind::Geen;
    feeder.feeds = 50;
    Rcd rem = group(1, {feeder}, 0);
    rem.breaker = true;
    rem.amps = 40;
    p.rcds = {rem};
    EXPECT_EQ(board_feed_breaker(p, 50), 40u);
    p.rcds[0].kringen[0].prot.kind = ProtectionKind::Automaat;
    p.rcds[0].kringen[0].prot.amps = 32;
    EXPECT_EQ(board_feed_breaker(p, 50), 32u);
    EXPECT_FALSE(board_feed_breaker(p, 77).has_value());
}

TEST(BoardLoad, SumsSubBoardsWithoutFactor) {
    Kring feeder = load_kring(2, 1000.0f);
    feeder.feeds = 50;
    // Board 0 carries 1000 + 500 of its own plus 2000 from board 50, together 3500.
    Project p = project_with({group(1, {feeder, load_kring(3, 500.0f)}), group(4, {load_kring(5, 2000.0f)}, 30, 50)});
    EXPECT_NEAR(board_load(p, 0), 3500.0f, 1e-3f);
    EXPECT_NEAR(board_load(p, 50), 2000.0f, 1e-3f);
    EXPECT_NEAR(kring_feed_extra_w(p, p.rcds[0].kringen[0]), 1000.0f, 1e-3f);
    EXPECT_EQ(kring_feed_extra_w(p, p.rcds[0].kringen[1]), 0.0f);
}

// A feed loop (board 50 fed from board 60 and the other way round) or two
// circuits feeding one board must neither repeat the walk nor count a
// board's load twice.
TEST(BoardLoad, FeedLoopAndDoubleFeedCountOnce) {
    Kring to60 = load_kring(2, 100.0f);
    to60.feeds = 60;
    Kring to50 = load_kring(3, 1000.0f);
    to50.feeds = 50;
    Project loop = project_with({group(1, {to60}, 30, 50), group(4, {to50}, 30, 60)});
    EXPECT_NEAR(board_load(loop, 50), 1100.0f, 1e-3f);
    EXPECT_NEAR(board_load(loop, 60), 1100.0f, 1e-3f);

    Kring a = load_kring(5, 10.0f);
    a.feeds = 70;
    Kring b = load_kring(6, 20.0f);
    b.feeds = 70;
    // Both a and b feed board 70, yet its 3000 counts once: 10 + 20 + 3000 = 3030.
    Project twice = project_with({group(1, {a, b}), group(7, {load_kring(8, 3000.0f)}, 30, 70)});
    EXPECT_NEAR(board_load(twice, 0), 3030.0f, 1e-3f);
}

TEST(BoardLoad, DeepChainStops) {
    // 40 boards each fed from the previous: the walk stops at depth 16.
    std::vector<Rcd> groups;
    for (std::uint64_t b = 0; b < 40; ++b) {
        Kring k = load_kring(1000 + b, 1.0f);
        // Group b sits on board 100 + b, or on board 0 for b = 0, and feeds board 101 + b, which
        // makes one unbranched chain.
        k.feeds = 101 + b;
        groups.push_back(group(2000 + b, {k}, 30, b == 0 ? 0 : 100 + b));
    }
    Project p = project_with(groups);
    // One watt per board: board 0 plus the 16 levels below it give 17, not 40.
    EXPECT_NEAR(board_load(p, 0), 17.0f, 1e-3f);
}

// Two poles on a 3x400 net can carry one phase only, so circuits on P1 and P2 rule them out. With
// both on P2 they are allowed, and that is then the phase of the group.
TEST(Poles, ReducedAndAllowed) {
    Rcd g = group(1, {kring(2), kring(3)}, 30);
    g.poles = 2;
    Project p = project_with({g}, NetKind::N3x400);
    p.rcds[0].kringen[0].phase = Phase::P1;
    p.rcds[0].kringen[1].phase = Phase::P2;
    EXPECT_TRUE(rcd_reduced_poles(NetKind::N3x400, p.rcds[0]));
    EXPECT_FALSE(rcd_reduced_poles(NetKind::N2x230, p.rcds[0]));
    EXPECT_FALSE(rcd_poles_allowed(p, 1, false, 2));
    EXPECT_TRUE(rcd_poles_allowed(p, 1, false, 4));
    EXPECT_FALSE(rcd_poles_allowed(p, 1, false, 3));
    p.rcds[0].kringen[0].phase = Phase::P2;
    EXPECT_TRUE(rcd_poles_allowed(p, 1, false, 2));
    EXPECT_EQ(rcd_group_phase(p, p.rcds[0]), Phase::P2);

    Rcd meter = group(5, {}, 0);
    meter.meter = true;
    meter.poles = 2;
    EXPECT_FALSE(rcd_reduced_poles(NetKind::N3x400, meter));
    EXPECT_FALSE(rcd_group_phase(p, meter).has_value());
}

// The poles of group 1 limit group 2 below it, so the phase is decided for both together. A
// three-phase circuit names no single phase, and the result is then P1.
TEST(Poles, GroupPhaseTakesTopmostReducedHead) {
    Rcd top = group(1, {}, 30);
    top.poles = 2;
    Rcd below = group(2, {kring(3)}, 0);
    below.meter = true;
    below.parent = 1;
    below.kringen[0].phase = Phase::P3;
    Project p = project_with({top, below}, NetKind::N3x400);
    EXPECT_EQ(rcd_group_phase(p, p.rcds[1]), Phase::P3);
    p.rcds[1].kringen[0].phase = Phase::Drie;
    EXPECT_EQ(rcd_group_phase(p, p.rcds[1]), Phase::P1);
}

}  // namespace
}  // namespace vd
