// The circuit rules: feed, cable, counts, load, drop, 30 mA, sockets,
// charging points and selectivity.
#include <gtest/gtest.h>

#include "kringen/kring_calc.h"
#include "model/labels.h"
#include "safety/arei.h"
#include "safety_fixtures.h"

namespace vd {
namespace {

using namespace vd::test;

// One circuit (id 2) in a 30 mA group (id 1) of a quiet dwelling.
Project one_circuit(const Kring& k, std::uint32_t group_ma = 30) {
    Project p = quiet_project();
    Rcd g = make_group(1, "Diff", group_ma, 40);
    // The circuit is copied into the group. A test that changes its own k afterwards must call
    // this function again before the change reaches arei_check.
    g.kringen.push_back(k);
    p.rcds.push_back(g);
    return p;
}

// Takes the circuit by value and returns the extended copy, so calls can be nested around
// make_kring. Ids count up from first_id: eight points from 100 get 100 to 107, well away from the
// low ids the tests give to groups, circuits and single points.
Kring with_points(Kring k, PointKind kind, std::size_t n, std::uint64_t first_id = 100) {
    for (std::size_t i = 0; i < n; ++i) k.points.push_back(make_point(first_id + i, kind));
    return k;
}

// Eight sockets is the last accepted number and nine the first reported one. The loop repeats the
// nine for a dwelling and for an office, because the household flag must not change this limit.
TEST(AreiCircuit, SocketCountOfADwellingAndAnOffice) {
    EXPECT_FALSE(has_key(arei_check(one_circuit(with_points(make_kring(2), PointKind::Contactdoos, 8))),
                         "arei.te_veel_contactdozen"));
    for (const bool household : {true, false}) {
        Project p = one_circuit(with_points(make_kring(2), PointKind::Contactdoos, 9));
        p.info.household = household;
        auto x = first_with_key(arei_check(p), "arei.te_veel_contactdozen");
        ASSERT_TRUE(x) << household;
        EXPECT_EQ(x->args, (Args{"A", "9"}));
    }
}

// Lamps worked by one switch count as a single point. Here six sockets, one group of lamps 20, 21
// and 22, and the undriven lamps 23 and 24 make 6 + 1 + 2 = 9, one above the limit of 8. The
// switch itself adds nothing.
TEST(AreiCircuit, MixedCircuitCountsSwitchGroups) {
    Kring k = with_points(make_kring(2), PointKind::Contactdoos, 6);
    for (std::uint64_t id : {20, 21, 22, 23, 24}) k.points.push_back(make_point(id, PointKind::Lichtpunt));
    Point sw = make_point(30, PointKind::Schakelaar);
    sw.drives = {20, 21, 22};
    k.points.push_back(sw);
    auto x = first_with_key(arei_check(one_circuit(k)), "arei.te_veel_punten_gemengd");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->args, (Args{"A", "9", "8"}));
    Point second = make_point(31, PointKind::Schakelaar);
    // Lamp 21 already belongs to the first switch's group, so the total stays 9. Counting one
    // group for each switch would give 10.
    second.drives = {21};
    k.points.push_back(second);
    x = first_with_key(arei_check(one_circuit(k)), "arei.te_veel_punten_gemengd");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->args[1], "9");
}

TEST(AreiCircuit, MixedCircuitSectionAndRating) {
    struct Case {
        float section;
        std::uint32_t amps;
        Args args;
    };
    // The first row is the accepted combination. The second makes only the cable thinner and the
    // third only raises the rating, so each condition is shown to be enough by itself. Sections
    // are expected with a decimal comma and without trailing zeros.
    const Case cases[] = {{2.5f, 16, {}}, {1.5f, 16, {"A", "1,5", "16"}}, {2.5f, 20, {"A", "2,5", "20"}}};
    for (const Case& c : cases) {
        Kring k = make_kring(2, c.amps, c.section);
        k.points = {make_point(3, PointKind::Contactdoos), make_point(4, PointKind::Lichtpunt)};
        auto x = first_with_key(arei_check(one_circuit(k)), "arei.gemengd");
        // An empty argument list in the table stands for a row that must give no finding.
        if (c.args.empty()) {
            EXPECT_FALSE(x);
        } else {
            ASSERT_TRUE(x);
            EXPECT_EQ(x->args, c.args);
        }
    }
}

