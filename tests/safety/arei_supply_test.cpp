// The supply, main RCD and earthing rules.
#include <gtest/gtest.h>

#include "safety/arei.h"
#include "safety_fixtures.h"

namespace vd {
namespace {

using namespace vd::test;

// Pins the limit from both sides: 300 mA is still accepted and 301 mA is the first value reported.
TEST(AreiSupply, MainRcdSensitivityInADwelling) {
    Project p = quiet_project();
    p.supply.main_rcd_ma = 300;
    EXPECT_FALSE(has_key(arei_check(p), "arei.hoofddiff_ongevoelig"));
    p.supply.main_rcd_ma = 301;
    const auto f = arei_check(p);
    auto x = first_with_key(f, "arei.hoofddiff_ongevoelig");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->args, Args{"301"});
    EXPECT_EQ(x->target, FindingTarget::Installation);
}

TEST(AreiSupply, TouchVoltageOfOtherBuildings) {
    Project p = quiet_project();
    p.info.household = false;
    p.supply.earth_ohm = 200.0f;
    auto f = arei_check(p);
    ASSERT_TRUE(has_key(f, "arei.ra_idn"));
    // The argument is the touch voltage: 200 ohm times 0.3 A gives 60 V. With 166 ohm further down
    // it is 49.8 V, and the finding disappears.
    EXPECT_EQ(first_with_key(f, "arei.ra_idn").value().args, Args{"60"});
    ASSERT_TRUE(has_key(f, "arei.ra_te_hoog"));
    // Numbers reach the message already formatted as text, with a decimal comma and one decimal
    // for the resistance.
    EXPECT_EQ(first_with_key(f, "arei.ra_te_hoog").value().args, Args{"200,0"});
    p.supply.earth_ohm = 166.0f;
    EXPECT_FALSE(has_key(arei_check(p), "arei.ra_idn"));
}

TEST(AreiSupply, FeedSectionAgainstTheConnection) {
    struct Case {
        float section;
        std::uint32_t amps;
        Args args;  // empty: no finding
    };
    // The arguments are the section, the connection's amperage and the amperage that the section
    // allows. For 10 mm² that is 63 A, so 63 passes and 80 is reported. An unknown section of 0
    // prints as a question mark and still gives a finding.
    const Case cases[] = {
        {10.0f, 63, {}},
        {10.0f, 80, {"10", "80", "63"}},
        {0.0f, 40, {"?", "40", "6"}},
        {9.995f, 63, {}},  // within 0.01 of a row
    };
    for (const Case& c : cases) {
        Project p = quiet_project();
        p.supply.feed_section = c.section;
        p.supply.amps = c.amps;
        auto x = first_with_key(arei_check(p), "arei.voeding_te_klein");
        if (c.args.empty()) {
            EXPECT_FALSE(x) << c.section << " " << c.amps;
        } else {
            // An assertion, not an expectation, because the next line dereferences the optional.
            ASSERT_TRUE(x) << c.section;
            EXPECT_EQ(x->args, c.args);
        }
    }
}

TEST(AreiSupply, SingleCoreFeedWires) {
    struct Case {
        const char* kind;
        std::optional<Laying> laying;
        bool finding;
    };
    // The finding depends on wire kind and laying together. VOB 6 is accepted in a conduit and
    // reported directly in the wall, and H07V-U is reported underground. Without a known laying
    // nothing is reported, and neither is the lower-case name.
    const Case cases[] = {
        {"VOB 6", Laying::InBuisInWand, false},
        {"VOB 6", Laying::InWand, true},
        {"H07V-U", Laying::Ondergronds, true},
        {"vob", Laying::InWand, false},
        {"VOB", std::nullopt, false},
    };
    for (const Case& c : cases) {
        Project p = quiet_project();
        p.supply.feed_kind = c.kind;
        p.supply.feed_laying = c.laying;
        EXPECT_EQ(has_key(arei_check(p), "arei.voeding_losse_draden"), c.finding) << c.kind;
    }
}

// One main RCD breaks several rules at once, and each rule has to give its own finding instead of
// the first one hiding the rest.
TEST(AreiSupply, MainRcdRatingAndType) {
    Project p = quiet_project();
    p.supply.main_rcd_type = RcdType::Ac;
    p.supply.main_rcd_amps = 25;
    p.info.build_year = 2010;
    const auto f = arei_check(p);
    ASSERT_TRUE(has_key(f, "arei.hoofddiff_ac"));
    EXPECT_EQ(first_with_key(f, "arei.hoofddiff_ac").value().severity, FindingSeverity::Tip);
    ASSERT_TRUE(has_key(f, "arei.hoofddiff_40"));
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the arguments would otherwise split the macro call.
    EXPECT_EQ(first_with_key(f, "arei.hoofddiff_40").value().args, (Args{"25", "40"}));
    EXPECT_EQ(first_with_key(f, "arei.hoofddiff_klein").value().args, (Args{"25", "40"}));
    p.supply.main_rcd_ma = 0;  // no main RCD: none of its rating rules
    const auto g = arei_check(p);
    EXPECT_FALSE(has_key(g, "arei.hoofddiff_ac") || has_key(g, "arei.hoofddiff_40") || has_key(g, "arei.hoofddiff_klein"));
}

TEST(AreiSupply, EarthResistanceBands) {
    struct Case {
        float ra;
        const char* key;  // null: no earth finding
    };
    // Zero means that no value was filled in and has a key of its own, 30 ohm gives no earth
    // finding, and 100.5 ohm lies just above the band that is tested after the loop.
    const Case cases[] = {{0.0f, "arei.ra_leeg"}, {30.0f, nullptr}, {100.5f, "arei.ra_te_hoog"}};
    for (const Case& c : cases) {
        Project p = quiet_project();
        p.supply.earth_ohm = c.ra;
        const auto f = arei_check(p);
        for (const char* key : {"arei.ra_leeg", "arei.ra_te_hoog", "arei.ra_twee_30"}) {
            // Tests the three keys for each resistance, so a second, unexpected earth finding
            // fails as well. The null test has to come first, because a string_view must not be
            // built from a null pointer.
            EXPECT_EQ(has_key(f, key), c.key != nullptr && std::string_view(c.key) == key) << c.ra << key;
        }
    }
    Project p = quiet_project();
    // Exactly 100 ohm still belongs to the band, while the 100.5 ohm in the table above is already
    // too high.
    p.supply.earth_ohm = 100.0f;  // in the band: a dwelling needs two 30 mA units
    EXPECT_TRUE(has_key(arei_check(p), "arei.ra_twee_30"));
}

TEST(AreiSupply, SingleThirtyMilliampGroupInTheRaBand) {
    Project p = quiet_project();
    p.supply.earth_ohm = 60.0f;
    Rcd g = make_group(1, "Diff 30", 30, 40);
    Kring k = make_kring(2, 20, 2.5f);
    // Seventeen sockets are one more than the sixteen allowed. Their ids start at 10 to stay clear
    // of group 1 and circuit 2.
    for (std::uint64_t i = 0; i < 17; ++i) k.points.push_back(make_point(10 + i, PointKind::Contactdoos));
    g.kringen.push_back(k);
    p.rcds.push_back(g);
    const auto f = arei_check(p);
    // There is one 30 mA group, so the demand for two such units remains and is reported next to
    // the socket count.
    EXPECT_EQ(first_with_key(f, "arei.ra_twee_30").value().args, Args{"60,0"});
    const auto r16 = first_with_key(f, "arei.ra_16");
    ASSERT_TRUE(r16);
    EXPECT_EQ(r16->target, FindingTarget::Group);
    // The finding points at the group and not at the circuit that holds the sockets; its arguments
    // are the group's name, the number found and the limit.
    EXPECT_EQ(r16->target_id, 1u);
    EXPECT_EQ(r16->args, (Args{"Diff 30", "17", "16"}));
}

TEST(AreiSupply, LightingOnOneCircuitForThreeRooms) {
    Project p = quiet_project();
    Rcd g = make_group(1, "Diff", 30, 40);
    Kring light = make_kring(2);
    light.points = {make_point(3, PointKind::Lichtpunt, "Keuken"), make_point(4, PointKind::Lichtpunt, "Living"),
                    make_point(5, PointKind::Lichtpunt, "Slaapkamer")};
    g.kringen.push_back(light);
    p.rcds.push_back(g);
    auto x = first_with_key(arei_check(p), "arei.verlichting_twee");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->args, Args{"3"});
    Kring second = make_kring(6);
    // A spot counts as lighting too. It stands in a room that already has a light, so it is the
    // second circuit that clears the finding, not another room.
    second.points = {make_point(7, PointKind::Spot, "Keuken")};
    // The circuit is added through the project, because push_back stored a copy and a change to g
    // would no longer reach it.
    p.rcds[0].kringen.push_back(second);
    EXPECT_FALSE(has_key(arei_check(p), "arei.verlichting_twee"));
}

