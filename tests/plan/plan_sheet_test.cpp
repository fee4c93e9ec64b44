// The plan sheet and the opening drawing, on small floors built here and on
// the example house.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lang/language_files.h"
#include "model/examples.h"
#include "plan/opening_draw.h"
#include "plan/plan_labels.h"
#include "plan/plan_sheet.h"
#include "plan/rect_grid.h"
#include "symbols/symbol_ids.h"

namespace vd {
namespace {

// The pointers lead into sheet.shapes, so the sheet must outlive the result. The tests keep it in
// a named variable for that reason.
std::vector<const ShapeText*> texts(const Sheet& sheet) {
    std::vector<const ShapeText*> out;
    for (const Shape& s : sheet.shapes)
        if (const auto* t = std::get_if<ShapeText>(&s)) out.push_back(t);
    return out;
}

bool has_text(const Sheet& sheet, const std::string& text) {
    for (const ShapeText* t : texts(sheet))
        if (t->text == text) return true;
    return false;
}

// One room of 600 by 400 sheet units on a single floor. A unit is a tenth of a millimetre on
// paper: at 1:50 the room measures 3 m by 2 m, at 1:100 it is 6 m by 4 m. The area tests rest on
// these numbers.
Project one_room(std::uint32_t scale) {
    Project p;
    p.plan.scale = scale;
    Floor f;
    f.name = "Gelijkvloers";
    f.rooms.push_back(Room{1, "Keuken", {100, 100, 700, 500}});
    p.plan.floors.push_back(f);
    return p;
}

TEST(PlanSheet, RoomAreasFollowTheScale) {
    ASSERT_TRUE(set_language("nl"));
    Project p = one_room(50);
    Sheet s = plan_sheet(p, 0);
    EXPECT_TRUE(has_text(s, "6,0 m²"));
    EXPECT_EQ(s.caption, std::optional<std::string>("Gelijkvloers - 1:50"));
    // A scale on the floor itself goes before the plan's 1:50. The room keeps its size on paper,
    // so doubling the scale makes the area four times as large, from 6 to 24 m².
    p.plan.floors[0].scale = 100;
    s = plan_sheet(p, 0);
    EXPECT_TRUE(has_text(s, "24,0 m²"));
    EXPECT_EQ(s.caption, std::optional<std::string>("Gelijkvloers - 1:100"));
    EXPECT_TRUE(plan_sheet(p, 1).shapes.empty());  // no such floor
}

// The underlay is fitted into the area from (60, 60) to (2910, 1780) and keeps its aspect. At
// aspect 2 the width decides: 2850 / 2 = 1425 high, so the bottom lies at 1485. At aspect 1 the
// height decides: 1720 by 1720, ending at 1780 both ways.
TEST(PlanSheet, UnderlayTakesTheDrawingAreaCorner) {
    struct Case {
        float aspect;
        Rect4 want;
    };
    const Case cases[] = {{2.0f, {60, 60, 2910, 1485}}, {1.0f, {60, 60, 1780, 1780}}};
    for (const Case& c : cases) {
        Project p = one_room(50);
        p.plan.floors[0].background = "onder.png";
        p.plan.floors[0].bg_aspect = c.aspect;
        const Sheet s = plan_sheet(p, 0);
        // The image has to be the first shape of the sheet. Any shape added ahead of it makes
        // get_if return null and stops the test here.
        const auto* image = std::get_if<ShapeImage>(&s.shapes.front());
        ASSERT_NE(image, nullptr);
        // The shape holds a centre and a size, so each edge is worked out as the centre minus or
        // plus half the size.
        EXPECT_FLOAT_EQ(image->cx - image->w / 2, c.want[0]);
        EXPECT_FLOAT_EQ(image->cy - image->h / 2, c.want[1]);
        EXPECT_FLOAT_EQ(image->cx + image->w / 2, c.want[2]);
        EXPECT_FLOAT_EQ(image->cy + image->h / 2, c.want[3]);
    }
}

// One group with n circuits, of which only the first gets points. They stand in a row on floor 0,
// 150 units apart from x = 200, at the height of the room's middle.
Project circuits(std::size_t n, std::size_t placed_points) {
    Project p = one_room(50);
    p.plan.show_legend = true;
    p.plan.show_wires = true;
    Rcd g;
    g.id = 1;
    g.ma = 30;
    // Circuits and points draw their ids from one counter, in the order they are made. The first
    // circuit is 10 and its first point 11, which the test of the click targets counts on.
    std::uint64_t id = 10;
    for (std::size_t i = 0; i < n; ++i) {
        Kring k;
        k.id = id++;
        k.name = "Kring " + std::to_string(i + 1);
        if (i == 0)
            for (std::size_t j = 0; j < placed_points; ++j) {
                Point pt;
                pt.id = id++;
                pt.kind = PointKind::Lichtpunt;
                pt.place = Place{0, {200.0f + 150.0f * static_cast<float>(j), 300.0f}, 0.0f, 1.0f};
                k.points.push_back(pt);
            }
        g.kringen.push_back(k);
    }
    p.rcds = {g};
    return p;
}

// This counts every dashed line, whatever it belongs to. A caller that wants the wires alone has
// to subtract the count of a sheet without them.
std::size_t dashed_lines(const Sheet& s) {
    std::size_t n = 0;
    for (const Shape& shape : s.shapes)
        if (const auto* l = std::get_if<ShapeLine>(&shape); l && l->dashed) ++n;
    return n;
}

TEST(PlanSheet, WiresAndLegendLimit) {
    ASSERT_TRUE(set_language("nl"));
    // The wire pieces: what show_wires adds (the frame may dash lines too).
    const auto wire_pieces = [](Project p) {
        const std::size_t with = dashed_lines(plan_sheet(p, 0));
        p.plan.show_wires = false;
        return with - dashed_lines(plan_sheet(p, 0));
    };
    // A single point has nothing to be joined to, so switching the wires on adds no line.
    EXPECT_EQ(wire_pieces(circuits(1, 1)), 0u);
    // The 24 are dashes, not wires: a wire between two points is made of several short line
    // shapes. A change in dash length or in the route of the wire changes this number.
    EXPECT_EQ(wire_pieces(circuits(1, 3)), 24u);

    const Sheet s = plan_sheet(circuits(19, 0), 0);
    std::size_t listed = 0;
    // The text size picks out the rows of the legend. The space after "Kring" matters as well,
    // since it keeps the heading "Kringen" out of the count.
    for (const ShapeText* t : texts(s))
        if (t->size == 19.0f && t->text.find("Kring ") != std::string::npos) ++listed;
    EXPECT_EQ(listed, 18u);  // three columns of six; the 19th is left out
    EXPECT_TRUE(has_text(s, "Kringen"));
    EXPECT_FALSE(has_text(s, "bediening via domotica"));
}

TEST(PlanSheet, PointsAreFoundBeforeElements) {
    Project p = circuits(1, 1);
    // The mark lies exactly on the point at (200, 300), and both lie inside the room. All three
    // compete for the same spot, so the order of the targets decides which one is found.
    p.plan.floors[0].marks.push_back(Mark{50, {}, {200.0f, 300.0f}, 0.0f, "B", 1.0f});
    const Sheet s = plan_sheet(p, 0);
    ASSERT_FALSE(s.targets.empty());
    EXPECT_EQ(s.targets.front().item, plan_point_item(11));
    EXPECT_EQ(s.targets[1].item, plan_element_item(50));  // the mark before the room
    // Nothing selected: no highlight disc anywhere.
    for (const Shape& shape : s.shapes) EXPECT_FALSE(std::holds_alternative<ShapeCircle>(shape) &&
                                                     std::get<ShapeCircle>(shape).fill == ShapeColour::IceBlue);
}

// The squares of a wall as the label placement defines them: every one of
// the m + 1 points along it, whatever its length.
std::vector<Rect4> every_wall_square(Vec2 a, Vec2 b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // Steps are at most 20 units: a wall of 800 gets 40 steps and 41 squares. The minimum of 1
    // keeps the division below from being 0 / 0 for a wall without length, which then gives the
    // same square twice.
    const int m = std::max(static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy) / 20.0f)), 1);
    std::vector<Rect4> out;
    for (int i = 0; i <= m; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(m);
        const Vec2 p{a.x + dx * t, a.y + dy * t};
        // Squares of 24 units at steps of no more than 20 overlap their neighbours, so they cover
        // the wall without gaps.
        out.push_back({p.x - 12, p.y - 12, p.x + 12, p.y + 12});
    }
    return out;
}