// The rating stays at 20 A while only the kind of protection changes. What make_kring supplies is
// accepted at that rating and a Smelt is not, so the limit depends on the kind.
TEST(AreiCircuit, SocketProtectionByKind) {
    Kring k = with_points(make_kring(2, 20), PointKind::Contactdoos, 2);
    EXPECT_FALSE(has_key(arei_check(one_circuit(k)), "arei.contactdozen_beveiliging"));
    k.prot.kind = ProtectionKind::Smelt;
    EXPECT_TRUE(has_key(arei_check(one_circuit(k)), "arei.contactdozen_beveiliging"));
}

TEST(AreiCircuit, CablePresence) {
    Kring k = make_kring(2);
    // The word must be recognised despite the capitals and the surrounding spaces. Once it is, a
    // section of 0 is no longer an unknown value, because there is no cable to measure. Points on
    // such a circuit are then the thing to report.
    k.cable.kind = " GEEN ";
    k.cable.section = 0.0f;
    k.points.push_back(make_point(3, PointKind::Lichtpunt));
    auto f = arei_check(one_circuit(k));
    EXPECT_FALSE(has_key(f, "arei.doorsnede_onbekend"));
    EXPECT_TRUE(has_key(f, "arei.geen_kabel_punten"));
    Kring empty = make_kring(2);
    EXPECT_TRUE(has_key(arei_check(one_circuit(empty)), "arei.geen_punten"));
    // A circuit with neither cable nor points is accepted as it is, whereas one that has a cable
    // and no points is reported.
    empty.cable.kind = "geen";
    EXPECT_FALSE(has_key(arei_check(one_circuit(empty)), "arei.geen_punten"));
}

// A circuit without protection of its own feeding the sub-board "Garage"
// from a 63 A group with a breaker.
Project garage_fed_without_protection() {
    Project p = quiet_project();
    Rcd rem = make_group(1, "REM", 0, 63);
    rem.breaker = true;
    // A rating of 0 and the kind Geen go together here. They leave the 63 A group head as the only
    // protection in front of the 6 mm² cable.
    Kring feed = make_kring(2, 0, 6.0f);
    feed.prot.kind = ProtectionKind::Geen;
    feed.feeds = 9;
    rem.kringen.push_back(feed);
    p.rcds.push_back(rem);
    p.boards.push_back({9, "Garage", ""});
    return p;
}

// Two rules look at the same feed. One reports that the circuit has no protection of its own,
// whatever stands before it. The other compares the group's rating with what the cable can take:
// 63 A is above the 40 A allowed for 6 mm² and is reported, while a 40 A group is exactly at the
// limit and passes.
TEST(AreiCircuit, FeedingCircuitWithoutProtection) {
    Project p = garage_fed_without_protection();
    auto f = arei_check(p);
    EXPECT_TRUE(has_key(f, "arei.voeding_zonder_automaat"));
    auto x = first_with_key(f, "arei.voeding_onbeveiligd");
    ASSERT_TRUE(x);
    // The first argument is compared with itself, so this line leaves the circuit's name open. The
    // naming has its own test below.
    EXPECT_EQ(x->args, (Args{x->args[0], "Garage", "6", "40", "63"}));
    p.rcds[0].amps = 40;
    f = arei_check(p);
    EXPECT_TRUE(has_key(f, "arei.voeding_zonder_automaat"));
    EXPECT_FALSE(has_key(f, "arei.voeding_onbeveiligd"));
    // With no board to take a name from, the finding must still appear, with a question mark in
    // the name's place.
    p.rcds[0].kringen[0].feeds = 77;  // a board that no longer exists
    x = first_with_key(arei_check(p), "arei.voeding_zonder_automaat");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->args[1], "?");
}

