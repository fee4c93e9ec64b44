// Letters, control links and group-head rules.
#include <gtest/gtest.h>

#include "safety/arei.h"
#include "safety_fixtures.h"

namespace vd {
namespace {

using namespace vd::test;

// Checks the rules that look beyond one circuit: repeated letters, switches and modules that refer
// to points by id, and groups placed under other groups through parent. Each test builds a small
// project, runs arei_check and looks findings up by key, then often changes one field and runs it
// again. Links are plain ids, so they can point to another circuit, to the wrong kind of point or
// to nothing. In this first test circuits 2 and 4 share letter A, and only circuit 4 is reported.
TEST(AreiLetters, OnlyLaterRowsWithTheSameLetterAreReported) {
    Project p = quiet_project();
    Rcd g = make_group(1, "Diff", 30, 40);
    for (std::uint64_t id : {2, 3, 4}) g.kringen.push_back(make_kring(id));
    g.kringen[0].letter = "A";
    g.kringen[1].letter = "B";
    g.kringen[2].letter = "A";
    p.rcds.push_back(g);
    const auto f = with_key(arei_check(p), "arei.letter_dubbel");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].target_id, 4u);
    EXPECT_EQ(f[0].args, Args{"A"});
}

// Circuit A (id 2) with a switch, circuit B (id 5) with two lamps.
Project switch_project() {
    Project p = quiet_project();
    Rcd g = make_group(1, "Diff", 30, 40);
    Kring a = make_kring(2);
    Point sw = make_point(3, PointKind::Schakelaar);
    a.points.push_back(sw);
    Kring b = make_kring(5);
    // The socket is there as a wrong target: it exists and has a valid id, but a switch cannot
    // drive it.
    b.points = {make_point(6, PointKind::Lichtpunt), make_point(7, PointKind::Lichtpunt),
                make_point(8, PointKind::Contactdoos)};
    g.kringen = {a, b};
    p.rcds.push_back(g);
    return p;
}

TEST(AreiLinks, SwitchDrivingLampsOfAnotherCircuit) {
    struct Case {
        std::vector<std::uint64_t> drives;
        std::string count_text;
    };
    // The number counts links and not different lamps, so naming lamp 6 twice gives two. A single
    // link must use the singular word.
    const Case cases[] = {{{6, 7}, "2 punten"}, {{6}, "1 punt"}, {{6, 6}, "2 punten"}};
    for (const Case& c : cases) {
        Project p = switch_project();
        p.rcds[0].kringen[0].points[0].drives = c.drives;
        auto x = first_with_key(arei_check(p), "arei.bediening_andere_kring");
        ASSERT_TRUE(x) << c.count_text;
        EXPECT_EQ(x->target, FindingTarget::Point);
        EXPECT_EQ(x->target_id, 3u);
        ASSERT_EQ(x->args.size(), 2u);
        EXPECT_EQ(x->args[1], c.count_text);
    }
}

TEST(AreiLinks, BrokenLinks) {
    Project p = switch_project();
    // Both links count as broken, giving two. Point 8 lies in another circuit, yet it must not
    // also be reported as driven across circuits, because that rule is meant for targets a switch
    // can drive.
    p.rcds[0].kringen[0].points[0].drives = {8, 999};  // a socket, and a removed point
    const auto f = arei_check(p);
    auto x = first_with_key(f, "arei.bediening_weg");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->severity, FindingSeverity::Tip);
    EXPECT_EQ(x->args[1], "2 punten");
    EXPECT_FALSE(has_key(f, "arei.bediening_andere_kring"));
}

