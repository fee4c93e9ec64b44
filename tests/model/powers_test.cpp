/*
 * Checks the pass that gives points without a usable power a standard one, chosen by their kind
 * and the text of their note. The pass edits the groups in place and returns how many points it
 * changed, so the tests compare both the count and the powers left behind. A power that is already
 * usable stays as it is.
 */
#include "model/powers.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/model_fixtures.h"

namespace vd {
namespace {

using test::group;
using test::kring;
using test::point;

Point noted(std::uint64_t id, PointKind kind, std::string note, float power = 0.0f) {
    Point p = point(id, kind, power);
    p.note = std::move(note);
    return p;
}

TEST(FillMissingPowers, ByKindAndNote) {
    struct Case {
        PointKind kind;
        const char* note;
        float power_w;
    };
    // The kind decides what a note can do: "PV3" leaves a Toestel at the 1000 of an empty note,
    // while "GPV 3" brings a Lichtpunt to 4000. The accented literal is split because C is a hex
    // digit and would otherwise be read as part of the \x89 escape.
    const Case cases[] = {
        {PointKind::Toestel, "Inbraakalarm centrale", 30},
        {PointKind::Toestel, "Pomp vijver", 750},
        {PointKind::Toestel, "", 1000},
        {PointKind::Toestel, "Nikobus voeding", 15},
        {PointKind::Toestel, "Videoparlofoon", 20},
        {PointKind::Toestel, "PV3", 1000},
        {PointKind::Lichtpunt, "PV installatie", 4000},
        {PointKind::Lichtpunt, "GPV 3", 4000},
        {PointKind::Lichtpunt, "Zonnepanelen", 4000},
        {PointKind::Lichtpunt, "\xC3\x89" "CLAIRAGE PANEEL", 4000},
        {PointKind::Oven, "", 3000},
    };
    for (const Case& t : cases) {
        std::vector<Rcd> groups = {group(1, {kring(2, {noted(3, t.kind, t.note)})})};
        EXPECT_EQ(fill_missing_powers(groups), 1u) << t.note;
        EXPECT_EQ(groups[0].kringen[0].points[0].power_w, t.power_w) << t.note;
    }
}

TEST(FillMissingPowers, CircuitWithInverterGivesNoSolarPower) {
    std::vector<Rcd> groups = {group(1, {kring(2, {noted(3, PointKind::Lichtpunt, "Zonnepanelen"),
                                                   noted(4, PointKind::Omvormer, "")})})};
    // The inverter carries the 4000 for the circuit, so the panels' point stays at 0 and is not
    // counted: one change, not two.
    EXPECT_EQ(fill_missing_powers(groups), 1u);
    EXPECT_EQ(groups[0].kringen[0].points[0].power_w, 0.0f);
    EXPECT_EQ(groups[0].kringen[0].points[1].power_w, 4000.0f);
}

TEST(FillMissingPowers, NegativeAndNonFiniteCountAsMissing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<Rcd> groups = {group(1, {kring(2, {point(3, PointKind::Oven, -5.0f), point(4, PointKind::Oven, nan),
                                                   point(5, PointKind::Oven, inf), point(6, PointKind::Schakelaar, 0),
                                                   point(7, PointKind::Schakelaar, nan), point(8, PointKind::Oven, 2500)})})};
    // Ovens 3, 4 and 5 and switch 7, whose NaN becomes 0, make four. Switch 6 already holds 0 and
    // oven 8 keeps its 2500.
    EXPECT_EQ(fill_missing_powers(groups), 4u);
    const auto& pts = groups[0].kringen[0].points;
    EXPECT_EQ(pts[0].power_w, 3000.0f);
    EXPECT_EQ(pts[1].power_w, 3000.0f);
    EXPECT_EQ(pts[2].power_w, 3000.0f);
    EXPECT_EQ(pts[3].power_w, 0.0f);
    EXPECT_EQ(pts[4].power_w, 0.0f);
    EXPECT_EQ(pts[5].power_w, 2500.0f);
    EXPECT_EQ(fill_missing_powers(groups), 0u);
}

TEST(FillMissingPowers, LoosePointsAreNotVisited) {
    Project p;
    p.loose.push_back(point(1, PointKind::Oven));
    // The pass receives only the groups, so it cannot reach the loose oven.
    EXPECT_EQ(fill_missing_powers(p.rcds), 0u);
    EXPECT_EQ(p.loose[0].power_w, 0.0f);
}

}  // namespace
}  // namespace vd