TEST(AreiCircuit, ACircuitWithoutLetterIsNamedByItsConnection) {
    Project p = garage_fed_without_protection();
    auto x = first_with_key(arei_check(p), "arei.voeding_zonder_automaat");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->args[0], "naar Garage");
    // An earlier circuit with the same id is the one its id names.
    Rcd before = make_group(3, "Diff", 30, 40);
    before.kringen.push_back(make_kring(2));
    // Going in at the front makes the duplicate the first match for id 2. The finding still
    // concerns the feeding circuit, but its name is looked up by id and therefore becomes that of
    // the earlier circuit. Added at the end, the duplicate would not test this.
    p.rcds.insert(p.rcds.begin(), before);
    x = first_with_key(arei_check(p), "arei.voeding_zonder_automaat");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->args[0], "kring A");
}

TEST(AreiCircuit, CableDescription) {
    struct Case {
        const char* kind;
        Laying laying;
        const char* key;
    };
    // The wire type is the same in each row, so only the way of laying decides. A null key marks
    // the accepted combination.
    const Case cases[] = {
        {"VOB", Laying::InBuisOpWand, nullptr},
        {"VOB", Laying::OpWand, "arei.losse_draden"},
        {"VOB", Laying::OndergrondsInBuis, "arei.ondergronds"},
    };
    for (const Case& c : cases) {
        Kring k = with_points(make_kring(2), PointKind::Lichtpunt, 1);
        k.cable.kind = c.kind;
        k.cable.laying = c.laying;
        const auto f = arei_check(one_circuit(k));
        // Both keys are checked for each row, which also proves that the rule not named in the row
        // stays silent. The null test must come first, since a string_view cannot be built from a
        // null pointer.
        EXPECT_EQ(has_key(f, "arei.losse_draden"), c.key && std::string_view(c.key) == "arei.losse_draden");
        EXPECT_EQ(has_key(f, "arei.ondergronds"), c.key && std::string_view(c.key) == "arei.ondergronds");
        if (c.key) {
            EXPECT_EQ(first_with_key(f, c.key).value().args, (Args{"A", "VOB"}));
        }
    }
    Kring thin = with_points(make_kring(2, 6, 1.0f), PointKind::Lichtpunt, 1);
    EXPECT_TRUE(has_key(arei_check(one_circuit(thin)), "arei.doorsnede_15"));
    // A section of 0 means not filled in. It must be reported as unknown and not also as thinner
    // than 1.5 mm², although 0 is the smaller number.
    thin.cable.section = 0.0f;
    const auto f = arei_check(one_circuit(thin));
    EXPECT_TRUE(has_key(f, "arei.doorsnede_onbekend"));
    EXPECT_FALSE(has_key(f, "arei.doorsnede_15"));
}

TEST(AreiCircuit, BreakerTooLargeForTheCable) {
    Kring k = with_points(make_kring(2, 20, 1.5f), PointKind::Lichtpunt, 1);
    auto x = first_with_key(arei_check(one_circuit(k)), "arei.kabel_te_klein");
    ASSERT_TRUE(x);
    // 1.5 mm² allows at most 16 A, so the 20 A breaker is too large. The breaker's text is taken
    // from protection_short_label, which keeps this test independent of how that label is worded.
    EXPECT_EQ(x->args, (Args{"A", protection_short_label(k.prot, 2), "1,5", "16"}));
}