TEST(AreiLinks, LooseSwitch) {
    // A loose switch shares "no circuit" with a loose lamp, but not with a
    // lamp of a circuit; a link to a removed point is broken either way.
    Project p = switch_project();
    Point sw = make_point(10, PointKind::Schakelaar, "Gang");
    sw.drives = {11};
    p.loose = {sw, make_point(11, PointKind::Lichtpunt)};
    auto f = arei_check(p);
    EXPECT_FALSE(has_key(f, "arei.bediening_andere_kring"));
    EXPECT_FALSE(has_key(f, "arei.bediening_weg"));

    // One target of each sort: lamp 6 in a circuit, lamp 11 loose like the switch, and 999 which
    // does not exist. Each of the two rules must therefore count exactly one point, and lamp 11
    // must count in neither.
    p.loose[0].drives = {6, 11, 999};
    f = arei_check(p);
    auto other = first_with_key(f, "arei.bediening_andere_kring");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->target, FindingTarget::Point);
    EXPECT_EQ(other->target_id, 10u);
    // Without a designation the switch is named by its kind and room.
    EXPECT_EQ(other->args, (Args{"Schakelaar eenpolig (Gang)", "1 punt"}));
    auto broken = first_with_key(f, "arei.bediening_weg");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->target_id, 10u);
    EXPECT_EQ(broken->args[1], "1 punt");
}

TEST(AreiLinks, DomoticaModule) {
    Project p = switch_project();
    Point module = make_point(9, PointKind::Domotica);
    p.rcds[0].kringen[1].points.push_back(module);
    // The reference is taken after the module was added. That addition went into the other
    // circuit's list, so the switch has not moved.
    Point& sw = p.rcds[0].kringen[0].points[0];
    // The switch now refers to an existing module, so the link is sound. The module is still
    // reported as empty, because a switch pointing at it does not give it anything to drive.
    sw.domo = 9;
    auto f = arei_check(p);
    EXPECT_TRUE(has_key(f, "arei.domo_leeg"));
    EXPECT_FALSE(has_key(f, "arei.domo_weg"));
    // An existing id is not enough: the target must be a module. The real module is still empty,
    // so both findings appear together.
    p.rcds[0].kringen[0].points[0].domo = 6;  // a lamp, not a module
    f = arei_check(p);
    EXPECT_TRUE(has_key(f, "arei.domo_weg"));
    EXPECT_TRUE(has_key(f, "arei.domo_leeg"));
}

TEST(AreiGroups, BreakerHeadSelectivity) {
    Project p = quiet_project();
    Rcd head = make_group(1, "REM", 0, 40);
    head.breaker = true;
    head.kringen.push_back(make_kring(2));
    p.rcds.push_back(head);
    auto x = first_with_key(arei_check(p), "arei.groep_selectiviteit");
    ASSERT_TRUE(x);
    // The second and third arguments are the head's rating and the one before it. Both are 40 A,
    // and equal is already too large for the head to trip first.
    EXPECT_EQ(x->args, (Args{"REM", "40", "40"}));
    // All three ratings of the supply are raised together. The smallest of them is then 50 A,
    // which leaves the 40 A head below each of them.
    p.supply.amps = 63;
    p.supply.main_prot.amps = 50;
    p.supply.main_rcd_amps = 63;
    EXPECT_FALSE(has_key(arei_check(p), "arei.groep_selectiviteit"));
}

// The breaker head lets through up to 63 A while the RCD it hangs under is rated for 40 A. The
// finding is about the head and names both devices with their ratings.
TEST(AreiGroups, BreakerHeadUnderASmallerRcd) {
    Project p = quiet_project();
    Rcd diff = make_group(1, "Diff", 30, 40);
    Rcd head = make_group(2, "REM", 0, 63);
    head.breaker = true;
    head.parent = 1;
    p.rcds = {diff, head};
    auto x = first_with_key(arei_check(p), "arei.groep_overbelasting");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->args, (Args{"REM", "63", "Diff", "40"}));
}

TEST(AreiGroups, RcdRatingLimit) {
    struct Case {
        std::uint32_t device;
        std::uint32_t a;
        std::uint32_t b;
        Args args;
    };
    // The circuit ratings are added up and compared with the device. 16 + 20 = 36 fits in 40, and
    // 20 + 20 = 40 fits exactly. With a 25 A device the sum of 36 is too much, and the last
    // argument gives 40 as the rating to choose.
    const Case cases[] = {
        {40, 16, 20, {}},
        {40, 20, 20, {}},
        {25, 16, 20, {"Diff", "25", "36", "36", "40"}},
    };
    for (const Case& c : cases) {
        Project p = quiet_project();
        Rcd g = make_group(1, "Diff", 300, c.device);
        g.kringen = {make_kring(2, c.a), make_kring(3, c.b)};
        p.rcds.push_back(g);
        auto x = first_with_key(arei_check(p), "arei.diff_nominaal");
        if (c.args.empty()) {
            EXPECT_FALSE(x);
        } else {
            ASSERT_TRUE(x);
            EXPECT_EQ(x->args, c.args);
        }
    }
}

