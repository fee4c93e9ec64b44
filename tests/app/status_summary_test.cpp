/*
 * Checks the compliance badges, built either from bare counts or from a project, and the one-line
 * project description. The expected texts are the Dutch ones, and the badges are compared in
 * order.
 */
#include "app/status_summary.h"

#include <gtest/gtest.h>

#include "model/defaults.h"
#include "model/examples.h"

namespace vd {
namespace {

TEST(StatusSummary, BadgesFromCounts) {
    struct Case {
        std::size_t faults, doubts, circuits;
        std::vector<std::string> texts;
    };
    // Faults and doubts each get a badge, faults first, and a zero count gives none: 2 and 5 make
    // two badges, 0 and 1 make one. Without circuits the counts are ignored, so 4 and 4 still give
    // the neutral text.
    const Case cases[] = {
        {1, 0, 3, {"1 fout"}},
        {2, 5, 3, {"2 fouten", "5 na te kijken"}},
        {0, 1, 3, {"1 na te kijken"}},
        {0, 0, 3, {"AREI in orde"}},
        {4, 4, 0, {"Nog niets te controleren"}},  // nothing to check without circuits
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        for (const StatusBadge& b : compliance_badges(c.faults, c.doubts, c.circuits)) texts.push_back(b.text);
        EXPECT_EQ(texts, c.texts) << c.faults << " " << c.doubts << " " << c.circuits;
    }
    EXPECT_EQ(compliance_badges(1, 0, 1).front().tone, BadgeTone::Danger);
    EXPECT_EQ(compliance_badges(0, 0, 0).front().tone, BadgeTone::Neutral);
}

TEST(StatusSummary, ProjectsAndDescription) {
    // A new project has no circuits, so it takes the same path as the zero-circuit row above.
    EXPECT_EQ(compliance_badges(new_project()).front().text, "Nog niets te controleren");
    EXPECT_FALSE(compliance_badges(household_example()).empty());
}

// The net goes by its short form, not the long label of the supply's field.
TEST(StatusSummary, DescriptionNamesTheNetShort) {
    struct Case {
        NetKind net;
        unsigned year;
        bool household;
        std::string_view want;
    };
    // The rows also vary the year and the household flag, so a fixed text in either place would
    // fail.
    const Case cases[] = {
        {NetKind::N3x400, 1985, true, "3N400V  \u00b7  bouwjaar 1985  \u00b7  huishoudelijk"},
        {NetKind::N3x230, 1975, false, "3x230V  \u00b7  bouwjaar 1975  \u00b7  niet-huishoudelijk"},
        {NetKind::N2x230, 2024, true, "230V  \u00b7  bouwjaar 2024  \u00b7  huishoudelijk"},
    };
    for (const Case& c : cases) {
        Project p = new_project();
        p.supply.net = c.net;
        p.info.build_year = c.year;
        p.info.household = c.household;
        EXPECT_EQ(project_description(p), c.want);
    }
}

}  // namespace
}  // namespace vd