// Only the squares that can touch a label are looked at: exactly those of
// the whole wall that overlap the region, for walls in, across, along and
// beyond it, in either direction.
TEST(WallLabelObstacles, TheSquaresInTheRegionAreThoseOfTheWholeWall) {
    const Rect4 region{0, 0, 2970, 2100};
    struct Case {
        Vec2 a, b;
    };
    // The edge cases turn on the half square of 12. At y = 2111 the squares start at 2099, inside
    // the region; at 2112 they start at 2100 and only touch it. The last wall has points at x =
    // 2960, 2975 and 2990: the middle one lies outside, but its square starts at 2963 and still
    // counts, while the third starts at 2978 and does not.
    const Case cases[] = {
        {{100, 100}, {900, 100}},                // inside
        {{900, 700}, {100, 1300}},               // inside, slanting back
        {{-200000, 1000}, {200000, 1000}},       // 4 km across the page
        {{1500, 200000}, {1500, -200000}},       // 4 km up through it
        {{-150000, -100000}, {150000, 110000}},  // slanting through a corner region
        {{-5000, 2111}, {8000, 2111}},           // along the edge: squares just reach it
        {{-5000, 2112}, {8000, 2112}},           // just too far
        {{-200000, -500}, {-190000, -500}},      // far away
        {{400, 400}, {400, 400}},                // no length
        {{2960, 50}, {2990, 50}},                // ends just outside
    };
    for (const Case& c : cases) {
        std::vector<Rect4> expected;
        for (const Rect4& square : every_wall_square(c.a, c.b))
            if (rects_overlap(square, region)) expected.push_back(square);
        std::vector<Rect4> got;
        wall_label_obstacles(c.a, c.b, region, got);
        // The vectors must match in order and in exact float values, not just in number. The
        // shortened walk therefore has to compute its points from the same i / m as the full one.
        EXPECT_EQ(got, expected) << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y;
    }
}

