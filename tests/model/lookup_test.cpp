/*
 * Checks the searches that lead from an id to a point, a circuit, a group or a board name, and the
 * list of room names drawn from a whole project. The tests build small trees or lists in memory,
 * and a miss shows as a null pointer, an empty optional or "?", depending on the search.
 */
#include "model/lookup.h"

#include <gtest/gtest.h>

#include "model/model_fixtures.h"

namespace vd {
namespace {

using test::group;
using test::kring;
using test::point;

TEST(Lookup, PointInCircuitWinsOverLoose) {
    Project p = test::project_with({group(1, {kring(2, {point(3, PointKind::Lichtpunt)})})});
    // Id 3 now stands both in the circuit and among the loose points; the differing kinds show
    // which of the two was found.
    p.loose.push_back(point(3, PointKind::Bel));
    p.loose.push_back(point(4, PointKind::Bel));
    ASSERT_NE(find_point(p, 3), nullptr);
    EXPECT_EQ(find_point(p, 3)->kind, PointKind::Lichtpunt);
    EXPECT_EQ(find_point(p, 4)->kind, PointKind::Bel);
    EXPECT_EQ(find_point(p, 5), nullptr);
    find_point_mut(p, 3)->note = "x";
    EXPECT_EQ(p.rcds[0].kringen[0].points[0].note, "x");
    EXPECT_NE(find_kring(p.rcds, 2), nullptr);
    EXPECT_EQ(find_kring(p.rcds, 3), nullptr);
}

TEST(Lookup, HoldingElements) {
    Project p = test::project_with({group(1, {kring(2, {point(3, PointKind::Lichtpunt)})})});
    p.loose.push_back(point(4, PointKind::Bel));
    // Asked for an element of the wanted kind itself, the search hands the id straight back. No
    // group 99 exists, so an answer does not prove that the element is there.
    EXPECT_EQ(rcd_of_element(p.rcds, SelectionKind::Rcd, 99), 99u);
    EXPECT_EQ(rcd_of_element(p.rcds, SelectionKind::Kring, 2), 1u);
    EXPECT_EQ(rcd_of_element(p.rcds, SelectionKind::Point, 3), 1u);
    EXPECT_FALSE(rcd_of_element(p.rcds, SelectionKind::Point, 4));
    EXPECT_FALSE(rcd_of_element(p.rcds, SelectionKind::SubBoard, 1));
    EXPECT_EQ(kring_of_element(p.rcds, SelectionKind::Kring, 77), 77u);
    EXPECT_EQ(kring_of_element(p.rcds, SelectionKind::Point, 3), 2u);
    EXPECT_FALSE(kring_of_element(p.rcds, SelectionKind::Rcd, 1));
}

TEST(Lookup, BoardName) {
    const std::vector<SubBoard> boards = {{5, "Garage", "Garage"}};
    EXPECT_EQ(board_name(boards, 5), "Garage");
    EXPECT_EQ(board_name(boards, 0), "?");
    EXPECT_EQ(board_name(boards, 6), "?");
}

TEST(Lookup, RoomNamesSortedDistinctTrimmed) {
    // Trimming makes the first two names one, while case keeps "keuken" apart and sorts it after
    // the capitals. Blank names and the loose point's "Zolder" do not appear.
    Project p = test::project_with({group(1, {kring(2, {point(3, PointKind::Lichtpunt, 0, "Keuken"),
                                                         point(4, PointKind::Lichtpunt, 0, "  Keuken \t"),
                                                         point(5, PointKind::Lichtpunt, 0, "keuken"),
                                                         point(6, PointKind::Lichtpunt, 0, "")})})});
    p.loose.push_back(point(7, PointKind::Bel, 0, "Zolder"));
    Floor f;
    f.rooms.push_back(Room{1, "Bureau", {}});
    f.rooms.push_back(Room{2, " ", {}});
    p.plan.floors.push_back(f);
    EXPECT_EQ(room_names(p), (std::vector<std::string>{"Bureau", "Keuken", "keuken"}));
}

}  // namespace
}  // namespace vd
