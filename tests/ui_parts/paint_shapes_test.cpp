/*
 * Tests how sheet shapes reach the screen: polygons are cut into triangles, shape colours become
 * ImGui colours, and sheet points are scaled and shifted by a ShapeView. The geometry and colour
 * functions are called directly and compared with worked numbers. The painting tests run a harness
 * frame and count the vertices added to the window's draw list, which shows that something was
 * painted but not what it looks like.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui_harness/ui_harness.h"
#include "ui_parts/paint_shapes.h"

namespace vd {
namespace {

TEST(Triangulate, ConvexConcaveAndDegenerate) {
    const std::vector<ImVec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Three indices per triangle: a square gives two triangles, so six indices.
    EXPECT_EQ(triangulate_polygon(square).size(), 6u);
    // An L shape: concave, six corners, four triangles.
    const std::vector<ImVec2> ell = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    const std::vector<int> t = triangulate_polygon(ell);
    ASSERT_EQ(t.size(), 12u);
    float area = 0.0f;
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const ImVec2 a = ell[static_cast<std::size_t>(t[i])];
        const ImVec2 b = ell[static_cast<std::size_t>(t[i + 1])];
        const ImVec2 c = ell[static_cast<std::size_t>(t[i + 2])];
        // Half the absolute cross product of two edges is the triangle's area. Taking it per
        // triangle keeps opposite windings from cancelling out, so overlap or a triangle outside
        // the shape would push the sum above the L's 20 * 10 + 10 * 10 = 300.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    EXPECT_FLOAT_EQ(area, 300.0f);  // no triangle outside the L
    EXPECT_TRUE(triangulate_polygon({{0, 0}, {1, 1}}).empty());
    // All points on one line, or a bow tie: ends, whatever it gives.
    EXPECT_LE(triangulate_polygon({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).size(), 6u);
    // Four corners allow at most two triangles, so the bound also shows that the loop over a
    // crossing outline stops.
    EXPECT_LE(triangulate_polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}}).size(), 6u);
}

TEST(ShapeColour, TheWatermarkIsTranslucentEverythingElseOpaque) {
    EXPECT_EQ(shape_colour(ShapeColour::Red), IM_COL32(0xC8, 0x1E, 0x28, 255));
    EXPECT_EQ(shape_colour(ShapeColour::Watermark), IM_COL32(0xD7, 0x23, 0x23, 71));
    EXPECT_EQ(shape_colour(ShapeColour::from_rgb(1, 2, 3)), IM_COL32(1, 2, 3, 255));
}

TEST(PaintShapes, EveryKindPaintsAndBadNumbersAreLeftOut) {
    test::UiHarness ui;
    Sheet sheet;
    push_line(sheet, 0, 0, 100, 100, 2.0f, ShapeColour::Ink, true);
    push_rect(sheet, 10, 10, 50, 40, 1.0f, ShapeColour::Blue, ShapeColour::IceBlue);
    push_text(sheet, 20, 20, "Keuken", 24.0f, ShapeColour::Ink, TextAlign::Center, true, 90.0f);
    // The text size is not a number; painting the sheet must get past this shape to the ones after
    // it.
    push_text(sheet, 20, 20, "nan", std::nanf(""), ShapeColour::Ink);
    sheet.shapes.push_back(ShapeCircle{30, 30, 5, 1.0f, ShapeColour::Red, ShapeColour::Ink});
    sheet.shapes.push_back(ShapeImage{false, false, 10, 10, 0, 5, 5, "ontbreekt.png"});
    int vertices = 0;
    ui.frame([&] {
        ImDrawList* painter = ImGui::GetWindowDrawList();
        const int before = painter->VtxBuffer.Size;
        // The picture map is empty, so the image has no texture here. The count below covers all
        // shapes together.
        paint_shapes(sheet.shapes, painter, ShapeView{ImVec2(10, 10), 2.0f}, {}, ImVec2(0, 0), ImVec2(800, 800));
        vertices = painter->VtxBuffer.Size - before;
    });
    EXPECT_GT(vertices, 0);
}

TEST(ImagePaint, APictureWithoutTextureGetsThePlaceholderBox) {
    // Only the address matters: it serves as a texture handle that is not null and can be
    // recognised in the result.
    int texture_stand_in = 0;
    PictureTextures pictures;
    pictures["plan.png"] = PictureTexture{&texture_stand_in, 8, 8};
    // An entry with a null texture must be treated like a picture that has no entry at all.
    pictures["mislukt.png"] = PictureTexture{nullptr, 0, 0};
    const ShapeView view{ImVec2(10, 20), 2.0f};
    struct Case {
        const char* source;
        float w;
        ImagePaint::Kind kind;
    };
    const Case cases[] = {
        {"plan.png", 40.0f, ImagePaint::Kind::Picture},
        {"ontbreekt.png", 40.0f, ImagePaint::Kind::Placeholder},  // file missing: never uploaded
        {"mislukt.png", 40.0f, ImagePaint::Kind::Placeholder},
        {"ontbreekt.png", std::nanf(""), ImagePaint::Kind::Nothing},
    };
    for (const Case& c : cases) {
        // The image is 40 by 20 around the centre (100, 50), so it spans 80 to 120 across and 40
        // to 60 down. The view doubles that and adds (10, 20): x runs from 170 to 250 and y from
        // 100 to 140.
        const ImagePaint paint = image_paint(ShapeImage{false, false, c.w, 20, 0, 100, 50, c.source}, view, pictures);
        EXPECT_EQ(paint.kind, c.kind) << c.source;
        // A width that is not a number gives no usable corners, so there is nothing more to
        // compare.
        if (c.kind == ImagePaint::Kind::Nothing) continue;
        EXPECT_EQ(paint.texture, c.kind == ImagePaint::Kind::Picture ? &texture_stand_in : nullptr);
        // Top-left, top-right, bottom-right, bottom-left on screen.
        const ImVec2 expected[4] = {{170, 100}, {250, 100}, {250, 140}, {170, 140}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(paint.corners[i].x, expected[i].x) << c.source << " " << i;
            EXPECT_FLOAT_EQ(paint.corners[i].y, expected[i].y) << c.source << " " << i;
        }
    }
    // A quarter turn takes the corners round the centre with the picture.
    const ImagePaint turned = image_paint(ShapeImage{false, false, 40, 20, 90, 100, 50, "x"}, view, pictures);
    // The top-left corner lies (-20, -10) from the centre; a quarter turn makes that (10, -20), so
    // it lands at (110, 30) on the sheet before the view is applied.
    EXPECT_NEAR(turned.corners[0].x, 10 + 2 * 110.0f, 1e-3f);
    EXPECT_NEAR(turned.corners[0].y, 20 + 2 * 30.0f, 1e-3f);
}

TEST(PaintShapes, AMissingPictureIsDrawnAsItsBox) {
    test::UiHarness ui;
    const std::vector<Shape> shapes = {ShapeImage{false, false, 100, 50, 0, 100, 100, "ontbreekt.png"}};
    int vertices = 0;
    ui.frame([&] {
        ImDrawList* painter = ImGui::GetWindowDrawList();
        const int before = painter->VtxBuffer.Size;
        paint_shapes(shapes, painter, ShapeView{ImVec2(0, 0), 1.0f}, {}, ImVec2(0, 0), ImVec2(800, 800));
        vertices = painter->VtxBuffer.Size - before;
    });
    EXPECT_GT(vertices, 0) << "the outline and its diagonals";
}

}  // namespace
}  // namespace vd