TEST(AreiCircuit, LoadAndDropFollowTheCircuitFigures) {
    // A long lighting circuit: judged against 3 %; with a socket against 5 %.
    Kring k = make_kring(2, 16, 1.5f);
    for (std::uint64_t id = 10; id < 16; ++id) {
        Point pt = make_point(id, PointKind::Lichtpunt);
        pt.power_w = 100.0f;
        k.points.push_back(pt);
    }
    // The length is searched for instead of fixed, so the test follows kring_calc if its figures
    // change. Starting at 1 m, it grows by a metre until the drop passes 3.05 %, a little beyond
    // the 3 % limit so that the result does not hang on rounding. The loop ends only if a longer
    // cable gives a larger drop.
    k.cable.length_m = 1.0f;
    while (kring_calc(k, NetKind::N2x230, 0.0f).drop_pct <= 3.05f) k.cable.length_m += 1.0f;
    const KringCalc light = kring_calc(k, NetKind::N2x230, 0.0f);
    // One last metre must not carry the drop far past the limit. The second half of the test needs
    // a value that is too high for 3 % and still fine for 5 %.
    ASSERT_LT(light.drop_pct, 3.5f);
    auto x = first_with_key(arei_check(one_circuit(k)), "arei.spanningsval_licht");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->args[2], "3");
    // The socket turns the lighting circuit into a mixed one and so moves the limit to 5 %. The
    // cable is unchanged, and the next line confirms that the drop is still under the new limit
    // with the socket included.
    k.points.push_back(make_point(20, PointKind::Contactdoos));
    ASSERT_LT(kring_calc(k, NetKind::N2x230, 0.0f).drop_pct, 5.0f);
    const auto f = arei_check(one_circuit(k));
    EXPECT_FALSE(has_key(f, "arei.spanningsval_licht") || has_key(f, "arei.spanningsval_ander"));
}

// A cooker sharing its circuit with a fridge gives advice only, not a nonconformity. The two pairs
// after it must stay silent although they also contain heavy appliances: a heat pump with an
// airco, and a boiler with an ordinary socket.
TEST(AreiCircuit, OwnCircuitForHeavyAppliances) {
    Kring k = make_kring(2, 20, 2.5f);
    Point cooker = make_point(3, PointKind::Kookfornuis);
    Point fridge = make_point(4, PointKind::Koelkast);
    fridge.power_w = 150.0f;
    k.points = {cooker, fridge};
    auto x = first_with_key(arei_check(one_circuit(k)), "arei.eigen_kring");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->severity, FindingSeverity::Tip);

    Point pump = make_point(5, PointKind::Warmtepomp);
    pump.power_w = 3000.0f;
    Point airco = make_point(6, PointKind::Airco);
    airco.power_w = 2000.0f;
    k.points = {pump, airco};
    EXPECT_FALSE(has_key(arei_check(one_circuit(k)), "arei.eigen_kring"));

    Point boiler = make_point(7, PointKind::Boiler);
    boiler.power_w = 2400.0f;
    k.points = {boiler, make_point(8, PointKind::Contactdoos)};
    EXPECT_FALSE(has_key(arei_check(one_circuit(k)), "arei.eigen_kring"));
}

// The room name on the lamp is what brings in the bathroom rule. The circuit is identical in both
// calls and only the group's sensitivity differs, 300 mA against 30 mA.
TEST(AreiCircuit, WetRoomNeeds30mA) {
    Kring k = make_kring(2);
    k.points = {make_point(3, PointKind::Lichtpunt, "Badkamer")};
    EXPECT_TRUE(has_key(arei_check(one_circuit(k, 300)), "arei.badkamer_30"));
    EXPECT_FALSE(has_key(arei_check(one_circuit(k, 30)), "arei.badkamer_30"));
}

