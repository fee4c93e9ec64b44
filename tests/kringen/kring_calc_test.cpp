/*
 * Checks the electrical figures of one circuit and the helpers that work on its points. kring_calc
 * takes the circuit, the net and an extra load in watts, and derives current, voltage drop,
 * maximum length and the largest allowed breaker from them. Expected values are worked out by hand
 * or written as the formula itself, with tolerances for float rounding. The remaining tests cover
 * the load estimate, the point count, the room text and kring_fix_mixed, which changes the circuit
 * it is given.
 */
#include "kringen/kring_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/model_fixtures.h"

namespace vd {
namespace {

using test::kring;
using test::point;

// 2300 W at 230 V is 10 A, which is 62.5 % of 16 A. The drop is 2 x 20 m x 10 A x 0.0225 / 2.5 =
// 3.6 V, or 1.565 % of 230 V; at the rated 16 A it is 5.76 V, or 2.504 %. The length at which the
// rated current reaches 5 % is 0.05 x 230 x 2.5 / (2 x 16 x 0.0225) = 39.93 m.
TEST(KringCalc, WorkedSinglePhaseExample) {
    const Kring k = kring(1, {point(1, PointKind::Toestel, 2300.0f)}, 16, 2.5f, 20.0f);
    const KringCalc c = kring_calc(k, NetKind::N2x230, 0.0f);
    EXPECT_NEAR(c.load_w, 2300.0f, 1e-3f);
    EXPECT_NEAR(c.current_a, 10.0f, 1e-4f);
    EXPECT_NEAR(c.load_pct, 62.5f, 1e-3f);
    EXPECT_NEAR(c.drop_pct, 1.565f, 5e-4f);
    EXPECT_NEAR(c.drop_pct_at_rated, 2.504f, 5e-4f);
    EXPECT_NEAR(c.max_length_m, 39.93f, 5e-3f);
    EXPECT_EQ(c.max_breaker_a, 20u);
    EXPECT_TRUE(c.breaker_fits);
}

// With three phases the factor 2 becomes the square root of 3 and the voltage is 400 V. The
// current is 11000 / (1.732 x 400) = 15.88 A, the drop 1.732 x 30 x 15.88 x 0.0225 / 4 = 4.64 V,
// or 1.160 %. The maximum length uses the rated 20 A: 80 / 0.7794 = 102.6 m.
TEST(KringCalc, WorkedThreePhaseExample) {
    Kring k = kring(1, {point(1, PointKind::Toestel, 11000.0f)}, 20, 4.0f, 30.0f);
    k.phase = Phase::Drie;
    const KringCalc c = kring_calc(k, NetKind::N3x400, 0.0f);
    EXPECT_NEAR(c.current_a, 15.88f, 5e-3f);
    EXPECT_NEAR(c.drop_pct, 1.160f, 5e-4f);
    EXPECT_NEAR(c.max_length_m, 102.6f, 0.05f);
}

// The circuit has no points, so the whole load comes from the third argument.
TEST(KringCalc, ExtraLoadIsAdded) {
    const Kring k = kring(1);
    const KringCalc c = kring_calc(k, NetKind::N2x230, 2300.0f);
    EXPECT_NEAR(c.load_w, 2300.0f, 1e-3f);
    EXPECT_NEAR(c.current_a, 10.0f, 1e-4f);
}

TEST(KringCalc, EmptyCircuitHasNoLoad) {
    const KringCalc c = kring_calc(kring(1), NetKind::N2x230, 0.0f);
    EXPECT_EQ(c.load_w, 0.0f);
    EXPECT_EQ(c.current_a, 0.0f);
    EXPECT_EQ(c.drop_pct, 0.0f);
    // This drop depends on the breaker rating and not on the load, so it stays above zero for an
    // empty circuit.
    EXPECT_GT(c.drop_pct_at_rated, 0.0f);
    EXPECT_EQ(c.sockets, 0u);
    EXPECT_EQ(c.light_points, 0u);
}

TEST(KringCalc, NoDeviceHasNoRating) {
    Kring k = kring(1, {point(1, PointKind::Toestel, 2300.0f)}, 20, 2.5f);
    // Without a device there is no rated current. The figures based on it become 0, which also
    // avoids dividing by zero in the load percentage and the maximum length, and the breaker check
    // passes.
    k.prot.kind = ProtectionKind::Geen;
    const KringCalc c = kring_calc(k, NetKind::N2x230, 0.0f);
    EXPECT_EQ(c.load_pct, 0.0f);
    EXPECT_EQ(c.drop_pct_at_rated, 0.0f);
    EXPECT_EQ(c.max_length_m, 0.0f);
    EXPECT_TRUE(c.breaker_fits);
    EXPECT_EQ(c.max_breaker_a, 16u);  // the fuse table still applies
}

TEST(KringCalc, NoCableMeansNoDrop) {
    Kring k = kring(1, {point(1, PointKind::Toestel, 2300.0f)}, 63, 1.5f, 40.0f);
    // The word for no cable is recognised despite the spaces and capitals. The 63 A rating is far
    // above what the table gives even 2.5 mm², yet it fits, because there is no cable to protect.
    k.cable.kind = "  GEEN ";
    const KringCalc c = kring_calc(k, NetKind::N2x230, 0.0f);
    EXPECT_EQ(c.drop_pct, 0.0f);
    EXPECT_EQ(c.drop_pct_at_rated, 0.0f);
    EXPECT_TRUE(c.breaker_fits);
}

TEST(KringCalc, ZeroSectionAndNegativeLength) {
    // A section of zero gets the lowest table value, 6 A, but the 16 A breaker is not reported as
    // too large. A negative length counts as no length and gives no drop. The 0.5 mm² floor keeps
    // the formulas from dividing by zero and gives a maximum length of 5.75 / 0.72 = 7.99 m.
    Kring k = kring(1, {point(1, PointKind::Toestel, 2300.0f)}, 16, 0.0f, -5.0f);
    const KringCalc c = kring_calc(k, NetKind::N2x230, 0.0f);
    EXPECT_EQ(c.max_breaker_a, 6u);
    EXPECT_TRUE(c.breaker_fits);
    EXPECT_EQ(c.drop_pct, 0.0f);
    // The formulas use 0.5 mm².
    EXPECT_NEAR(c.max_length_m, 0.05f * 230.0f * 0.5f / (2.0f * 16.0f * 0.0225f), 1e-3f);
}

TEST(KringCalc, SectionMatchesTableRowWithTolerance) {
    struct Case {
        float section;
        ProtectionKind kind;
        std::uint32_t max_breaker;
    };
    // 2.495 is close enough to count as 2.5 mm² and gives 20 A; 2.48 is not and drops to the row
    // below, 16 A. A section under the smallest row, or NaN, gives 6 A. A fuse is allowed less
    // than a breaker on the same cable: 16 A against 20 A at 2.5 mm².
    const Case cases[] = {
        {2.495f, ProtectionKind::Automaat, 20}, {2.48f, ProtectionKind::Automaat, 16},
        {50.0f, ProtectionKind::Automaat, 125}, {1.0f, ProtectionKind::Automaat, 6},
        {2.5f, ProtectionKind::Smelt, 16},      {6.0f, ProtectionKind::Rcbo, 40},
        {std::numeric_limits<float>::quiet_NaN(), ProtectionKind::Automaat, 6},
    };
    for (const Case& t : cases) {
        Kring k = kring(1, {}, 20, t.section);
        k.prot.kind = t.kind;
        EXPECT_EQ(kring_calc(k, NetKind::N2x230, 0.0f).max_breaker_a, t.max_breaker) << t.section;
    }
}

TEST(KringCalc, BreakerFitsPerTable) {
    Kring k = kring(1, {}, 20, 2.5f);
    // The limit is inclusive: 20 A on 2.5 mm² just fits for a breaker, while the fuse limit of 16
    // A makes the same rating too large.
    EXPECT_TRUE(kring_calc(k, NetKind::N2x230, 0.0f).breaker_fits);
    k.prot.kind = ProtectionKind::Smelt;
    EXPECT_FALSE(kring_calc(k, NetKind::N2x230, 0.0f).breaker_fits);
}

TEST(KringCalc, ThreePhaseOnlyOnThreePhaseNets) {
    Kring k = kring(1, {point(1, PointKind::Toestel, 2300.0f)}, 16, 2.5f, 20.0f);
    k.phase = Phase::Drie;
    // A circuit marked three-phase on a two-wire net is calculated as single-phase, hence 10 A. On
    // the 3x230 net the same load is 2300 / (1.732 x 230) = 5.77 A, and the maximum length rises
    // from 39.93 m to 46.1 m.
    const KringCalc single = kring_calc(k, NetKind::N2x230, 0.0f);
    EXPECT_NEAR(single.current_a, 10.0f, 1e-4f);
    const KringCalc delta = kring_calc(k, NetKind::N3x230, 0.0f);
    EXPECT_NEAR(delta.current_a, 2300.0f / (1.7320508f * 230.0f), 1e-4f);
    EXPECT_NEAR(delta.max_length_m, 0.05f * 230.0f * 2.5f / (1.7320508f * 16.0f * 0.0225f), 1e-3f);
}

TEST(LoadEstimate, SocketsShareDiversity) {
    const Point s1 = point(1, PointKind::Contactdoos, 300.0f);
    const Point s2 = point(2, PointKind::ContactdoosUsb, 300.2f);
    const Point s3 = point(3, PointKind::Contactdoos, 299.6f);
    const std::vector<Point> three = {s1, s2, s3};
    // A socket at about 300 W counts as 200 W, with a shared factor of 0.9 / n + 0.1. For three
    // sockets that is 0.4, so 600 W becomes 240 W. Small deviations such as 300.2 and 299.6 still
    // fall in this group.
    EXPECT_NEAR(points_load_estimate(three, true), 3 * 200 * (0.9f / 3 + 0.1f), 1e-3f);

    std::vector<Point> with_own = three;
    with_own.push_back(point(4, PointKind::Contactdoos, 500.0f));
    // The 500 W socket is added in full and does not change the n of the other three: 240 + 500 =
    // 740 W.
    EXPECT_NEAR(points_load_estimate(with_own, true), 240.0f + 500.0f, 1e-3f);
}

TEST(LoadEstimate, LightingCountsByUnitsTimesFactor) {
    Point a = point(1, PointKind::Lichtpunt, 40.0f);
    a.count = 3;
    Point b = a;
    b.id = 2;
    const std::vector<Point> two = {a, b};
    // Two points of three 40 W lamps are 240 W, and the factor 0.7 makes that 168 W.
    EXPECT_NEAR(points_load_estimate(two, true), 2 * 3 * 40 * 0.7f, 1e-3f);

    Point zero = point(3, PointKind::Lichtpunt, 40.0f);
    // A count of zero is treated as one lamp, in the load (40 x 0.7 = 28 W) as well as in the
    // number of light points.
    zero.count = 0;
    const std::vector<Point> one = {zero};
    EXPECT_NEAR(points_load_estimate(one, true), 28.0f, 1e-4f);
    const Kring k = kring(1, one);
    EXPECT_EQ(kring_calc(k, NetKind::N2x230, 0.0f).light_points, 1u);
}

TEST(LoadEstimate, InvertersCanBeLeftOut) {
    const std::vector<Point> pts = {point(1, PointKind::Omvormer, 4000.0f), point(2, PointKind::Toestel, 500.0f)};
    // The flag decides whether inverters take part: 4000 + 500 W with it, 500 W without. No points
    // at all give exactly 0.
    EXPECT_NEAR(points_load_estimate(pts, true), 4500.0f, 1e-3f);
    EXPECT_NEAR(points_load_estimate(pts, false), 500.0f, 1e-3f);
    EXPECT_EQ(points_load_estimate({}, true), 0.0f);
}

TEST(LoadEstimate, NonFinitePowerReadsAsStandardPower) {
    const std::vector<Point> pts = {point(1, PointKind::Lichtpunt, std::numeric_limits<float>::quiet_NaN()),
                                    point(2, PointKind::Oven, std::numeric_limits<float>::infinity())};
    const float load = points_load_estimate(pts, true);
    EXPECT_TRUE(std::isfinite(load));
    // The light falls back to 40 W and still gets its factor of 0.7; the oven falls back to 3000
    // W. Together that is 3028 W. One NaN or infinity let through would spoil the whole sum.
    EXPECT_NEAR(load, 40.0f * 0.7f + 3000.0f, 1e-3f);
}

TEST(PointCount, ControlsGroupTheAppliancesTheyDrive) {
    Point sw1 = point(10, PointKind::Schakelaar);
    sw1.drives = {1, 2};
    Point sw2 = point(11, PointKind::Schakelaar);
    sw2.drives = {2, 3};
    const std::vector<Point> pts = {
        point(1, PointKind::Ventilator, 60.0f), point(2, PointKind::Rolluik, 150.0f),
        point(3, PointKind::Motor, 750.0f),      sw1, sw2,
        point(4, PointKind::Contactdoos, 300.0f), point(5, PointKind::Toestel, 0.0f),
        point(6, PointKind::Bel, 5.0f),
    };
    // The socket 1; switch 1 for fan and shutter; switch 2 nothing (the
    // shutter is taken) and the motor it takes with it nothing; the
    // appliance without power and the bell nothing.
    EXPECT_EQ(kring_point_count(pts), 2u);
}

TEST(PointCount, WithoutAppliancesOnlySockets) {
    const std::vector<Point> pts = {point(1, PointKind::Contactdoos), point(2, PointKind::Lichtpunt),
                                    point(3, PointKind::Schakelaar)};
    // The light and the switch add nothing here, since the switch drives no appliance.
    EXPECT_EQ(kring_point_count(pts), 1u);
}

TEST(RoomsText, DistinctTrimmedRooms) {
    const std::vector<Point> pts = {point(1, PointKind::Contactdoos, 0, "Keuken"),
                                    point(2, PointKind::Contactdoos, 0, " Keuken"),
                                    point(3, PointKind::Contactdoos, 0, "keuken"),
                                    point(4, PointKind::Contactdoos, 0, "")};
    // Spaces are trimmed before comparing, so the second room is a duplicate, but case matters and
    // "keuken" stays. Empty rooms are skipped, and the order is that of first appearance.
    EXPECT_EQ(kring_rooms_text(pts), "Keuken, keuken");
    EXPECT_EQ(kring_rooms_text({}), "");
}

TEST(FixMixed, RaisesSectionAndLowersRating) {
    struct Case {
        std::string cable;
        ProtectionKind prot;
        std::uint32_t amps;
        float section;
        std::uint32_t want_amps;
        float want_section;
    };
    // The circuits mix sockets and lights, which calls for at most 16 A and at least 2.5 mm².
    // Without a cable the section is left alone, without a device the rating is left alone, and a
    // section that is already larger is not reduced.
    const Case cases[] = {
        {"geen", ProtectionKind::Automaat, 20, 1.5f, 16, 1.5f},
        {"XVB", ProtectionKind::Geen, 32, 1.5f, 32, 2.5f},
        {"XVB", ProtectionKind::Automaat, 20, 4.0f, 16, 4.0f},
    };
    for (const Case& t : cases) {
        Kring k = kring(1, {point(1, PointKind::Contactdoos), point(2, PointKind::LichtpuntLed)}, t.amps, t.section);
        k.cable.kind = t.cable;
        k.prot.kind = t.prot;
        kring_fix_mixed(k);
        EXPECT_EQ(k.prot.amps, t.want_amps) << t.cable;
        EXPECT_EQ(k.cable.section, t.want_section) << t.cable;
    }
    // Without a light the circuit is not mixed, so 20 A on 1.5 mm² stays as it was.
    Kring sockets_only = kring(1, {point(1, PointKind::Contactdoos)}, 20, 1.5f);
    kring_fix_mixed(sockets_only);
    EXPECT_EQ(sockets_only.prot.amps, 20u);
    EXPECT_EQ(sockets_only.cable.section, 1.5f);
}

}  // namespace
}  // namespace vd