// The full wall would give 20001 squares. Only points from x = 0 to 2980 have a square that
// reaches the page, about 150, which stays under the bound of 148 + 3.
TEST(WallLabelObstacles, AWallLongerThanThePageCostsNoMoreThanThePage) {
    std::vector<Rect4> squares;
    wall_label_obstacles({-200000, 1000}, {200000, 1000}, {0, 0, 2970, 2100}, squares);
    EXPECT_LE(squares.size(), 2970u / 20u + 3u);
    squares.clear();
    // Squaring this length overflows a float to infinity, so no usable step count comes out of it.
    // The call must still return, with two squares at most.
    wall_label_obstacles({-1e30f, 1000}, {1e30f, 1000}, {0, 0, 2970, 2100}, squares);
    EXPECT_LE(squares.size(), 2u);
    squares.clear();
    // With a NaN coordinate there is no place to put a square, so the result has to be empty.
    wall_label_obstacles({std::nanf(""), 0}, {10, 10}, {0, 0, 2970, 2100}, squares);
    EXPECT_TRUE(squares.empty());
}

// A mark's label moves away from the walls beside it, to the same place
// whether the walls are as long as the room or run on for kilometres.
TEST(PlanSheet, LabelsKeepClearOfWallsShortOrLong) {
    ASSERT_TRUE(set_language("nl"));
    const Vec2 pos{1000, 1000};
    Sheet scratch;
    // The symbol is drawn on a scratch sheet just to learn its bounds: left, top, right, bottom.
    // The walls are set beside these bounds and the label is compared with them.
    const Rect4 symbol = symbol_with_bounds(scratch, 123, pos, 70.0f, 0.0f, ShapeColour::Ink);
    enum class Side { Right, Left, Above };
    struct Case {
        bool right_wall;
        bool left_wall;
        float half_length;
        Side side;
    };
    const Case cases[] = {
        {false, false, 0, Side::Right},       {true, false, 800, Side::Left},
        {true, false, 200000, Side::Left},    {true, true, 800, Side::Above},
        {true, true, 200000, Side::Above},
    };
    for (const Case& c : cases) {
        Project p = one_room(100);
        Floor& floor = p.plan.floors[0];
        // Without the room, its name and area cannot influence where the label goes; the mark and
        // the walls are all that is left.
        floor.rooms.clear();
        floor.marks.push_back(Mark{50, {}, pos, 0.0f, "M1", 1.0f});
        const auto wall_at = [&](std::uint64_t id, float x) {
            floor.walls.push_back(Wall{id, {x, pos.y - c.half_length}, {x, pos.y + c.half_length}});
        };
        // A wall 20 units from the symbol has squares from 8 to 32 units beyond its edge. That
        // blocks the label on this side: it goes right by default, left when the right is taken,
        // and above when both are.
        if (c.right_wall) wall_at(60, symbol[2] + 20);
        if (c.left_wall) wall_at(61, symbol[0] - 20);
        const Sheet s = plan_sheet(p, 0);
        const ShapeText* label = nullptr;
        for (const ShapeText* t : texts(s))
            if (t->text == "M1") label = t;
        ASSERT_NE(label, nullptr);
        switch (c.side) {
        case Side::Right: EXPECT_GT(label->x, symbol[2]); break;
        case Side::Left: EXPECT_LT(label->x, symbol[0]); break;
        case Side::Above: EXPECT_LT(label->y, symbol[1]); break;
        }
        // The label's y is its middle. Beside the symbol it lies level with the symbol's centre.
        // Above, it is the symbol's top less a gap of 5 and half the text height, 0.9 x 22 / 2 =
        // 9.9, so 14.9 higher than the top.
        EXPECT_LT(std::fabs(label->y - (c.side == Side::Above ? symbol[1] - 5 - 0.9f * 22 / 2 : (symbol[1] + symbol[3]) / 2)),
                  0.01f)
            << c.half_length;
    }
}

