// The diagram looks up the colour of every element's findings through an
// index of the findings built once per layout: it must colour as the scan
// through the findings does.
#include <gtest/gtest.h>

#include "schema/schema_context.h"
#include "safety/finding_fixture.h"

namespace vd {
namespace {

AreiFinding finding(FindingTarget target, std::uint64_t id, FindingSeverity severity) {
    return testing::make_finding(target, id, severity);
}

TEST(SchemaFindingColours, AsTheScanColours) {
    using T = FindingTarget;
    using S = FindingSeverity;
    const std::vector<AreiFinding> findings = {
        finding(T::Kring, 7, S::Tip),         finding(T::Kring, 7, S::Nakijken), finding(T::Kring, 8, S::NietConform),
        finding(T::Kring, 8, S::Nakijken),    finding(T::Group, 7, S::Tip),      finding(T::Point, 9, S::Nakijken),
        finding(T::Supply, 0, S::Nakijken),   finding(T::Installation, 3, S::NietConform),
        finding(T::Board, 2, S::NietConform), finding(T::Point, 9, S::NietConform),
    };
    const Project project;
    const SchemaContext ctx{project, 0, 0, findings, {}, {}, {}};
    for (const T target : {T::General, T::Supply, T::Installation, T::Group, T::Kring, T::Point, T::Board}) {
        for (const std::uint64_t id : {0, 2, 3, 7, 8, 9, 10}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(target) << " " << id);
            EXPECT_EQ(ctx.colour_of(target, id), finding_colour(findings, target, id));
        }
    }
    EXPECT_EQ(ctx.colour_of(T::Kring, 7), ShapeColour::Orange);
    EXPECT_EQ(ctx.colour_of(T::Kring, 8), ShapeColour::Red);
    EXPECT_EQ(ctx.colour_of(T::Group, 7), ShapeColour::Ink);
    // Supply and installation findings colour on their kind alone.
    EXPECT_EQ(ctx.colour_of(T::Supply, 5), ShapeColour::Orange);
    EXPECT_EQ(ctx.colour_of(T::Installation, 0), ShapeColour::Red);
}

TEST(SchemaFindingColours, NoFindings) {
    const Project project;
    const SchemaContext ctx{project, 0, 0, {}, {}, {}, {}};
    EXPECT_EQ(ctx.colour_of(FindingTarget::Kring, 1), ShapeColour::Ink);
    EXPECT_EQ(ctx.colour_of(FindingTarget::Supply, 0), ShapeColour::Ink);
}

}  // namespace
}  // namespace vd
