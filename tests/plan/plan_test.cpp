/*
 * Exercises the operations that change a plan as a whole: choosing a neighbouring scale, snapping
 * an odd scale to a standard one, turning and resizing, and placing points in their rooms. Except
 * for the scale step and the bounds, they work on the Project in place, so the tests that expect
 * no change compare it with a copy taken beforehand. Resizing and turning both depend on the
 * bounds of the plan, and without bounds the plan stays as it is.
 */
#include <gtest/gtest.h>

#include "model/model_fixtures.h"
#include "plan/auto_place.h"
#include "plan/plan_geometry.h"

namespace vd {
namespace {

Project plan_project(std::uint32_t scale) {
    Project p;
    p.plan.scale = scale;
    Floor f;
    f.rooms.push_back(Room{1, "Keuken", {100, 100, 500, 300}});
    f.walls.push_back(Wall{2, {100, 100}, {500, 100}});
    f.openings.push_back(Opening{3, OpeningKind::Trap, {300, 200}, 0, 100, 40, 0, false});
    f.marks.push_back(Mark{4, {}, {150, 150}, 10, "", 1});
    p.plan.floors.push_back(f);
    return p;
}

TEST(ScaleStep, Neighbours) {
    struct Case {
        std::uint32_t scale;
        bool down;
        std::uint32_t want;
    };
    // A scale between two standard ones goes to the nearest in the asked direction: 55 gives 50 or
    // 60. At the ends, and beyond them, a step outwards changes nothing, so 12 stays 12 going
    // down, while a step inwards lands on the end of the list, 20 or 2000.
    const Case cases[] = {{50, false, 60},  {50, true, 40},     {55, true, 50},     {55, false, 60},
                          {20, true, 20},   {2000, false, 2000}, {1200, false, 1500}, {12, true, 12},
                          {12, false, 20},  {2500, true, 2000},  {2500, false, 2500}};
    for (const Case& t : cases) EXPECT_EQ(scale_step(t.scale, t.down), t.want) << t.scale << " " << t.down;
}

TEST(PlanScaleSnap, StandardScaleStays) {
    Project p = plan_project(60);
    const Project before = p;
    plan_scale_snap(p);
    EXPECT_EQ(p, before);
    // Above the largest standard scale there is nothing to snap up to, so 2500 is kept.
    p.plan.scale = 2500;
    plan_scale_snap(p);
    EXPECT_EQ(p.plan.scale, 2500u);
}

TEST(PlanScaleSnap, OtherScaleShrinksAboutTheCentre) {
    Project p = plan_project(65);
    p.plan.floors[0].scale = 130;
    Floor second;
    second.scale = 65;
    p.plan.floors.push_back(second);
    plan_scale_snap(p);
    EXPECT_EQ(p.plan.scale, 75u);
    // Going from 1:65 to 1:75 shrinks the drawing by 65 / 75, so real sizes stay the same: 400
    // units become about 346.7. The drawing is also moved, with its centre from (300, 200) to
    // (1485, 920), the middle of the drawing area.
    const float f = 65.0f / 75.0f;
    const Room& r = p.plan.floors[0].rooms[0];
    EXPECT_NEAR((r.rect[0] + r.rect[2]) / 2, 1485.0f, 1e-3f);
    EXPECT_NEAR((r.rect[1] + r.rect[3]) / 2, 920.0f, 1e-3f);
    EXPECT_NEAR(r.rect[2] - r.rect[0], 400.0f * f, 1e-3f);
    EXPECT_NEAR(p.plan.floors[0].openings[0].len, 100.0f * f, 1e-3f);
    EXPECT_NEAR(p.plan.floors[0].openings[0].width, 40.0f * f, 1e-3f);
    // A mark's size is a factor for its symbol and not a length in the plan, so it is not scaled
    // along.
    EXPECT_EQ(p.plan.floors[0].marks[0].size, 1.0f);
    // A floor's own scale moves in the same proportion: 130 x 75 / 65 = 150.
    EXPECT_EQ(p.plan.floors[0].scale, 150u);
    EXPECT_FALSE(p.plan.floors[1].scale.has_value());  // 65 x 75 / 65 equals the plan's scale
}

// A scale of zero is counted as 1, which avoids a factor of zero: the room shrinks to 1 / 20 of
// its width, from 400 to 20 units.
TEST(PlanScaleSnap, ZeroScaleGoesTo20) {
    Project p = plan_project(0);
    plan_scale_snap(p);
    EXPECT_EQ(p.plan.scale, 20u);
    const Room& r = p.plan.floors[0].rooms[0];
    EXPECT_NEAR(r.rect[2] - r.rect[0], 400.0f / 20.0f, 1e-3f);
}

TEST(TransformPlan, QuarterTurnAndNoBounds) {
    Project p;
    Floor f;
    f.rooms.push_back(Room{1, "", {1385, 820, 1585, 1020}});
    f.walls.push_back(Wall{2, {1385, 920}, {1585, 920}});
    f.marks.push_back(Mark{3, {}, {1485, 920}, 300, "", 1});
    p.plan.floors.push_back(f);
    // The plan is centred on (1485, 920), so the turn moves nothing else. The wall's left end, 100
    // left of the centre, comes to lie 100 above it. The square room falls onto itself with its
    // corners still in order, and the mark's angle wraps: 300 + 90 - 360 = 30.
    transform_plan(p, 1, 1.0f);
    const Wall& w = p.plan.floors[0].walls[0];
    EXPECT_NEAR(w.a.x, 1485.0f, 1e-3f);
    EXPECT_NEAR(w.a.y, 820.0f, 1e-3f);
    EXPECT_NEAR(w.b.y, 1020.0f, 1e-3f);
    EXPECT_EQ(p.plan.floors[0].rooms[0].rect, (Rect4{1385, 820, 1585, 1020}));
    EXPECT_EQ(p.plan.floors[0].marks[0].angle, 30.0f);

    Project flat;
    Floor g;
    g.walls.push_back(Wall{1, {0, 0}, {100, 0}});
    flat.plan.floors.push_back(g);
    // A single horizontal wall has no height, which counts as no bounds. The transform then does
    // nothing, even with a factor of 2.
    EXPECT_FALSE(plan_bounds(flat).has_value());
    const Project before = flat;
    transform_plan(flat, 1, 2.0f);
    EXPECT_EQ(flat, before);
}

TEST(PlanBounds, UnderlayOnlyFloorGetsItsRectangle) {
    Project p;
    Floor f;
    f.background = "plan.png";
    f.bg_aspect = 2.0f;
    p.plan.floors.push_back(f);
    const auto b = plan_bounds(p);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(*b, (Rect4{60, 60, 2910, 60 + 2850 / 2.0f}));
    // Even a transform without turn or resize writes the underlay's default rectangle into the
    // floor.
    transform_plan(p, 0, 1.0f);
    EXPECT_TRUE(p.plan.floors[0].bg_rect.has_value());
}

TEST(AutoPlace, PointsGoIntoTheirRoom) {
    Project p = plan_project(50);
    p.plan.sym_size = 1.3f;
    // The room name is matched without regard to case or outer spaces, so " keuken " finds its
    // room. "Zolder" has no room on the plan, and the loose point stays unplaced although its room
    // exists.
    p.rcds.push_back(test::group(1, {test::kring(2, {test::point(3, PointKind::Lichtpunt, 0, " keuken "),
                                                    test::point(4, PointKind::Contactdoos, 0, "Keuken"),
                                                    test::point(5, PointKind::Contactdoos, 0, "Zolder")})}));
    p.loose.push_back(test::point(6, PointKind::Bel, 0, "Keuken"));
    EXPECT_EQ(auto_place_points(p), 2u);
    const auto& pts = p.rcds[0].kringen[0].points;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(pts[i].place.has_value());
        EXPECT_EQ(pts[i].place->floor, 0u);
        EXPECT_EQ(pts[i].place->size, 1.3f);
        EXPECT_GT(pts[i].place->pos.x, 100.0f);
        EXPECT_LT(pts[i].place->pos.x, 500.0f);
        EXPECT_GT(pts[i].place->pos.y, 100.0f);
        EXPECT_LT(pts[i].place->pos.y, 300.0f);
    }
    EXPECT_NE(pts[0].place->pos, pts[1].place->pos);
    EXPECT_FALSE(pts[2].place.has_value());
    EXPECT_FALSE(p.loose[0].place.has_value());
    // Points that have a place are skipped, so a second run places none.
    EXPECT_EQ(auto_place_points(p), 0u);
}

}  // namespace
}  // namespace vd
