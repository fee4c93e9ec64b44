// The risk-analysis sheet and the influence pictograms.
#include <gtest/gtest.h>

#include <algorithm>

#include "lang/builtin_table.h"
#include "lang/language_files.h"
#include "lang/language_state.h"
#include "model/examples.h"
#include "safety/pictograms.h"
#include "safety/risk_sheet.h"
#include "safety/room_risk.h"
#include "safety_fixtures.h"
#include "utf8/utf8.h"

namespace vd {
namespace {

using namespace vd::test;

// Matching x exactly works because callers pass the same round numbers the sheet is drawn with.
// The result keeps drawing order, so back() is the text drawn last in that column. The pointers
// reach into s.shapes, so the sheet must outlive them: never pass a temporary.
std::vector<const ShapeText*> texts_at_x(const Sheet& s, float x) {
    std::vector<const ShapeText*> out;
    for (const Shape& shape : s.shapes) {
        if (const auto* t = std::get_if<ShapeText>(&shape); t && t->x == x) out.push_back(t);
    }
    return out;
}

std::size_t separators(const Sheet& s) {
    std::size_t n = 0;
    for (const Shape& shape : s.shapes) {
        if (const auto* l = std::get_if<ShapeLine>(&shape); l && l->colour == ShapeColour::Mist && l->width == 0.8f) ++n;
    }
    return n;
}

// The message takes the place of the first row, at y 280, and is the last text drawn in the
// column.
TEST(RiskSheet, NoRooms) {
    const Sheet s = risk_sheet_build(quiet_project());
    const auto at100 = texts_at_x(s, 100.0f);
    ASSERT_FALSE(at100.empty());
    EXPECT_EQ(at100.back()->text, "Nog geen lokalen geanalyseerd.");
    EXPECT_EQ(at100.back()->y, 280.0f);
    EXPECT_EQ(separators(s), 0u);
}

// Rows stand 56 apart from y 280: the second at 336, the 27th at 280 + 26 x 56 = 1736. The other
// 13 rooms are left out. Separators fall between rows, hence 26 for 27 rows.
TEST(RiskSheet, RowsStopAtTheBottomWithoutASeparator) {
    Project p = quiet_project();
    for (int i = 0; i < 40; ++i) p.risks.push_back(room_risk_default("Lokaal " + std::to_string(i)));
    const Sheet s = risk_sheet_build(p);
    std::vector<float> rows;
    for (const ShapeText* t : texts_at_x(s, 100.0f)) {
        // The prefix keeps other texts at the same x out of the count.
        if (t->text.starts_with("Lokaal ")) rows.push_back(t->y);
    }
    ASSERT_EQ(rows.size(), 27u);
    EXPECT_EQ(rows[1], 336.0f);
    EXPECT_EQ(rows.back(), 1736.0f);
    EXPECT_EQ(separators(s), 26u);
}

// A name of 30 characters is cut to 24 without an ellipsis, unlike the measures further on.
TEST(RiskSheet, NamesAndCodes) {
    Project p = quiet_project();
    RoomRisk r = room_risk_default(std::string(30, 'x'));
    r.codes[2] = 0;  // AE0: printed as stored, in red
    p.risks.push_back(r);
    const Sheet s = risk_sheet_build(p);
    bool name = false;
    for (const ShapeText* t : texts_at_x(s, 100.0f)) name = name || t->text == std::string(24, 'x');
    EXPECT_TRUE(name);
    // Influence i has its codes at x = 470 + 95 i, so index 2 is read at 660. With a single room,
    // the last text there is that room's code.
    const auto ae = texts_at_x(s, 470.0f + 95.0f * 2.0f);
    ASSERT_FALSE(ae.empty());
    EXPECT_EQ(ae.back()->text, "AE0");
    EXPECT_EQ(ae.back()->colour, ShapeColour::Red);
}

// The sheet prints 70 characters of a measure and cuts the rest: every
// measure text of both languages fits, so none is cut mid-word.
TEST(RiskSheet, EveryMeasureFitsItsLineInBothLanguages) {
    std::size_t measures = 0;
    for (const auto& [key, dutch] : builtin_table().entries) {
        if (!key.starts_with("maatregel.")) continue;
        ++measures;
        EXPECT_LE(code_point_count(dutch), 70u) << key << ": " << dutch;
    }
    // The exact count proves that the prefix still matches something. Adding or removing a measure
    // means changing it here too.
    EXPECT_EQ(measures, 15u);
    // The language is shared by the whole program. The sheet has to be built while French is
    // active, and Dutch set back before the test ends, or later tests would read French texts.
    ASSERT_TRUE(set_language("fr"));
    for (const auto& [key, french] : current_language_table()->entries) {
        if (!key.starts_with("maatregel.")) continue;
        EXPECT_LE(code_point_count(french), 70u) << key << ": " << french;
    }
    // The café's own risk analysis, printed in French: no measure cut.
    const Sheet s = risk_sheet_build(cafe_example());
    set_language("nl");
    const auto measure_lines = texts_at_x(s, 1570.0f);
    EXPECT_GT(measure_lines.size(), 5u);
    // A cut measure would end in the ellipsis character.
    for (const ShapeText* t : measure_lines) EXPECT_FALSE(t->text.ends_with("\u2026")) << t->text;
}

// At size 100 around the origin the measures read as percentages of the size. The third shape's
// radius, 5.25, is half the stem's width of 10.5.
TEST(Pictograms, ThermometerAndFlame) {
    Sheet s;
    influence_pictogram(s, 0, {0.0f, 0.0f}, 100.0f, ShapeColour::Ink);
    ASSERT_GE(s.shapes.size(), 4u);
    const auto& bulb = std::get<ShapeCircle>(s.shapes[0]);
    EXPECT_FLOAT_EQ(bulb.cy, 24.0f);
    EXPECT_FLOAT_EQ(bulb.r, 14.0f);
    const auto& stem = std::get<ShapeLine>(s.shapes[1]);
    EXPECT_FLOAT_EQ(stem.y1, -34.0f);
    EXPECT_FLOAT_EQ(stem.width, 10.5f);
    EXPECT_FLOAT_EQ(std::get<ShapeCircle>(s.shapes[2]).r, 5.25f);
    Sheet a, b;
    // A column past the last one draws the last pictogram, so 42 gives the same shapes as 8.
    influence_pictogram(a, 8, {0.0f, 0.0f}, 10.0f, ShapeColour::Ink);
    influence_pictogram(b, 42, {0.0f, 0.0f}, 10.0f, ShapeColour::Ink);
    EXPECT_EQ(a.shapes, b.shapes);
}

TEST(Pictograms, IconSheetDrawsTheColumnAtSize92InTheAccentBlueOfTheTheme) {
    for (std::size_t col = 0; col < 10; ++col) {
        Sheet expected;
        // The centre of the 100 x 100 page is (50, 50), and size 92 leaves 4 on each side. Column
        // 9 is one too many on purpose: it must fall back to 8.
        influence_pictogram(expected, std::min<std::size_t>(col, 8), {50.0f, 50.0f}, 92.0f,
                            ShapeColour::from_rgb(0x1D, 0x4E, 0xD8));
        const Sheet light = influence_icon_sheet(col, false);
        EXPECT_EQ(light.shapes, expected.shapes) << col;
        EXPECT_EQ(light.page, (Rect4{0.0f, 0.0f, 100.0f, 100.0f}));
        Sheet dark_expected;
        influence_pictogram(dark_expected, std::min<std::size_t>(col, 8), {50.0f, 50.0f}, 92.0f,
                            ShapeColour::from_rgb(0x4A, 0x82, 0xEE));
        EXPECT_EQ(influence_icon_sheet(col, true).shapes, dark_expected.shapes) << col;
    }
}

// The arrow is centred on the given point, so at length 100 its tip lies 50 away. The head is the
// second shape and its first point is the tip. A tolerance is needed because the sine of 180
// degrees is not exactly zero in floating point.
TEST(Pictograms, ArrowTurnedHalfwayPointsLeft) {
    Sheet s;
    arrow_shapes(s, {0.0f, 0.0f}, 100.0f, 180.0f, ShapeColour::Ink);
    ASSERT_EQ(s.shapes.size(), 2u);
    const Vec2 tip = std::get<ShapePoly>(s.shapes[1]).points[0];
    EXPECT_NEAR(tip.x, -50.0f, 1e-3f);
    EXPECT_NEAR(tip.y, 0.0f, 1e-3f);
}

TEST(Pictograms, OnlyTheDoorIsAnOutline) {
    for (std::size_t col = 0; col < 9; ++col) {
        Sheet s;
        influence_pictogram(s, col, {0.0f, 0.0f}, 100.0f, ShapeColour::Ink);
        std::size_t outlines = 0;
        for (const Shape& shape : s.shapes) {
            // An outline is a polygon without a fill. Column 7 must have exactly one and the other
            // columns none.
            if (const auto* p = std::get_if<ShapePoly>(&shape); p && !p->fill) ++outlines;
        }
        EXPECT_EQ(outlines, col == 7 ? 1u : 0u) << col;
    }
}

}  // namespace
}  // namespace vd
