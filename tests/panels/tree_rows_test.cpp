/*
 * Checks the rows that tree_rows builds from a project. The structure tests turn each row into one
 * string with line and lines and compare those, while the focus and colour tests read the row
 * fields directly. Rows come in walk order: supply, main board, an optional main RCD, the groups
 * with their circuits, then the sub-boards. The tests use fixed row indexes, which shift when a
 * row such as the main RCD is added or left out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model_fixtures.h"
#include "panels/tree_rows.h"

namespace vd {
namespace {

using test::group;
using test::kring;
using test::point;

// One row as "tag:id level badge colour | title | right", compact enough to
// compare whole trees in a table.
std::string line(const TreeRow& r) {
    // The tag goes in as its number and a selected row ends in a star, so renumbering
    // SelectionKind breaks the expected strings.
    return std::to_string(static_cast<int>(r.tag)) + ":" + std::to_string(r.id) + " " + std::to_string(r.level) +
           " " + r.badge + " " + std::string(row_colour_name(r.colour)) + " | " + r.title + " | " + r.right +
           (r.selected ? " *" : "");
}

std::vector<std::string> lines(const Project& p, Selection sel = {},
                               const std::optional<std::vector<std::uint64_t>>& ticked = std::nullopt,
                               std::span<const AreiFinding> findings = {}) {
    std::vector<std::string> out;
    for (const TreeRow& r : tree_rows(p, sel, ticked, findings)) out.push_back(line(r));
    return out;
}

Rcd plain(std::uint64_t id, std::vector<Kring> kringen, std::uint64_t board = 0) {
    Rcd g = group(id, std::move(kringen), 0, board);
    g.name = "Direct";
    return g;
}

Kring named(Kring k, std::string name) {
    k.name = std::move(name);
    return k;
}

TEST(TreeRows, OrderLevelsAndHiddenGroup) {
    struct Case {
        const char* name;
        std::uint32_t main_rcd;
        std::vector<std::string> want;
    };
    // The main RCD takes level 1 and pushes what hangs below it one deeper: circuit 11 is at level
    // 2 with it and at 1 without. The direct group that opens a board has no row, so its circuits
    // take its level; the later direct group 3 does get one. Letters run on across boards, from A
    // to the D in the garage, and the feeding circuit counts along.
    const Case cases[] = {
        {"with main RCD",
         300,
         {"1:0 0 \xEE\x8B\x9E neutral | Aansluiting 230V | teller 40 A",
          "2:0 0 B neutral | Hoofdbord | 300 mA",
          "2:0 1 300 insensitive | Hoofddifferentieel | 300 mA · type A",
          "4:11 2 A neutral | Licht | 16A/2P",
          "3:2 3 30 sensitive | Differentieel | 30 mA · type A",
          "4:21 4 B sensitive | Kring B | 16A/2P",
          "3:3 2 - neutral | Direct | rechtstreeks",
          "4:31 3 C neutral | Voeding | -> Garage",
          "6:50 0 OB neutral | Garage | via kring C",
          "4:41 1 D neutral | Kring D | 16A/2P"}},
        {"without main RCD",
         0,
         {"1:0 0 \xEE\x8B\x9E neutral | Aansluiting 230V | teller 40 A",
          "2:0 0 B neutral | Hoofdbord | geen hoofddiff.",
          "4:11 1 A neutral | Licht | 16A/2P",
          "3:2 2 30 sensitive | Differentieel | 30 mA · type A",
          "4:21 3 B sensitive | Kring B | 16A/2P",
          "3:3 1 - neutral | Direct | rechtstreeks",
          "4:31 2 C neutral | Voeding | -> Garage",
          "6:50 0 OB neutral | Garage | via kring C",
          "4:41 1 D neutral | Kring D | 16A/2P"}},
    };
    for (const Case& c : cases) {
        Rcd g2 = group(2, {kring(21)});
        g2.parent = 99;  // a missing parent still counts one level
        Project p = test::project_with({plain(1, {named(kring(11), "Licht")}), g2,
                                        plain(3, {named(kring(31), "Voeding")}), plain(4, {kring(41)}, 50)});
        p.rcds[2].kringen[0].feeds = 50;
        p.boards.push_back({50, "Garage", ""});
        p.supply.main_rcd_ma = c.main_rcd;
        EXPECT_EQ(lines(p), c.want) << c.name;
    }
}

// Both listings give the same circuit row with letter A, so the letter belongs to the circuit and
// does not move on with the second walk. No circuit feeds board 50, hence niet gevoed.
TEST(TreeRows, BoardListedTwiceWalksItsGroupsEachTime) {
    Project p = test::project_with({plain(1, {}), plain(4, {kring(41)}, 50)});
    p.boards.push_back({50, "Garage", ""});
    p.boards.push_back({50, "Garage", ""});
    const auto got = lines(p);
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[3], "6:50 0 OB neutral | Garage | niet gevoed");
    EXPECT_EQ(got[4], "4:41 1 A neutral | Kring A | 16A/2P");
    EXPECT_EQ(got[5], "6:50 0 OB neutral | Garage | niet gevoed");
    EXPECT_EQ(got[6], "4:41 1 A neutral | Kring A | 16A/2P");
}

TEST(TreeRows, LettersOfBreakerAndUnprotectedCircuit) {
    Rcd rem = group(5, {kring(51), kring(52)}, 0);
    rem.breaker = true;
    rem.name = "REM";
    Kring spare = kring(53);
    spare.prot.kind = ProtectionKind::Geen;
    // Placed between 51 and 52 to show that an unprotected circuit takes a dash and uses up no
    // letter: the breaker itself is A, then come B, the dash and C.
    rem.kringen.insert(rem.kringen.begin() + 1, spare);
    Rcd meter = group(6, {}, 30);
    meter.meter = true;
    // A meter without sensitivity gets the kWh badge; with 30 mA the badge stays 30 and kWh moves
    // to the text at the right.
    Rcd bare_meter = group(7, {}, 0);
    bare_meter.meter = true;
    Project p = test::project_with({plain(1, {}), rem, meter, bare_meter});
    p.supply.main_rcd_ma = 0;
    const auto got = lines(p);
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[2], "3:5 1 A neutral | REM | automaat 40 A");
    EXPECT_EQ(got[3], "4:51 2 B neutral | Kring B | 16A/2P");
    EXPECT_EQ(got[4], "4:53 2 \xE2\x80\x93 neutral | Kring \xE2\x80\x93 | rechtstreeks");
    EXPECT_EQ(got[5], "4:52 2 C neutral | Kring C | 16A/2P");
    EXPECT_EQ(got[6], "3:6 1 30 sensitive | Differentieel | 30 mA · type A · kWh");
    EXPECT_EQ(got[7], "3:7 1 kWh neutral | Differentieel | kWh-teller");
}

TEST(TreeRows, PointsOnlyUnderTheCircuitInFocus) {
    Point s = point(101, PointKind::Contactdoos, 0.0f, "Keuken");
    s.count = 3;
    Point lamp = point(102, PointKind::Lichtpunt, 0.0f, "Hal");
    lamp.count = 3;
    Point own = point(103, PointKind::Lichtpunt);
    own.number = " X9 ";
    Project p = test::project_with({plain(1, {kring(11, {s, lamp, own}), kring(12, {point(201, PointKind::Lichtpunt)})})});
    p.supply.main_rcd_ma = 0;
    // Supply, main board and two circuits make four rows; the direct group has none, and selecting
    // it opens no points.
    EXPECT_EQ(lines(p).size(), 4u);
    EXPECT_EQ(lines(p, {SelectionKind::Rcd, 1}).size(), 4u);
    for (const Selection sel : {Selection{SelectionKind::Kring, 11}, Selection{SelectionKind::Point, 102}}) {
        const auto rows = tree_rows(p, sel, std::nullopt, {});
        ASSERT_EQ(rows.size(), 7u);
        EXPECT_EQ(rows[3].tag, SelectionKind::Point);
        EXPECT_EQ(rows[3].level, 2);  // under a hidden group's circuit at level 1
        EXPECT_EQ(rows[3].colour, RowColour::Point);
        EXPECT_EQ(rows[3].right, "Keuken");
        EXPECT_NE(rows[3].title.find(" x3"), std::string::npos) << rows[3].title;
        // The count is added for the Contactdoos but not for the Lichtpunt, though both are 3.
        EXPECT_EQ(rows[4].title.find(" x"), std::string::npos) << rows[4].title;
        EXPECT_EQ(rows[4].selected, sel.kind == SelectionKind::Point);
        // The hand-set number is trimmed before it goes into the title.
        EXPECT_EQ(rows[5].title.substr(0, 4), "X9  ");
        EXPECT_EQ(rows[6].id, 12u);
    }
}

TEST(TreeRows, FindingColoursIgnoreTipsAndTakeTheWorst) {
    Project p = test::project_with({group(2, {kring(21), kring(22), kring(23)})});
    // Circuit 21 gets its milder finding first and must still end as Danger. The Tip on 22 leaves
    // the normal colour of a circuit behind a 30 mA RCD.
    const std::vector<AreiFinding> findings = {
        {FindingTarget::Kring, 21, "a", FindingSeverity::Nakijken, "k", {}},
        {FindingTarget::Kring, 21, "b", FindingSeverity::NietConform, "k", {}},
        {FindingTarget::Kring, 22, "c", FindingSeverity::Tip, "k", {}},
        {FindingTarget::Kring, 23, "d", FindingSeverity::Nakijken, "k", {}},
        {FindingTarget::Group, 2, "e", FindingSeverity::NietConform, "k", {}},
        {FindingTarget::Supply, 0, "f", FindingSeverity::Nakijken, "k", {}},
        {FindingTarget::Installation, 0, "g", FindingSeverity::Tip, "k", {}},
    };
    // Selection and ticked list are combined: 22 is marked through the first and 23 through the
    // second.
    const auto rows = tree_rows(p, {SelectionKind::Kring, 22}, std::vector<std::uint64_t>{23}, findings);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].colour, RowColour::Warning);
    EXPECT_EQ(rows[1].colour, RowColour::Neutral);
    EXPECT_EQ(rows[3].colour, RowColour::Danger);
    EXPECT_EQ(rows[4].colour, RowColour::Danger);
    EXPECT_EQ(rows[5].colour, RowColour::Sensitive);
    EXPECT_EQ(rows[6].colour, RowColour::Warning);
    EXPECT_FALSE(rows[4].selected);
    EXPECT_TRUE(rows[5].selected);
    EXPECT_TRUE(rows[6].selected);
}

}  // namespace
}  // namespace vd
