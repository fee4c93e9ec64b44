// The room risk model and the findings over the risk analysis and the
// evacuation plans.
#include <gtest/gtest.h>

#include "safety/room_risk.h"
#include "safety_fixtures.h"

namespace vd {
namespace {

using namespace vd::test;

// Starts from the normal classes and overwrites only the listed ones: {{2, 4}} sets index 2 to
// class 4 and leaves the rest. If an index is listed twice the last pair wins. Indices are not
// checked here, so keep them below 9.
RiskCodes codes(std::initializer_list<std::pair<std::size_t, std::uint8_t>> set) {
    RiskCodes c = normal_codes;
    for (const auto& [i, v] : set) c[i] = v;
    return c;
}

// The normal class is held both in the columns and in normal_codes; the loop keeps the two in
// step. The counts are the number of classes per influence, in column order.
TEST(RoomRisk, ColumnsAndDefaults) {
    const auto cols = influence_columns();
    ASSERT_EQ(cols.size(), 9u);
    const std::size_t counts[] = {8, 8, 6, 4, 4, 5, 4, 4, 4};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(cols[i].classes.size(), counts[i]) << cols[i].code;
        EXPECT_EQ(cols[i].normal, normal_codes[i]);
    }
    EXPECT_EQ(cols[8].code, "BE");
    const RoomRisk r = room_risk_default("Keuken");
    EXPECT_EQ(r.codes, normal_codes);
    EXPECT_EQ(r.room, "Keuken");
}

// The first IP digit follows index 2 and the second index 1: class 4 gives 5 and class 3 gives 3,
// so IP53. The IK value follows index 4. Classes out of range are brought back to the nearest
// valid one instead of failing.
TEST(RoomRisk, MinimumIpAndIk) {
    EXPECT_EQ(room_min_ip(codes({{2, 4}, {1, 3}})), "IP53");
    EXPECT_EQ(room_min_ip(codes({{2, 0}, {1, 0}})), "IP20");  // 0 counts as class 1
    EXPECT_EQ(room_min_ip(codes({{2, 9}, {1, 9}})), "IP68");  // beyond the last class
    EXPECT_EQ(room_min_ik(codes({{4, 3}})), "IK08");
    EXPECT_EQ(room_min_ik(codes({{4, 0}})), "IK02");
}

TEST(RoomRisk, Measures) {
    using Keys = std::vector<std::string_view>;
    EXPECT_EQ(room_measure_keys(normal_codes), Keys{"maatregel.normaal"});
    // One class can ask for several measures, and their order counts. The normal measure appears
    // only when nothing else applies. The parentheses keep the macro from splitting its arguments
    // at the comma inside the braces.
    EXPECT_EQ(room_measure_keys(codes({{7, 3}})), (Keys{"maatregel.veiligheidsverlichting", "maatregel.halogeenvrij"}));
    EXPECT_EQ(room_measure_keys(codes({{8, 3}})), Keys{"maatregel.ontploffing"});
    RoomRisk r = room_risk_default("Hal");
    EXPECT_EQ(room_measures(r).size(), 1u);
    EXPECT_NE(room_measures(r)[0], "maatregel.normaal");  // a text, not the key
}

// Rooms are compared without regard to case: "keuken" already covers "Keuken" and keeps its own
// spelling, so only "Living" is added. A second call changes nothing.
TEST(RoomRisk, RoomsFromTheSchemaAreAddedOnce) {
    Project p = quiet_project();
    Rcd g = make_group(1, "Diff", 30, 40);
    Kring k = make_kring(2);
    k.points = {make_point(3, PointKind::Lichtpunt, "Keuken"), make_point(4, PointKind::Lichtpunt, "Living")};
    // The group and circuit are copied into their parents, so each must be filled before it is
    // pushed.
    g.kringen.push_back(k);
    p.rcds.push_back(g);
    p.risks.push_back(room_risk_default("keuken"));
    rooms_from_schema(p);
    ASSERT_EQ(p.risks.size(), 2u);
    EXPECT_EQ(p.risks[0].room, "keuken");
    EXPECT_EQ(p.risks[1].room, "Living");
    rooms_from_schema(p);
    EXPECT_EQ(p.risks.size(), 2u);
}

// Pins the complete list in its order: first the missing risk analysis, then seven findings on the
// evacuation plans. A new finding for an empty project has to be added to this table.
TEST(RoomRisk, FindingsOfAnEmptyProject) {
    Project p = quiet_project();
    p.info.household = false;
    const auto f = room_risk_findings(p);
    const std::pair<std::string_view, FindingSeverity> expected[] = {
        {"arei.risico_ontbreekt", FindingSeverity::NietConform},
        {"arei.evac_nooduitgang", FindingSeverity::NietConform},
        {"arei.evac_noodverlichting", FindingSeverity::NietConform},
        {"arei.evac_blusmiddel", FindingSeverity::NietConform},
        {"arei.evac_detectie", FindingSeverity::Nakijken},
        {"arei.evac_vluchtrichting", FindingSeverity::Tip},
        {"arei.evac_verzamelplaats", FindingSeverity::Tip},
        {"arei.evac_hier", FindingSeverity::Tip},
    };
    // Has to stop the test on a difference, since the loop indexes both lists by the same i.
    ASSERT_EQ(f.size(), std::size(expected));
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(f[i].key, expected[i].first);
        EXPECT_EQ(f[i].severity, expected[i].second);
        EXPECT_EQ(f[i].target, FindingTarget::General);
        EXPECT_EQ(is_evac_finding(f[i]), i > 0);
    }
}

