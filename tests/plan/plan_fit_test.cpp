// One floor's moves and scale, and fitting the drawing to the sheet.
#include <gtest/gtest.h>

#include "plan/plan_geometry.h"

namespace vd {
namespace {

Project with_floor(Rect4 room) {
    Project p;
    p.plan.scale = 50;
    Floor f;
    f.rooms.push_back(Room{1, "R", room});
    f.openings.push_back(Opening{2, OpeningKind::Deur, {room[0] + 50, room[1]}, -30, 90, 40, 0, false});
    f.openings.push_back(Opening{3, OpeningKind::Trap, {room[0] + 100, room[1] + 100}, 0, 200, 80, 0, false});
    p.plan.floors.push_back(f);
    p.plan.floors.push_back(Floor{});
    return p;
}

TEST(FloorGeometry, TransformKeepsAnglesAndDoorWidth) {
    Project p = with_floor({1000, 600, 1400, 1000});
    Point pt;
    pt.place = Place{0, {1200, 800}, 15, 1};
    p.loose.push_back(pt);
    transform_floor(p, 0, 2.0f, {10, 0});
    const Floor& f = p.plan.floors[0];
    EXPECT_FLOAT_EQ(f.openings[0].len, 180.0f);
    EXPECT_FLOAT_EQ(f.openings[0].width, 40.0f);  // a door keeps its width
    EXPECT_FLOAT_EQ(f.openings[0].angle, -30.0f);  // not normalised: unchanged
    EXPECT_FLOAT_EQ(f.openings[1].width, 160.0f);
    EXPECT_EQ(p.loose[0].place->angle, 15.0f);
    const std::optional<Rect4> b = floor_bounds(p, 0);
    ASSERT_TRUE(b);
    EXPECT_FALSE(floor_bounds(p, 1));  // the empty floor
    EXPECT_FALSE(floor_bounds(p, 9));
    transform_floor(p, 1, 2.0f, {5, 5});  // no bounds: nothing happens
    EXPECT_EQ(p.plan.floors[1], Floor{});
}

TEST(FloorGeometry, CentreAndRescaleFloor) {
    Project p = with_floor({100, 100, 500, 300});
    centre_floor(p, 0);
    const Rect4 b = *floor_bounds(p, 0);
    EXPECT_NEAR((b[0] + b[2]) / 2, 1485.0f, 1e-3f);
    EXPECT_NEAR((b[1] + b[3]) / 2, 920.0f, 1e-3f);

    const float w = p.plan.floors[0].rooms[0].rect[2] - p.plan.floors[0].rooms[0].rect[0];
    rescale_floor(p, 0, 100);
    EXPECT_EQ(p.plan.floors[0].scale, std::optional<std::uint32_t>(100));
    const Rect4 r = p.plan.floors[0].rooms[0].rect;
    EXPECT_NEAR(r[2] - r[0], w / 2, 1e-3f);  // real size kept at the larger scale
    rescale_floor(p, 0, 50);
    EXPECT_FALSE(p.plan.floors[0].scale);  // back to the plan's scale
}

TEST(FitPlan, LargestStandardScaleThatFits) {
    Project p = with_floor({0, 0, 400, 200});  // 400 x 200 at 1:50 (plus the opening boxes)
    fit_plan_to_sheet(p);
    EXPECT_EQ(p.plan.scale, 20u);  // even 1:20 fits in the drawing area
    const Rect4 b = *plan_bounds(p);
    EXPECT_NEAR((b[0] + b[2]) / 2, 1485.0f, 1e-2f);

    Project huge = with_floor({0, 0, 4000000, 1000});  // fits at no standard scale
    fit_plan_to_sheet(huge);
    EXPECT_EQ(huge.plan.scale, 50u);
    const Rect4 hb = *plan_bounds(huge);
    EXPECT_NEAR((hb[1] + hb[3]) / 2, 920.0f, 1.0f);  // only centred
}

}  // namespace
}  // namespace vd