TEST(AreiGroups, NestedRcds) {
    // Builds two RCDs in series, the second hanging under the first through parent. The circuit
    // sits under the lower one, and both are rated 40 A so that the rule on ratings stays out of
    // the way.
    auto nested = [](std::uint32_t top_ma, RcdType top_type, std::uint32_t ma) {
        Project p = quiet_project();
        Rcd top = make_group(1, "Boven", top_ma, 40);
        top.rtype = top_type;
        Rcd below = make_group(2, "Onder", ma, 40);
        below.parent = 1;
        below.kringen.push_back(make_kring(3));
        p.rcds = {top, below};
        return arei_check(p);
    };
    auto f = nested(300, RcdType::A, 30);
    const auto s = first_with_key(f, "arei.diff_type_s");
    ASSERT_TRUE(s);
    // The finding belongs to the upper device, since that is the one that has to be type S. With
    // 300 mA above 30 mA only the type is wrong; with 300 mA on both, the lower one is no more
    // sensitive than the upper.
    EXPECT_EQ(s->target_id, 1u);
    EXPECT_EQ(s->args, (Args{"Boven", "Onder"}));
    EXPECT_FALSE(has_key(nested(300, RcdType::S, 30), "arei.diff_type_s"));
    f = nested(300, RcdType::A, 300);
    EXPECT_TRUE(has_key(f, "arei.diff_niet_gevoeliger"));
}

TEST(AreiGroups, LargerRcdBelowUnlessABreakerLiesBetween) {
    Project p = quiet_project();
    Rcd top = make_group(1, "Boven", 300, 40);
    Rcd below = make_group(2, "Onder", 30, 63);
    below.parent = 1;
    below.kringen.push_back(make_kring(3));
    p.rcds = {top, below};
    EXPECT_TRUE(has_key(arei_check(p), "arei.diff_groter"));
    Rcd rem = make_group(4, "REM", 0, 63);
    rem.breaker = true;
    rem.parent = 1;
    // The parent is changed while Onder is still at index 1. The insertion below moves it to index
    // 2, so swapping these two steps would make REM its own parent.
    p.rcds[1].parent = 4;
    p.rcds.insert(p.rcds.begin() + 1, rem);
    EXPECT_FALSE(has_key(arei_check(p), "arei.diff_groter"));
}

TEST(AreiGroups, LessSensitiveThanTheMainRcdOnlyOnTheMainBoard) {
    Project p = quiet_project();
    p.supply.main_rcd_ma = 30;
    Rcd g = make_group(1, "Diff", 300, 40);
    g.kringen.push_back(make_kring(2));
    p.rcds.push_back(g);
    EXPECT_TRUE(has_key(arei_check(p), "arei.diff_minder_gevoelig"));
    p.boards.push_back({7, "Onderbord", ""});
    // Moving the group to a sub-board ends the comparison with the main RCD, although both
    // sensitivities remain 300 and 30 mA.
    p.rcds[0].board = 7;
    EXPECT_FALSE(has_key(arei_check(p), "arei.diff_minder_gevoelig"));
}

TEST(AreiGroups, TypeAcRcdByBuildYear) {
    struct Case {
        std::uint32_t year;
        FindingSeverity severity;
    };
    // A type AC device is only a Tip in a building of 2010. Year 0, meaning unknown, is treated as
    // strictly as 2024.
    for (const Case c : {Case{2010, FindingSeverity::Tip}, Case{0, FindingSeverity::NietConform},
                         Case{2024, FindingSeverity::NietConform}}) {
        Project p = quiet_project();
        p.info.build_year = c.year;
        Rcd g = make_group(1, "Diff", 30, 40);
        g.rtype = RcdType::Ac;
        g.kringen.push_back(make_kring(2));
        p.rcds.push_back(g);
        auto x = first_with_key(arei_check(p), "arei.diff_ac");
        ASSERT_TRUE(x);
        EXPECT_EQ(x->severity, c.severity) << c.year;
    }
}

}  // namespace
}  // namespace vd