TEST(AreiSupply, InsulationResistance) {
    struct Case {
        float mohm;
        Args args;
    };
    // Half a megaohm is the lowest accepted value and 0.49 falls just below it. Zero gives no
    // finding here, since it stands for a measurement that was not made.
    const Case cases[] = {{0.0f, {}}, {0.49f, {"0,49"}}, {0.5f, {}}};
    for (const Case& c : cases) {
        Project p = quiet_project();
        p.supply.insulation_mohm = c.mohm;
        auto x = first_with_key(arei_check(p), "arei.isolatie_laag");
        if (c.args.empty()) {
            EXPECT_FALSE(x);
        } else {
            ASSERT_TRUE(x);
            EXPECT_EQ(x->args, c.args);
        }
    }
}

TEST(AreiSupply, LoosePointsAndEan) {
    Project p = quiet_project();
    p.loose.push_back(make_point(50, PointKind::Lichtpunt));
    p.loose.push_back(make_point(51, PointKind::Lichtpunt));
    // An EAN of nothing but spaces has to be treated like an empty one.
    p.supply.ean = "  ";
    const auto f = arei_check(p);
    auto x = first_with_key(f, "arei.niet_toegewezen");
    ASSERT_TRUE(x);
    // Two loose points share one finding: it targets the first of them and carries their number as
    // its argument.
    EXPECT_EQ(x->target_id, 50u);
    EXPECT_EQ(x->args, Args{"2"});
    // No circuit exists here, yet the loose points are enough to keep the message about missing
    // circuits away.
    EXPECT_FALSE(has_key(f, "arei.geen_kringen"));
    EXPECT_TRUE(has_key(f, "arei.ean_leeg"));
}

}  // namespace
}  // namespace vd
