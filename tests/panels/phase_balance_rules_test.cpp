/*
 * Checks the figures behind the phase balance panel without drawing anything: the tone of a load
 * ratio, the estimated current, the RCD count with its text, and the balancing itself. The figures
 * are computed straight from a Project, while balancing works on an App because it also records
 * undo and a status.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/app.h"
#include "app/undo.h"
#include "model/model_fixtures.h"
#include "panels/phase_balance_rules.h"

namespace vd {
namespace {

TEST(PhaseBalance, ToneAtTheBounds) {
    EXPECT_EQ(load_tone(0.0f), LoadTone::Success);
    EXPECT_EQ(load_tone(0.8f), LoadTone::Success);
    // nextafter gives the smallest float above the bound, which shows that 0.8 and 1.0 themselves
    // still belong to the milder tone.
    EXPECT_EQ(load_tone(std::nextafter(0.8f, 1.0f)), LoadTone::Warning);
    EXPECT_EQ(load_tone(1.0f), LoadTone::Warning);
    EXPECT_EQ(load_tone(std::nextafter(1.0f, 2.0f)), LoadTone::Danger);
}

TEST(PhaseBalance, NoBreakerCountsAsOneAmpere) {
    // 2300 W on 230 V: 10 A on L and N, times 0.5.
    Project p = test::project_with({test::group(1, {test::load_kring(2, 2300.0f)})});
    // Without a breaker value the ratio would divide by zero. Counting it as 1 A gives 5 A / 1 A =
    // 5, far above 1.0 and so Danger.
    p.supply.amps = 0;
    const PhaseBalanceFigures f = phase_balance_figures(p);
    EXPECT_NEAR(f.estimated_a, 5.0f, 0.01f);
    EXPECT_NEAR(f.ratio, 5.0f, 0.01f);
    EXPECT_EQ(f.tone, LoadTone::Danger);
    const PhaseBalanceFigures none = phase_balance_figures(test::project_with({}));
    EXPECT_EQ(none.estimated_a, 0.0f);
    EXPECT_EQ(none.tone, LoadTone::Success);
}

TEST(PhaseBalance, RcdCountInSingularAndPlural) {
    Project p = test::project_with({test::group(1)});
    p.supply.main_rcd_ma = 0;
    EXPECT_EQ(rcd_count(p), 1u);
    EXPECT_EQ(rcd_count_text(rcd_count(p)), "1 differentieel");
    // With the main RCD at 0 as well nothing is left to count, and zero takes the plural.
    p.rcds[0].ma = 0;
    EXPECT_EQ(rcd_count_text(rcd_count(p)), "0 differentiëlen");
    p.rcds[0].ma = 30;
    p.rcds[0].meter = true;  // a meter that is also an RCD counts here too
    p.supply.main_rcd_ma = 300;
    EXPECT_EQ(rcd_count_text(rcd_count(p)), "2 differentiëlen");
}

TEST(PhaseBalance, BalancingIsOneUndoStepWithItsStatus) {
    App app;
    app.project = test::project_with(
        {test::group(1, {test::load_kring(2, 2300.0f), test::load_kring(3, 2300.0f), test::load_kring(4, 2300.0f)})},
        NetKind::N3x400);
    balance_phases(app);
    EXPECT_TRUE(can_undo(app));
    // Each circuit draws 2300 W / 230 V = 10 A and each phase gets one. Only the start of the
    // status is compared.
    EXPECT_EQ(app.status.rfind("Fasen verdeeld: L1 10,0 A, L2 10,0 A, L3 10,0 A", 0), 0u) << app.status;
    EXPECT_NE(app.project.rcds[0].kringen[0].phase, app.project.rcds[0].kringen[1].phase);

    App single;
    single.project = test::project_with({test::group(1, {test::load_kring(2, 2300.0f)})});
    balance_phases(single);
    // On the fixture's default net there is nothing to divide, so neither an undo step nor a
    // status may appear.
    EXPECT_FALSE(can_undo(single));
    EXPECT_TRUE(single.status.empty());
}

}  // namespace
}  // namespace vd