TEST(PlanSheet, ExampleHouseFloorsBuild) {
    ASSERT_TRUE(set_language("nl"));
    const Project house = build_example_house();
    ASSERT_FALSE(house.plan.floors.empty());
    for (std::size_t f = 0; f < house.plan.floors.size(); ++f) {
        const Sheet s = plan_sheet(house, f);
        EXPECT_TRUE(s.caption.has_value());
        EXPECT_TRUE(s.label_index.has_value());
        for (const Room& room : house.plan.floors[f].rooms) EXPECT_TRUE(has_text(s, room.name)) << room.name;
    }
}

std::size_t count_kind(const Sheet& s, ShapeKind kind) {
    std::size_t n = 0;
    for (const Shape& shape : s.shapes) n += shape_kind(shape) == kind ? 1 : 0;
    return n;
}

// The last argument fits metres per sheet unit: 0.005 at 1:50 and 0.01 at 1:100. A flight of 600
// is then 3 m long and has 11 step lines. One of 0.1 m still gets 2, and one of 1000 m stops at
// 39, so the count is bounded at both ends.
TEST(OpeningDraw, StairStepsAndDoorRadius) {
    struct Case {
        float len;
        float k;
        std::size_t step_lines;
    };
    // Step lines plus the walking line.
    const Case cases[] = {{600, 0.005f, 11}, {20, 0.005f, 2}, {100000, 0.01f, 39}};
    for (const Case& c : cases) {
        Sheet s;
        draw_opening(s, Opening{1, OpeningKind::Trap, {500, 500}, 0, c.len, 80, 0, false}, ShapeColour::Graphite, {},
                     1.0f, c.k);
        EXPECT_EQ(count_kind(s, ShapeKind::Line), c.step_lines + 1) << c.len;
    }
    Sheet door;
    draw_opening(door, Opening{1, OpeningKind::Deur, {0, 0}, 0, 20, 0, 5, false}, ShapeColour::Graphite, {}, 1.0f,
                 0.005f);
    Sheet same;
    draw_opening(same, Opening{1, OpeningKind::Deur, {0, 0}, 0, 20, 0, 1, false}, ShapeColour::Graphite, {}, 1.0f,
                 0.005f);
    EXPECT_EQ(door, same);  // flip taken modulo 4
    // The index ties this check to the order in which a door is drawn. std::get throws if the
    // fourth shape is no longer a line.
    const auto& leaf = std::get<ShapeLine>(door.shapes[3]);
    EXPECT_NEAR(std::hypot(leaf.x2 - leaf.x1, leaf.y2 - leaf.y1), 10.0f, 1e-3f);  // radius kept at 10
}

