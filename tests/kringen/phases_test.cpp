/*
 * Checks how circuits are spread over the phases of a net and how much current each conductor then
 * carries. distribute_phases changes the phases in the project itself and returns whether it ran
 * and the remaining difference in amperes, while phase_loads returns a current per conductor.
 * Loads are chosen as round currents at 230 V so the results can be followed by hand.
 */
#include "kringen/phases.h"

#include <gtest/gtest.h>

#include "model/model_fixtures.h"

namespace vd {
namespace {

using test::group;
using test::load_kring;
using test::project_with;

// 2300 W is 10 A at 230 V, 1380 W is 6 A.
constexpr float k10A = 2300.0f;
constexpr float k6A = 1380.0f;

// The two 10 A circuits go first, to P1 and then P2, which leaves P3 for the 6 A one. The spread
// is the highest minus the lowest phase: 10 - 6 = 4 A.
TEST(DistributePhases, LargestFirstOntoLightestPhase) {
    Project p = project_with({group(1, {load_kring(2, k10A, Phase::P3), load_kring(3, k10A, Phase::P3),
                                        load_kring(4, k6A, Phase::P1)})},
                             NetKind::N3x400);
    const PhaseDistribution d = distribute_phases(p);
    EXPECT_TRUE(d.done);
    EXPECT_EQ(p.rcds[0].kringen[0].phase, Phase::P1);
    EXPECT_EQ(p.rcds[0].kringen[1].phase, Phase::P2);
    EXPECT_EQ(p.rcds[0].kringen[2].phase, Phase::P3);
    EXPECT_NEAR(d.spread_a, 4.0f, 1e-4f);
}

TEST(DistributePhases, EqualLoadsPreferLowerPhase) {
    Project p = project_with({group(1, {load_kring(2, k10A, Phase::P3), load_kring(3, k10A, Phase::P3),
                                        load_kring(4, k10A, Phase::P3), load_kring(5, k10A, Phase::P3)})},
                             NetKind::N3x230);
    distribute_phases(p);
    EXPECT_EQ(p.rcds[0].kringen[0].phase, Phase::P1);
    EXPECT_EQ(p.rcds[0].kringen[1].phase, Phase::P2);
    EXPECT_EQ(p.rcds[0].kringen[2].phase, Phase::P3);
    // After three circuits all phases carry 10 A, and the tie again goes to the lowest phase.
    EXPECT_EQ(p.rcds[0].kringen[3].phase, Phase::P1);
}

TEST(DistributePhases, SinglePhaseNetChangesNothing) {
    Project p = project_with({group(1, {load_kring(2, k10A, Phase::P3)})});
    const Project before = p;
    // Nothing can be shifted on this net, so the result is not done and the whole project must
    // compare equal to the copy.
    EXPECT_FALSE(distribute_phases(p).done);
    EXPECT_EQ(p, before);
}

TEST(DistributePhases, ThreePhaseCircuitsKeepTheirPhase) {
    Project p = project_with({group(1, {load_kring(2, 6000.0f, Phase::Drie)})}, NetKind::N3x400);
    const PhaseDistribution d = distribute_phases(p);
    // The run counts as done even though no circuit could move. A three-phase load weighs equally
    // on the phases, so the spread is 0.
    EXPECT_TRUE(d.done);
    EXPECT_EQ(p.rcds[0].kringen[0].phase, Phase::Drie);
    EXPECT_EQ(d.spread_a, 0.0f);
}

TEST(PhaseLoads, NeutralCarriesTheUnbalance) {
    Project one = project_with({group(1, {load_kring(2, k10A, Phase::P1)})}, NetKind::N3x400);
    const PhaseLoads a = phase_loads(one);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_NEAR(a[0], 10.0f, 1e-4f);
    EXPECT_NEAR(a[1], 0.0f, 1e-6f);
    // Index 3 is the neutral. With a single loaded phase the full 10 A returns through it; with
    // three equal phases, 120 degrees apart, the currents cancel. The wider tolerance below allows
    // for float rounding in that sum.
    EXPECT_NEAR(a[3], 10.0f, 1e-4f);

    Project three = project_with({group(1, {load_kring(2, k10A, Phase::P1), load_kring(3, k10A, Phase::P2),
                                            load_kring(4, k10A, Phase::P3)})},
                                 NetKind::N3x400);
    const PhaseLoads b = phase_loads(three);
    EXPECT_NEAR(b[0], 10.0f, 1e-4f);
    EXPECT_NEAR(b[3], 0.0f, 1e-3f);
}

TEST(PhaseLoads, SingleLoadsTwoLinesWithoutNeutral) {
    Project p = project_with({group(1, {load_kring(2, k10A, Phase::P3)})}, NetKind::N3x230);
    const PhaseLoads l = phase_loads(p);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_NEAR(l[0], 10.0f, 1e-4f);
    EXPECT_NEAR(l[1], 0.0f, 1e-6f);
    EXPECT_NEAR(l[2], 10.0f, 1e-4f);

    Project mono = project_with({group(1, {load_kring(2, k10A, Phase::Drie)})});
    const PhaseLoads m = phase_loads(mono);
    ASSERT_EQ(m.size(), 2u);
    // On the two-wire net the three-phase mark is ignored, and the same 10 A flows out and back
    // through both conductors.
    EXPECT_NEAR(m[0], 10.0f, 1e-4f);
    EXPECT_NEAR(m[1], 10.0f, 1e-4f);
}

TEST(PhaseLoads, InvertersAreNotLoad) {
    Kring k = load_kring(2, 1000.0f, Phase::P1);
    // The 4000 W inverter must not show up in the result, which stays at 1000 / 230 = 4.35 A.
    k.points.push_back(test::point(7, PointKind::Omvormer, 4000.0f));
    Project p = project_with({group(1, {k})}, NetKind::N3x400);
    EXPECT_NEAR(phase_loads(p)[0], 1000.0f / 230.0f, 1e-4f);
}

}  // namespace
}  // namespace vd