TEST(AreiCircuit, LightingAndSocketsBehind300mA) {
    Kring light = with_points(make_kring(2), PointKind::Lichtpunt, 1);
    Project p = one_circuit(light, 300);
    auto x = first_with_key(arei_check(p), "arei.licht_30");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->severity, FindingSeverity::NietConform);
    // The same lighting circuit drops from NietConform to Tip once the building dates from 2010,
    // so the year changes the severity and not whether the rule applies.
    p.info.build_year = 2010;
    EXPECT_EQ(first_with_key(arei_check(p), "arei.licht_30").value().severity, FindingSeverity::Tip);

    Project s = one_circuit(with_points(make_kring(2), PointKind::Contactdoos, 1), 300);
    // Sockets behind 300 mA remain a Tip even with a build year as late as 2024.
    s.info.build_year = 2024;
    x = first_with_key(arei_check(s), "arei.cd_30");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->severity, FindingSeverity::Tip);

    // At 60 ohm the earth resistance rule takes over from the lighting rule, so that one circuit
    // is not told twice to get 30 mA. The resistance is printed with one decimal and a comma.
    p.supply.earth_ohm = 60.0f;
    const auto f = arei_check(p);
    EXPECT_FALSE(has_key(f, "arei.licht_30"));
    EXPECT_EQ(first_with_key(f, "arei.ra_30_kring").value().args, (Args{"A", "60,0"}));
}

// At an earth resistance of 60 ohm a boiler behind 300 mA is reported, with the group's
// sensitivity as second argument. Lowering the group to 100 mA is enough to clear it; 30 mA is not
// required here.
TEST(AreiCircuit, BoilerInTheRaBand) {
    Kring k = make_kring(2);
    Point boiler = make_point(3, PointKind::Boiler);
    boiler.power_w = 2000.0f;
    k.points = {boiler};
    Project p = one_circuit(k, 300);
    p.supply.earth_ohm = 60.0f;
    EXPECT_EQ(first_with_key(arei_check(p), "arei.ra_100").value().args, (Args{"A", "300"}));
    p.rcds[0].ma = 100;
    EXPECT_FALSE(has_key(arei_check(p), "arei.ra_100"));
}

TEST(AreiCircuit, FloorHeating) {
    Kring k = make_kring(2, 16, 2.5f);
    Point heat = make_point(3, PointKind::Vloerverwarming);
    heat.power_w = 2000.0f;
    k.points = {heat};
    EXPECT_FALSE(has_key(arei_check(one_circuit(k, 30)), "arei.vloerverwarming"));
    Project p = one_circuit(k, 300);
    // The heating now shares its 300 mA group with a socket circuit. The finding must still name
    // circuit A, where the heating is, and give 100 mA as the value to reach.
    p.rcds[0].kringen.push_back(with_points(make_kring(4), PointKind::Contactdoos, 1));
    auto x = first_with_key(arei_check(p), "arei.vloerverwarming");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->args, (Args{"A", "100"}));
}

TEST(AreiCircuit, UnearthedSockets) {
    struct Case {
        const char* room;
        std::uint32_t year;
        std::uint32_t group_ma;
        const char* key;
        Args args;
    };
    // Each row leads to a different key for the same unearthed socket. In the bathroom the year
    // decides, 1975 against 1995. Outside it, with the year fixed at 1975, the group decides: 30
    // mA gives the accepting key and 300 mA the other. The empty room name shows that a room is
    // not needed for a verdict.
    const Case cases[] = {
        {"Badkamer", 1975, 30, "arei.cd_zonder_aarding_bad", {"A"}},
        {"Badkamer", 1995, 30, "arei.cd_zonder_aarding", {"A", "Badkamer", "1995"}},
        {"", 1975, 30, "arei.cd_zonder_aarding_ok", {"A", "1975"}},
        {"Living", 1975, 300, "arei.cd_zonder_aarding_oud", {"A"}},
    };
    for (const Case& c : cases) {
        Kring k = make_kring(2);
        Point s = make_point(3, PointKind::Contactdoos, c.room);
        s.earthed = false;
        k.points = {s};
        Project p = one_circuit(k, c.group_ma);
        p.info.build_year = c.year;
        auto x = first_with_key(arei_check(p), c.key);
        ASSERT_TRUE(x) << c.key;
        EXPECT_EQ(x->target, FindingTarget::Point);
        EXPECT_EQ(x->target_id, 3u);
        EXPECT_EQ(x->args, c.args);
    }
}

