/*
 * Checks how symbol definitions become shapes on a Sheet, from the lowest call upwards.
 * symbol_emit is given hand-made definitions, symbol_draw_id looks an id up, and the centred and
 * on-wire calls also work out scale and place. Each test draws into a Sheet of its own and reads
 * the shapes back, by index where the order matters or by type through of_kind. Many expected
 * numbers come from the geometry of table entries such as 1, 2 and 12, so editing those entries
 * changes results here too.
 */
#include "symbols/symbol_draw.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vd {
namespace {

// Copies out the shapes of one type in sheet order, so index 0 is the first one drawn of that
// type, whatever other shapes lie between.
template <typename T>
std::vector<T> of_kind(const Sheet& sheet) {
    std::vector<T> out;
    for (const Shape& s : sheet.shapes)
        if (const T* t = std::get_if<T>(&s)) out.push_back(*t);
    return out;
}

TEST(SymbolEmit, ArcSegments) {
    struct Case {
        float start, end;
        std::size_t points;
    };
    // The last two sweep past what an int counts in 8-degree steps (the
    // second even past what a float holds): still the most segments.
    const Case cases[] = {{270, 450, 24}, {0, 10, 4}, {0, 1000, 91}, {0, 1, 4}, {0, 3e10f, 91}, {-3e38f, 3e38f, 91}};
    // A sweep of 180 degrees at 8 degrees a step takes 22.5 steps, so 23 segments and 24 points.
    // Short arcs still get 4 points, and 91 is the ceiling: 1000 degrees would need 125 steps.
    for (const Case& c : cases) {
        SymbolDef def;
        def.circles.push_back(SymbolCircle{{0, 0}, 10, c.start, c.end, 1, false});
        Sheet sheet;
        symbol_emit(sheet, def, {0, 0}, 1, 0, false, false, ShapeColour::Ink, 2);
        const auto polys = of_kind<ShapePoly>(sheet);
        ASSERT_EQ(polys.size(), 1u);
        EXPECT_EQ(polys[0].points.size(), c.points) << c.end;
        const float rad = c.end * 0.017453292f;
        // The last point must land on the end angle itself, also when the number of segments was
        // limited. For an end of 10 degrees x is 10 * cos(10°), about 9.85.
        EXPECT_NEAR(polys[0].points.back().x, 10 * std::cos(rad), 1e-3);
    }
}

TEST(SymbolEmit, PassOrderFillsAndFlip) {
    SymbolDef def;
    // This open path is defined first but expected last: the filled closed path comes out first,
    // then the circle, then the open line, so that fills do not cover it.
    def.paths.push_back(SymbolPath{{{1, 0}, {2, 0}}, false, 1});
    def.paths.push_back(SymbolPath{{{0, 0}, {1, 0}, {0, 1}}, true, 3});
    def.circles.push_back(SymbolCircle{{5, 0}, 2, 3, 2, 2, true});
    Sheet sheet;
    symbol_emit(sheet, def, {100, 100}, 2, 0, true, false, ShapeColour::Red, 2.5f);
    ASSERT_EQ(sheet.shapes.size(), 3u);
    const auto& closed = std::get<ShapePoly>(sheet.shapes[0]);
    EXPECT_TRUE(closed.closed);
    // Fill 3 takes the drawing colour, while fill 2 on the circle below gives White although the
    // drawing colour is Red.
    EXPECT_EQ(closed.fill, ShapeColour::Red);
    const auto& circle = std::get<ShapeCircle>(sheet.shapes[1]);
    EXPECT_EQ(circle.fill, ShapeColour::White);
    EXPECT_FLOAT_EQ(circle.cx, 90.0f);  // flipped, then scaled
    EXPECT_FLOAT_EQ(circle.r, 4.0f);
    const auto& open = std::get<ShapePoly>(sheet.shapes[2]);
    EXPECT_FALSE(open.fill.has_value());
    // The point (2, 0) is mirrored to -2, doubled to -4 and moved by 100, which gives 96.
    EXPECT_FLOAT_EQ(open.points[1].x, 96.0f);
}

TEST(SymbolOnWire, BellHorizontalWithLeads) {
    Sheet sheet;
    symbol_draw_on_wire(sheet, 1, {0, 0}, {68, 0}, true, ShapeColour::Ink, 2.5f);
    const auto leads = of_kind<ShapeLine>(sheet);
    ASSERT_EQ(leads.size(), 2u);
    // The symbol takes 28 of the 68, which leaves 20 on each side: the leads run from 0 to 20 and
    // from 48 to 68.
    EXPECT_FLOAT_EQ(leads[0].x2, 20.0f);
    EXPECT_FLOAT_EQ(leads[1].x1, 48.0f);
    const auto polys = of_kind<ShapePoly>(sheet);
    ASSERT_EQ(polys.size(), 3u);  // two lines and the arc
    EXPECT_NEAR(polys[0].points[0].x, 27.0f, 1e-4);  // (-7, -21) placed at 34
    EXPECT_NEAR(polys[0].points[0].y, -21.0f, 1e-4);
}

TEST(SymbolOnWire, VerticalWireTurnsAHorizontalSymbol) {
    Sheet sheet;
    symbol_draw_on_wire(sheet, 1, {0, 0}, {0, 68}, true, ShapeColour::Ink, 2.5f);
    const auto polys = of_kind<ShapePoly>(sheet);
    ASSERT_FALSE(polys.empty());
    // (-7, -21) turned by 90 degrees: (21, -7), then at (0, 34).
    EXPECT_NEAR(polys[0].points[0].x, 21.0f, 1e-3);
    EXPECT_NEAR(polys[0].points[0].y, 27.0f, 1e-3);

    // A vertical symbol keeps its own orientation on a downward wire.
    Sheet upright;
    symbol_draw_on_wire(upright, 125, {0, 0}, {0, 68}, false, ShapeColour::Ink, 2.5f);
    const auto bars = of_kind<ShapePoly>(upright);
    // bars[1] is read next, so fewer than two polylines must end the test here.
    ASSERT_GE(bars.size(), 2u);
    EXPECT_NEAR(bars[1].points[0].y, bars[1].points[1].y, 1e-3);  // the earth bar stays horizontal
}

TEST(SymbolOnWire, LongSymbolShrinksToTheWire) {
    // Hoorn spans 68; on a wire of 50 it would overrun, so it gets 50 / 68.
    Sheet sheet;
    symbol_draw_on_wire(sheet, 2, {0, 0}, {50, 0}, false, ShapeColour::Ink, 2.5f);
    float lo = 1e9f, hi = -1e9f;
    for (const auto& p : of_kind<ShapePoly>(sheet))
        for (const Vec2 q : p.points) lo = std::min(lo, q.x), hi = std::max(hi, q.x);
    // Centred on 25 at full size, the symbol would run from -9 to 59. The small margin allows for
    // float rounding.
    EXPECT_GE(lo, -0.01f);
    EXPECT_LE(hi, 50.01f);
}

TEST(SymbolOnWire, GenericPictogramAndShortWires) {
    for (const std::uint32_t id : {0u, 192u}) {
        Sheet sheet;
        symbol_draw_on_wire(sheet, id, {0, 0}, {100, 0}, true, ShapeColour::Ink, 2.5f);
        const auto lines = of_kind<ShapeLine>(sheet);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_FLOAT_EQ(lines[0].x2, 22.0f);
        EXPECT_FLOAT_EQ(lines[1].x1, 78.0f);
        EXPECT_FLOAT_EQ(lines[2].x1, 22.0f);
        EXPECT_FLOAT_EQ(lines[2].x2, 78.0f);
        // The pictogram is 56 long and centred on (50, 0). The stroke reaches 2.8 along and 11.2
        // across from there, which is 0.05 and 0.2 of 56.
        EXPECT_NEAR(lines[3].x1, 47.2f, 1e-3);
        EXPECT_NEAR(lines[3].y1, -11.2f, 1e-3);
        EXPECT_NEAR(lines[3].x2, 52.8f, 1e-3);
        EXPECT_NEAR(lines[3].y2, 11.2f, 1e-3);
    }
    Sheet none;
    symbol_draw_on_wire(none, 1, {0, 0}, {0.3f, 0}, true, ShapeColour::Ink, 2.5f);
    // NaN compares false with every number, so a plain "shorter than the minimum" check would let
    // it through. This case holds the rule that such a wire draws nothing.
    symbol_draw_on_wire(none, 1, {0, 0}, {NAN, 0}, true, ShapeColour::Ink, 2.5f);
    EXPECT_TRUE(none.shapes.empty());
}

TEST(SymbolCentered, ScaleAndFallback) {
    Sheet sheet;
    symbol_draw_centered(sheet, 12, {500, 500}, 56, 0, ShapeColour::Ink, 2);
    const auto circles = of_kind<ShapeCircle>(sheet);
    ASSERT_EQ(circles.size(), 1u);
    // Id 12 has a circle of radius 14 in its own units, so a size of 56 draws it at scale 1.
    EXPECT_FLOAT_EQ(circles[0].r, 14.0f);
    EXPECT_FLOAT_EQ(circles[0].cx, 500.0f);

    Sheet generic;
    // Without an entry the centred call falls back to two lines, and the first spans the full
    // size: 100 - 20 to 100 + 20.
    symbol_draw_centered(generic, 134, {100, 100}, 40, 0, ShapeColour::Ink, 2);
    const auto lines = of_kind<ShapeLine>(generic);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].x1, 80.0f);
    EXPECT_FLOAT_EQ(lines[0].x2, 120.0f);
}

TEST(SymbolDrawId, ScaleFloorAndMissing) {
    Sheet sheet;
    // A scale of 0 is raised to 0.05, so the symbol still draws, with a radius of 0.7.
    EXPECT_TRUE(symbol_draw_id(sheet, 12, {0, 0}, 0, 0, false, false, ShapeColour::Ink));
    EXPECT_FLOAT_EQ(of_kind<ShapeCircle>(sheet)[0].r, 14.0f * 0.05f);
    Sheet empty;
    // Unlike the centred and on-wire calls, this one has no fallback: it returns false and leaves
    // the sheet as it was, so the caller can decide.
    EXPECT_FALSE(symbol_draw_id(empty, 134, {0, 0}, 1, 0, false, false, ShapeColour::Ink));
    EXPECT_TRUE(empty.shapes.empty());
}

}  // namespace
}  // namespace vd
