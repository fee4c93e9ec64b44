// The cover page: header texts, the compliance state and the contents.
#include <gtest/gtest.h>

#include "safety/cover_sheet.h"
#include "safety_fixtures.h"

namespace vd {
namespace {

using namespace vd::test;

// Compares the whole text, so a search for "Deel 1" is not satisfied by "Deel 12".
bool has_text(const Sheet& s, std::string_view text) {
    for (const Shape& shape : s.shapes) {
        if (const auto* t = std::get_if<ShapeText>(&shape); t && t->text == text) return true;
    }
    return false;
}

TEST(CoverSheet, TruncateDots) {
    EXPECT_EQ(truncate_dots(std::string(35, 'n'), 44), std::string(35, 'n'));
    // The dots count towards the limit: 41 letters and three dots make 44.
    EXPECT_EQ(truncate_dots(std::string(50, 'n'), 44), std::string(41, 'n') + "...");
    // A limit shorter than the dots still yields all three, so the result can be longer than asked
    // for.
    EXPECT_EQ(truncate_dots("abcdef", 2), "...");
}

TEST(CoverSheet, HeaderOfAnUnnamedHousehold) {
    Project p = quiet_project();
    // A name of only spaces counts as missing, and the general word takes its place.
    p.info.name = "   ";
    const Sheet s = cover_sheet(p, {});
    EXPECT_TRUE(has_text(s, "Installatie"));
    EXPECT_TRUE(has_text(s, "Dossier elektrische installatie"));
    EXPECT_TRUE(has_text(s, "Huishoudelijke installatie"));
    EXPECT_FALSE(s.label_index);
}

TEST(CoverSheet, ComplianceState) {
    Project p = quiet_project();
    p.supply.main_rcd_ma = 0;  // findings, but no circuit yet
    // Without a circuit the cover gives this state even though the check does have findings, so a
    // project that is still empty is not shown as failing.
    EXPECT_TRUE(has_text(cover_sheet(p, {}), "nog niets te controleren"));

    Project q = quiet_project();
    Rcd g = make_group(1, "Diff", 30, 40);
    Kring k = make_kring(2);
    k.points = {make_point(3, PointKind::Lichtpunt)};
    g.kringen.push_back(k);
    q.rcds.push_back(g);
    q.supply.earth_ohm = 21.5f;
    const Sheet s = cover_sheet(q, {});
    // Also covers the singular forms; the resistance below is written with a decimal comma.
    EXPECT_TRUE(has_text(s, "1 kring, 1 punt"));
    EXPECT_TRUE(has_text(s, "21,5 Ω"));
    EXPECT_TRUE(has_text(s, "niet gemeten"));  // the insulation

    // The frame passes the findings it already has: the same cover, and the
    // state counts exactly the findings given.
    EXPECT_EQ(cover_sheet(q, {}, arei_check(q)), s);
    // An empty list that is passed in is not the same as no list: with no list the cover runs the
    // check itself, while here it takes the installation to have no findings.
    EXPECT_TRUE(has_text(cover_sheet(q, {}, {}), "in orde"));
}

TEST(CoverSheet, ContentsShowsAtMostFourteenEntries) {
    std::vector<ContentsEntry> parts;
    for (std::uint64_t i = 0; i < 20; ++i) parts.push_back({"Deel " + std::to_string(i), 4 + i, 1});
    // Three pages starting at page 4 have to print as the range 4-6, with the last page included.
    parts[0].page_count = 3;
    const Sheet s = cover_sheet(quiet_project(), parts);
    EXPECT_TRUE(has_text(s, "Installatiefiche"));
    EXPECT_TRUE(has_text(s, "p. 4-6"));
    // The cover puts an entry of its own, the Installatiefiche, in front of the parts. That leaves
    // thirteen of the fourteen places, for parts 0 to 12.
    EXPECT_TRUE(has_text(s, "Deel 12"));
    EXPECT_FALSE(has_text(s, "Deel 13"));
}

}  // namespace
}  // namespace vd