// The same socket without child protection is judged three ways: something to look at in a
// building of 1975, a nonconformity in one of 2005, and nothing at all once the installation is no
// longer a household.
TEST(AreiCircuit, ChildSafetyOnlyInADwelling) {
    Kring k = make_kring(2);
    Point s = make_point(3, PointKind::Contactdoos);
    s.child_safe = false;
    k.points = {s};
    Project p = one_circuit(k);
    p.info.build_year = 1975;
    EXPECT_EQ(first_with_key(arei_check(p), "arei.kinderveiligheid").value().severity, FindingSeverity::Nakijken);
    p.info.build_year = 2005;
    EXPECT_EQ(first_with_key(arei_check(p), "arei.kinderveiligheid").value().severity, FindingSeverity::NietConform);
    p.info.household = false;
    EXPECT_FALSE(has_key(arei_check(p), "arei.kinderveiligheid"));
}

// Two machines on one circuit behind 300 mA raise the same request, which must appear once and not
// once for each machine.
TEST(AreiCircuit, WashingMachinesAskOnce) {
    Kring k = make_kring(2, 16, 2.5f);
    k.points = {make_point(3, PointKind::Wasmachine), make_point(4, PointKind::Wasmachine)};
    EXPECT_EQ(with_key(arei_check(one_circuit(k, 300)), "arei.vraagt_30").size(), 1u);
}

// A charging point alone on circuit 2 in its own group, plus an optional
// second charging point elsewhere.
Project charging(RcdType type, std::uint32_t ma, bool dc6, bool second = false) {
    Kring k = make_kring(2, 32, 6.0f);
    Point lp = make_point(3, PointKind::Laadpaal);
    // 7400 W at 230 V is about 32 A, in line with the rating of the circuit.
    lp.power_w = 7400.0f;
    lp.dc6 = dc6;
    k.points = {lp};
    Project p = one_circuit(k, ma);
    p.rcds[0].rtype = type;
    if (second) {
        // The extra charging point has its own group and circuit, so circuit 2 is the same with or
        // without it. Any change in the findings on circuit 2 comes from the number of charging
        // points in the project.
        Rcd g = make_group(5, "Diff 2", 30, 40);
        Kring k2 = make_kring(6, 32, 6.0f);
        k2.points = {make_point(7, PointKind::Laadpaal)};
        g.kringen.push_back(k2);
        p.rcds.push_back(g);
    }
    return p;
}