// The same project gives the finding or not depending on the household flag alone.
TEST(RoomRisk, OnlyOtherBuildingsGetThemFromTheCheck) {
    Project p = quiet_project();
    EXPECT_FALSE(has_key(arei_check(p), "arei.risico_ontbreekt"));
    p.info.household = false;
    EXPECT_TRUE(has_key(arei_check(p), "arei.risico_ontbreekt"));
}

// Only the first room needs more than the ordinary enclosure: class 3 at index 1 gives the second
// digit of IP23, while the normal classes give the 2 and IK02. Class 2 at index 1 with class 3 at
// index 2 must stay without this finding.
TEST(RoomRisk, RoomFindings) {
    Project p = quiet_project();
    RoomRisk wet = room_risk_default("Wasplaats");
    wet.codes = codes({{1, 3}});
    RoomRisk dust = room_risk_default("Atelier");
    dust.codes = codes({{1, 2}, {2, 3}});
    RoomRisk ex = room_risk_default("Opslag");
    ex.codes = codes({{8, 3}});
    p.risks = {wet, dust, ex};
    const auto f = room_risk_findings(p);
    const auto ipik = with_key(f, "arei.ip_ik");
    ASSERT_EQ(ipik.size(), 1u);
    EXPECT_EQ(ipik[0].args, (Args{"Wasplaats", "IP23", "IK02"}));
    // value() throws when the finding is absent, so a missing finding fails the test here too.
    EXPECT_EQ(first_with_key(f, "arei.ontploffing").value().args, Args{"Opslag"});
}

// The plans show 3 emergency lights and the installation has 2: the point with count 0 taken as
// one, plus the second point. Both point kinds count, and the arguments give the plans first.
TEST(RoomRisk, EmergencyLightsOnPlansAndInTheInstallation) {
    Project p = quiet_project();
    Rcd g = make_group(1, "Diff", 30, 40);
    Kring k = make_kring(2);
    Point a = make_point(3, PointKind::LichtpuntNood);
    a.count = 0;  // counts as one
    k.points = {a, make_point(4, PointKind::Noodverlichting)};
    g.kringen.push_back(k);
    p.rcds.push_back(g);
    for (int i = 0; i < 3; ++i) {
        p.evac.items.push_back({static_cast<std::uint64_t>(i + 1), EvacKind::Noodverlichting, {}, 0.0f, {}});
    }
    p.evac.items.push_back({9, EvacKind::Nooduitgang, {}, 0.0f, {}});
    p.evac.items.push_back({10, EvacKind::Nooduitgang, {}, 0.0f, {}});
    auto f = room_risk_findings(p);
    EXPECT_EQ(first_with_key(f, "arei.evac_noodverlichting_schema").value().args, (Args{"3", "2"}));
    // Three lights for two exits are enough. The second plan below brings the exits to four, more
    // than the three lights, and the finding appears.
    EXPECT_FALSE(has_key(f, "arei.evac_noodverlichting_uitgang"));
    // Counted over every plan, the others included.
    Evac other;
    // These ids also occur in the first plan; the exits are counted all the same.
    other.items.push_back({1, EvacKind::Nooduitgang, {}, 0.0f, {}});
    other.items.push_back({2, EvacKind::Nooduitgang, {}, 0.0f, {}});
    p.evac_others.push_back(other);
    f = room_risk_findings(p);
    EXPECT_TRUE(has_key(f, "arei.evac_noodverlichting_uitgang"));
}

}  // namespace
}  // namespace vd