TEST(OpeningDraw, WindowWallGapAndDirection) {
    Sheet s;
    draw_opening(s, Opening{1, OpeningKind::Raam, {100, 100}, 0, 100, 0, 0, false}, ShapeColour::Graphite, {}, 1.0f,
                 0.005f);
    const auto& gap = std::get<ShapePoly>(s.shapes.front());
    EXPECT_FLOAT_EQ(gap.width, 1.2f);
    EXPECT_FLOAT_EQ(gap.points[0].x, 50.6f);
    EXPECT_FLOAT_EQ(gap.points[0].y, 100.0f - 11.4f);
    EXPECT_FLOAT_EQ(gap.points[2].x, 149.4f);
    // A turn of 90 degrees takes the start of the flight from 50 left of the centre to 50 above
    // it, as y grows downwards. The stairs then run down the page.
    Sheet down;
    draw_opening(down, Opening{1, OpeningKind::Trap, {0, 0}, 90, 100, 10, 0, false}, ShapeColour::Graphite, {}, 1.0f,
                 0.005f);
    const auto& flight = std::get<ShapePoly>(down.shapes.front());
    EXPECT_NEAR(flight.points[0].y, -50.0f, 1e-3f);  // the start lies above the centre
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

TEST(PlanLabels, MarksAndOpenings) {
    ASSERT_TRUE(set_language("nl"));
    EXPECT_EQ(mark_kind_label(MarkKindVariant::Teller, 0), "kWh-teller");
    EXPECT_EQ(mark_kind_label(MarkKindVariant::Bord, 7), "Zekeringkast / bord");
    // A mark of the kind Ander takes its name from its symbol id, whereas the board above keeps
    // its fixed label with symbol 7.
    EXPECT_EQ(mark_kind_label(MarkKindVariant::Ander, 0), symbol_name(0));
    EXPECT_EQ(opening_kind_label(OpeningKind::Trap), "Trap");
    EXPECT_EQ(opening_wall_hint(OpeningKind::Trap), opening_wall_hint(OpeningKind::Poort));
    EXPECT_NE(opening_wall_hint(OpeningKind::Raam), opening_wall_hint(OpeningKind::Deur));
    ASSERT_TRUE(set_language("fr"));
    EXPECT_EQ(opening_kind_label(OpeningKind::Raam), "Fenêtre");
    // The label functions read a language that outlives the test, so it is set back to Dutch for
    // whatever runs next.
    ASSERT_TRUE(set_language("nl"));
}

}  // namespace
}  // namespace vd