TEST(AreiCircuit, ChargingPoint) {
    auto keys_on_2 = [](const Project& p) {
        std::vector<std::string_view> keys;
        for (const AreiFinding& f : arei_check(p)) {
            // Keeps only the charging rules reported on circuit 2, so that findings on circuit 6
            // or from other rules do not disturb the exact comparison. The collected views are
            // used after the list of findings is gone, so a key has to refer to text that outlives
            // it.
            if (f.target == FindingTarget::Kring && f.target_id == 2 && f.key.starts_with("arei.laadpaal")) {
                keys.push_back(f.key);
            }
        }
        return keys;
    };
    using Keys = std::vector<std::string_view>;
    // A type B group is accepted without dc6. Type A needs dc6 to be accepted, and that way out
    // fails under three conditions tested below: a second charging point, a group of type Ac, or a
    // sensitivity of 300 mA. The last case gives two keys, whose order is part of the expectation.
    EXPECT_EQ(keys_on_2(charging(RcdType::B, 30, false)), Keys{});
    EXPECT_EQ(keys_on_2(charging(RcdType::A, 30, false)), Keys{"arei.laadpaal_b"});
    EXPECT_EQ(keys_on_2(charging(RcdType::A, 30, true)), Keys{});
    EXPECT_EQ(keys_on_2(charging(RcdType::A, 30, true, true)), Keys{"arei.laadpaal_6ma_meer"});
    EXPECT_EQ(keys_on_2(charging(RcdType::Ac, 30, true)), Keys{"arei.laadpaal_6ma_type"});
    EXPECT_EQ(keys_on_2(charging(RcdType::A, 300, true)), (Keys{"arei.laadpaal_eigen_diff", "arei.laadpaal_6ma_ma"}));
    EXPECT_EQ(first_with_key(arei_check(charging(RcdType::Ac, 30, true)), "arei.laadpaal_6ma_type").value().args,
              (Args{"A", "AC"}));
    EXPECT_EQ(first_with_key(arei_check(charging(RcdType::A, 30, true, true)), "arei.laadpaal_6ma_meer").value().args,
              (Args{"A", "2"}));
    Project shared = charging(RcdType::B, 30, false);
    // Type B at 30 mA was accepted above, so the socket added to the same circuit is the only
    // cause of the finding.
    shared.rcds[0].kringen[0].points.push_back(make_point(9, PointKind::Contactdoos));
    EXPECT_EQ(keys_on_2(shared), (Keys{"arei.laadpaal_stopcontact"}));
}

// The circuit asks for three phases and the quiet project's supply does not offer them. Changing
// only the supply to N3x230 clears the finding.
TEST(AreiCircuit, ThreePhaseOnASinglePhaseNet) {
    Kring k = with_points(make_kring(2), PointKind::Lichtpunt, 1);
    k.phase = Phase::Drie;
    Project p = one_circuit(k);
    EXPECT_TRUE(has_key(arei_check(p), "arei.driefasig"));
    p.supply.net = NetKind::N3x230;
    EXPECT_FALSE(has_key(arei_check(p), "arei.driefasig"));
}

TEST(AreiCircuit, Selectivity) {
    Project p = one_circuit(with_points(make_kring(2, 16), PointKind::Lichtpunt, 1), 30);
    EXPECT_FALSE(has_key(arei_check(p), "arei.selectiviteit_teller"));
    p.rcds[0].kringen[0].prot.amps = 40;
    EXPECT_TRUE(has_key(arei_check(p), "arei.selectiviteit_teller"));

    Project g = one_circuit(with_points(make_kring(2, 20), PointKind::Lichtpunt, 1), 0);
    g.rcds[0].breaker = true;
    // Equal ratings already count as not selective: a 20 A circuit under a 20 A group head is
    // reported.
    g.rcds[0].amps = 20;
    EXPECT_EQ(first_with_key(arei_check(g), "arei.selectiviteit_groep").value().args[1], "20");

    // A plain group on a sub-board fed by a 20 A circuit.
    Project b = quiet_project();
    Rcd main = make_group(1, "Diff", 30, 40);
    Kring feed = make_kring(2, 20, 6.0f);
    feed.feeds = 9;
    main.kringen.push_back(feed);
    Rcd sub = make_group(3, "Groep", 0, 0);
    sub.board = 9;
    // The 25 A circuit is larger than the 20 A circuit feeding its board. The group between them
    // has rating 0 and no breaker, so the comparison has to reach back to the feeding circuit on
    // the main board.
    sub.kringen.push_back(with_points(make_kring(4, 25, 4.0f), PointKind::Lichtpunt, 1));
    b.rcds = {main, sub};
    b.boards.push_back({9, "Garage", ""});
    std::optional<AreiFinding> x;
    for (const AreiFinding& f : with_key(arei_check(b), "arei.selectiviteit_bord")) {
        // Picks the finding on circuit 4, because the rule may also report other rows.
        if (f.target_id == 4) x = f;
    }
    ASSERT_TRUE(x);
    EXPECT_EQ(x->args, (Args{x->args[0], "Garage", "20"}));
}

}  // namespace
}  // namespace vd
