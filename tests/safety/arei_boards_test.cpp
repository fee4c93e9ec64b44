// Sub-board feeds, phase balance and the connection load.
#include <gtest/gtest.h>

#include "kringen/phases.h"
#include "safety/arei.h"
#include "safety_fixtures.h"

namespace vd {
namespace {

using namespace vd::test;

// Checks how arei_check judges sub-boards and the supply. A sub-board gets its power from a
// circuit whose feeds field holds the board's id, while a group stands on a board through its own
// board field. The tests set these two links by hand to leave boards unfed, fed twice or fed in a
// ring. The last test loads one phase and varies the supply around that load.
Kring feeder(std::uint64_t id, std::uint64_t board) {
    Kring k = make_kring(id, 20, 6.0f);
    k.feeds = board;
    return k;
}

TEST(AreiBoards, UnfedEmptyAndDoublyFedBoards) {
    Project p = quiet_project();
    p.boards = {{7, "Garage", ""}, {8, "Atelier", ""}};
    Rcd g = make_group(1, "Diff", 30, 40);
    g.kringen = {feeder(2, 8), feeder(3, 8)};
    p.rcds.push_back(g);
    const auto f = arei_check(p);
    const auto unfed = first_with_key(f, "arei.bord_niet_gevoed");
    ASSERT_TRUE(unfed);
    EXPECT_EQ(unfed->target, FindingTarget::Board);
    EXPECT_EQ(unfed->target_id, 7u);
    // Both boards count as empty because no group stands on 7 or 8. The two circuits feeding
    // Atelier do not fill it.
    EXPECT_EQ(with_key(f, "arei.bord_leeg").size(), 2u);
    const auto twice = first_with_key(f, "arei.bord_meer_voedingen");
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->args, (Args{"Atelier", "2"}));
}

TEST(AreiBoards, FeedLoop) {
    Project p = quiet_project();
    p.boards = {{7, "Een", ""}, {8, "Twee", ""}};
    Rcd on7 = make_group(1, "G1", 0, 0);
    on7.board = 7;
    on7.kringen = {feeder(2, 8)};
    Rcd on8 = make_group(3, "G2", 0, 0);
    on8.board = 8;
    on8.kringen = {feeder(4, 7)};
    p.rcds = {on7, on8};
    // Circuit 2 leads from board 7 to 8 and circuit 4 leads from 8 back to 7. One closed ring
    // gives two findings.
    EXPECT_EQ(with_key(arei_check(p), "arei.bord_lus").size(), 2u);
    // Fed from the main board instead: no loop.
    p.rcds[1].board = 0;
    EXPECT_TRUE(with_key(arei_check(p), "arei.bord_lus").empty());
}

TEST(AreiBoards, PhaseBalanceAndConnectionLoadFollowThePhaseLoads) {
    Project p = quiet_project();
    p.supply.net = NetKind::N3x400;
    p.supply.simultaneity = 0.9f;
    Rcd g = make_group(1, "Diff", 30, 63);
    Kring big = make_kring(2, 40, 10.0f);
    Point heater = make_point(3, PointKind::Toestel);
    heater.power_w = 4600.0f;  // 20 A on L1
    big.points = {heater};
    g.kringen = {big};
    p.rcds.push_back(g);
    const PhaseLoads loads = phase_loads(p);
    // Makes sure the heater really lands on L1, otherwise the imbalance expected below would have
    // no cause.
    ASSERT_GT(loads[0], 5.0f);
    const auto f = arei_check(p);
    auto x = first_with_key(f, "arei.fasen_ongelijk");
    ASSERT_TRUE(x);
    EXPECT_TRUE(x->args[0].starts_with("L1 ")) << x->args[0];
    EXPECT_NE(x->args[0].find(", L3 "), std::string::npos);
    p.supply.net = NetKind::N2x230;
    EXPECT_FALSE(has_key(arei_check(p), "arei.fasen_ongelijk"));

    // Even 0.9 of the heater's 20 A is 18 A, well above a 10 A connection.
    p.supply.amps = 10;
    p.supply.main_prot.amps = 10;
    EXPECT_TRUE(has_key(arei_check(p), "arei.belasting_aansluiting"));
}

}  // namespace
}  // namespace vd
