/*
 * Checks the shapes that the push helpers append to a Sheet, the box that shapes_bounds puts
 * around them, and the RGB values of the palette. Tests start from a fresh Sheet, push shapes and
 * read back the last one or the bounds. Missing shapes and NaN coordinates get their own cases,
 * since the bounds then lean on the page.
 */
#include "draw/sheet.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace vd {
namespace {

// std::get throws if the last shape is not a polygon. The reference points into s.shapes, so a
// later push can leave it dangling.
const ShapePoly& last_poly(const Sheet& s) { return std::get<ShapePoly>(s.shapes.back()); }

TEST(Sheet, NewSheetIsEmptyA4Landscape) {
    Sheet s;
    EXPECT_FALSE(s.label_index);
    EXPECT_FALSE(s.caption);
    EXPECT_TRUE(s.shapes.empty());
    EXPECT_EQ(s.page, (Rect4{0, 0, 2970, 2100}));
}

TEST(Sheet, ArcPointCounts) {
    struct Case {
        float start, end;
        std::size_t points;
    };
    // The counts fit one segment per 10 degrees, at least 4 and at most 72, plus the starting
    // point: 90 gives 9 + 1 = 10, 0 gives 4 + 1 = 5, and 1000 or infinity stops at 72 + 1 = 73.
    for (const Case& c : {Case{0, 0, 5}, Case{0, 90, 10}, Case{0, 360, 37}, Case{0, 1000, 73},
                          Case{90, 0, 10}, Case{0, std::numeric_limits<float>::infinity(), 73}}) {
        Sheet s;
        push_arc(s, {100, 100}, 50, c.start, c.end, 2, ShapeColour::Ink);
        const ShapePoly& p = last_poly(s);
        EXPECT_EQ(p.points.size(), c.points) << c.start << ".." << c.end;
        EXPECT_FALSE(p.closed);
        EXPECT_FALSE(p.fill);
    }
    Sheet s;
    push_arc(s, {100, 100}, 50, 0, 360, 2, ShapeColour::Ink);
    EXPECT_NEAR(last_poly(s).points.front().x, last_poly(s).points.back().x, 1e-3);
    EXPECT_NEAR(last_poly(s).points.front().y, last_poly(s).points.back().y, 1e-3);
    push_arc(s, {0, 0}, 10, 90, 0, 1, ShapeColour::Ink);
    EXPECT_NEAR(last_poly(s).points.front().y, 10, 1e-3);  // starts at 90 degrees
    EXPECT_NEAR(last_poly(s).points.back().x, 10, 1e-3);   // ends at 0 degrees
}

TEST(Sheet, RectKeepsCornerOrder) {
    Sheet s;
    push_rect(s, 10, 20, 5, 2, 1, ShapeColour::Ink, ShapeColour::White);
    const ShapePoly& p = last_poly(s);
    EXPECT_TRUE(p.closed);
    ASSERT_EQ(p.points.size(), 4u);
    // Both extents run backwards here and must come out unsorted, x changing first and then y.
    EXPECT_EQ(p.points[0], (Vec2{10, 20}));
    EXPECT_EQ(p.points[1], (Vec2{5, 20}));
    EXPECT_EQ(p.points[2], (Vec2{5, 2}));
    EXPECT_EQ(p.points[3], (Vec2{10, 2}));
    EXPECT_EQ(p.fill, ShapeColour::White);
}

TEST(Sheet, Bounds) {
    Sheet empty;
    EXPECT_EQ(shapes_bounds(empty), empty.page);

    Sheet text;
    push_text(text, 30, 40, "een lange tekst die niet meetelt", 24, ShapeColour::Ink);
    EXPECT_EQ(shapes_bounds(text), (Rect4{30, 40, 30, 40}));

    Sheet mixed;
    push_line(mixed, 10, 10, 20, 20, 1, ShapeColour::Ink);
    mixed.shapes.emplace_back(ShapeCircle{100, 100, 5, 1, std::nullopt, ShapeColour::Ink});
    mixed.shapes.emplace_back(ShapeImage{false, false, 40, 20, 45, 500, 500, "x.png"});
    // The far corner comes from the image's centre: 500 + 40/2 = 520 and 500 + 20/2 = 510. Turned
    // by its 45 degrees it would reach about 521 both ways.
    EXPECT_EQ(shapes_bounds(mixed), (Rect4{10, 10, 520, 510}));  // image unrotated

    const float nan = std::numeric_limits<float>::quiet_NaN();
    Sheet partly;
    push_line(partly, nan, 5, 7, nan, 1, ShapeColour::Ink);
    // NaN is dropped per coordinate, not per point: the first end still gives y 5 and the second x
    // 7.
    EXPECT_EQ(shapes_bounds(partly), (Rect4{7, 5, 7, 5}));

    Sheet none;
    push_line(none, nan, nan, nan, nan, 1, ShapeColour::Ink);
    EXPECT_EQ(shapes_bounds(none), none.page);

    Sheet no_y;
    push_line(no_y, 1, nan, 2, nan, 1, ShapeColour::Ink);
    // Each axis falls back separately: x keeps 1 to 2, y takes the page's 0 to 2100.
    EXPECT_EQ(shapes_bounds(no_y), (Rect4{1, 0, 2, 2100}));
}

TEST(Sheet, PaletteValues) {
    EXPECT_EQ(colour_rgb(ShapeColour::Ink), (std::array<std::uint8_t, 3>{0x14, 0x18, 0x21}));
    EXPECT_EQ(colour_rgb(ShapeColour::Watermark), (std::array<std::uint8_t, 3>{0xD7, 0x23, 0x23}));
    EXPECT_EQ(colour_rgb(ShapeColour::from_rgb(255, 0, 0)), (std::array<std::uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ(shape_kind(Shape{ShapeImage{}}), ShapeKind::Image);
}

}  // namespace
}  // namespace vd
