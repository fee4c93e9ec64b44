/*
 * Guards the drawing of the evacuation signs in two layers. First the outline tables are compared
 * with known point counts, hole flags and bounding boxes, so an accidental edit of a coordinate
 * list is likely to show. Then the signs are drawn at one fixed place and size, and their shapes
 * are measured to see how they turn, mirror and scale. The second layer builds on the first: the
 * arrow is taken from the exit outline by its index, and its size there gives the expected size on
 * the sheet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <variant>
#include <vector>

#include "safety/evac_outlines.h"
#include "safety/evac_symbols.h"
#include "safety/pictograms.h"

namespace vd {
namespace {

// The table is held as a function pointer and called inside the test loop. The counts and hole
// flags run parallel to the table's polygons, and the four floats give the box around all of its
// points.
struct OutlineCase {
    const char* name;
    std::span<const OutlinePolygon> (*table)();
    std::vector<std::size_t> counts;
    std::vector<int> holes;
    float x0, x1, y0, y1;
};

TEST(EvacOutlines, PolygonsHolesAndBoundingBoxes) {
    const std::vector<OutlineCase> cases = {
        {"exit", exit_outline, {68, 13, 17}, {0, 0, 1}, -0.8196f, 0.8580f, -0.4108f, 0.4139f},
        {"extinguisher", extinguisher_outline, {41, 16, 24, 18, 22, 16, 7}, {0, 0, 0, 0, 0, 0, 1}, -0.3935f, 0.3958f,
         -0.3942f, 0.3958f},
        {"hose reel", hose_reel_outline, {14, 33, 11, 14, 15, 14, 15, 14, 24, 17, 22, 18, 5, 5, 5, 8, 6},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, -0.4038f, 0.4075f, -0.4029f, 0.4097f},
        {"call point", call_point_outline, {19, 17, 16, 24, 61, 19, 20, 20}, {0, 0, 0, 0, 0, 0, 0, 0}, -0.4034f, 0.3954f,
         -0.4071f, 0.4101f},
        {"assembly point", assembly_point_outline, {4, 5, 18, 20, 23, 20, 21, 64, 62, 16, 19, 4, 4},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -0.4956f, 0.4971f, -0.4966f, 0.4976f},
    };
    std::size_t total = 0;
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = c.table();
        // Has to stop the test on a difference, because the loop below uses the same index for the
        // table, the counts and the holes.
        ASSERT_EQ(table.size(), c.counts.size());
        // The limits start at the wrong extremes, so that the first point replaces all four.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].points.size(), c.counts[i]) << i;
            EXPECT_EQ(table[i].hole, c.holes[i]) << i;
            total += table[i].points.size();
            for (const OutlinePoint& p : table[i].points) {
                x0 = std::min(x0, p.x);
                x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y);
                y1 = std::max(y1, p.y);
            }
        }
        // The expected limits are written with four decimals, so the tolerance is one unit of the
        // last one.
        EXPECT_NEAR(x0, c.x0, 1e-4f);
        EXPECT_NEAR(x1, c.x1, 1e-4f);
        EXPECT_NEAR(y0, c.y0, 1e-4f);
        EXPECT_NEAR(y1, c.y1, 1e-4f);
    }
    // The sum over the five tables: 98, 144, 240, 196 and 280 points.
    EXPECT_EQ(total, 958u);
}

// The arrow is found by position, as polygon 1. Reordering the table would make a sign turn the
// wrong part, and this test shows it by requiring that no other polygon lies wholly right of the
// centre.
TEST(EvacOutlines, OnlyTheExitArrowLiesRightOfTheCentre) {
    const auto table = exit_outline();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const bool right = std::all_of(table[i].points.begin(), table[i].points.end(),
                                       [](const OutlinePoint& p) { return p.x > 0.0f; });
        EXPECT_EQ(right, i == 1) << i;
    }
}

// Returns left, top, right and bottom. The shape has to be a polygon, since std::get throws on any
// other kind; without points the box stays inside out.
Rect4 poly_box(const Shape& s) {
    const auto& p = std::get<ShapePoly>(s);
    Rect4 r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec2& v : p.points) {
        r[0] = std::min(r[0], v.x);
        r[1] = std::min(r[1], v.y);
        r[2] = std::max(r[2], v.x);
        r[3] = std::max(r[3], v.y);
    }
    return r;
}

// The tests share the centre (500, 400) and the size 100, and their expected coordinates are
// worked out from these.
Sheet sign(EvacKind kind, float angle) {
    Sheet s;
    evac_symbol_shapes(s, kind, {500.0f, 400.0f}, angle, 100.0f);
    return s;
}

TEST(EvacSymbols, ExitSignMirrorsOnlyWhenTheArrowPointsLeft) {
    const Sheet right = sign(EvacKind::Nooduitgang, 0.0f);
    // At 95 degrees the arrow points just past straight down. The figure must not flip there yet,
    // although the arrow itself has already turned.
    const Sheet steep = sign(EvacKind::Nooduitgang, 95.0f);
    const Sheet left = sign(EvacKind::Nooduitgang, 180.0f);
    // Background, door with figure, head, arrow.
    ASSERT_EQ(right.shapes.size(), 4u);
    ASSERT_EQ(left.shapes.size(), 4u);
    EXPECT_EQ(steep.shapes[1], right.shapes[1]);
    EXPECT_EQ(steep.shapes[2], right.shapes[2]);
    EXPECT_NE(steep.shapes[3], right.shapes[3]);

    const Rect4 door = poly_box(right.shapes[1]);
    const Rect4 mirrored = poly_box(left.shapes[1]);
    // Mirroring around x = 500 turns x into 1000 - x, which swaps the edges: the door's right edge
    // becomes the left edge of the mirrored one.
    EXPECT_NEAR(mirrored[0], 1000.0f - door[2], 1e-3f);
    EXPECT_NEAR(mirrored[2], 1000.0f - door[0], 1e-3f);
    EXPECT_EQ(std::get<ShapePoly>(left.shapes[2]).fill, kSignGreen);

    const Rect4 arrow = poly_box(left.shapes[3]);
    // With the sign mirrored, the arrow moves to the other half, its middle 52.5 left of the
    // centre.
    EXPECT_NEAR((arrow[0] + arrow[2]) / 2.0f, 500.0f - 52.5f, 1e-2f);
    // Turned by 180, the tip is now the leftmost point.
    const auto& pts = std::get<ShapePoly>(left.shapes[3]).points;
    // Finding the tip by position shows that the arrow was really turned; a box moved to the left
    // would look the same with the arrow still pointing right.
    const auto tip = std::min_element(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    EXPECT_NEAR(tip->y, 400.0f, 1.0f);
}

TEST(EvacSymbols, EscapeRouteDownIsCentredAndScaled) {
    const Sheet s = sign(EvacKind::Vluchtrichting, 90.0f);
    ASSERT_EQ(s.shapes.size(), 2u);
    const Rect4 box = poly_box(s.shapes[1]);
    EXPECT_NEAR((box[0] + box[2]) / 2.0f, 500.0f, 1e-2f);
    EXPECT_NEAR((box[1] + box[3]) / 2.0f, 400.0f, 1e-2f);
    // The arrow is shared with the exit sign, so its size is measured from that outline instead of
    // being written here as numbers.
    const auto& arrow = exit_outline()[1].points;
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const OutlinePoint& p : arrow) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // A quarter turn swaps the sides: the height on the sheet comes from the outline's width, and
    // the other way round. Size 100 scales the outline by 105.
    EXPECT_NEAR(box[3] - box[1], 105.0f * (x1 - x0), 1e-2f);
    EXPECT_NEAR(box[2] - box[0], 105.0f * (y1 - y0), 1e-2f);
    const auto& pts = std::get<ShapePoly>(s.shapes[1]).points;
    // Y grows downwards, so the largest y is the lowest point. It has to lie straight below the
    // centre, give or take one unit.
    const auto tip = std::max_element(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    EXPECT_NEAR(tip->x, 500.0f, 1.0f);
}

TEST(EvacSymbols, HereMarkPointsDownRightAtItsDot) {
    const Sheet s = sign(EvacKind::Hier, 0.0f);
    ASSERT_FALSE(s.shapes.empty());
    const auto& dot = std::get<ShapeCircle>(s.shapes[0]);
    // The dot lies 24 from the centre along the diagonal. That is about 16.97 in each direction,
    // which puts it near (516.97, 416.97).
    const float d = 24.0f / std::sqrt(2.0f);
    EXPECT_NEAR(dot.cx, 500.0f + d, 1e-3f);
    EXPECT_NEAR(dot.cy, 400.0f + d, 1e-3f);
    EXPECT_FLOAT_EQ(dot.r, 20.0f);
    EXPECT_EQ(dot.fill, kSignRed);
    // Unlike the upright signs tested below, this mark does turn with its angle.
    EXPECT_NE(s.shapes, sign(EvacKind::Hier, 90.0f).shapes);
}

TEST(EvacSymbols, UprightSignsIgnoreTheAngle) {
    // Leaves out the exit sign, the escape route and the you-are-here mark, which turn. A new
    // upright kind has to be added to this list by hand, or it goes untested.
    for (EvacKind kind : {EvacKind::Noodverlichting, EvacKind::Brandblusser, EvacKind::Haspel, EvacKind::Branddetector,
                          EvacKind::Handmelder, EvacKind::Sirene, EvacKind::Brandcentrale, EvacKind::Verzamelplaats,
                          EvacKind::Ehbo}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const Sheet upright = sign(kind, 0.0f);
        EXPECT_FALSE(upright.shapes.empty());
        // Compares all shapes with those at angle 0, with a slanted and a negative angle among the
        // values, so even a small turn of one part fails.
        for (float a : {37.0f, 90.0f, 180.0f, -135.0f}) EXPECT_EQ(sign(kind, a).shapes, upright.shapes);
    }
}

TEST(EvacSymbols, FireControlPanelCarriesItsLabel) {
    const Sheet s = sign(EvacKind::Brandcentrale, 0.0f);
    // The label has to be the last shape, so that no other part of the symbol covers it.
    const auto& text = std::get<ShapeText>(s.shapes.back());
    EXPECT_EQ(text.text, "BMC");
    EXPECT_EQ(text.align, TextAlign::Center);
    EXPECT_TRUE(text.bold);
    EXPECT_FLOAT_EQ(text.size, 20.0f);
    // The text's y lies 11 above the sign's centre at 400.
    EXPECT_FLOAT_EQ(text.y, 389.0f);
}

}  // namespace
}  // namespace vd
