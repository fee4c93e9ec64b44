#include "symbols/symbol_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace vd {
namespace {

std::vector<SymbolPath> lines(std::string_view text) {
    std::vector<SymbolPath> out;
    parse_symbol_lines(text, out);
    return out;
}

std::vector<SymbolCircle> circles(std::string_view text) {
    std::vector<SymbolCircle> out;
    parse_symbol_circles(text, out);
    return out;
}

TEST(SymbolLines, FillMarks) {
    struct Case {
        std::string_view text;
        std::uint8_t fill;
    };
    const Case cases[] = {
        {"m 0 0,l 1 0,l 0 1,Z/3/1 0 0", 1}, {"m 0 0,l 1 0,l 0 1,z/2/ 7", 7}, {"m 0 0,l 1 0,Z", 1},
        {"m 0 0,l 1 0,Z/3/300", 1},         {"m 0 0,l 1 0,Z/3/+3", 3},        {"m 0 0,l 1 0,z/3/ 3", 3},
        {"m 0 0,l 1 0,Z/3/1", 1},           {"m 0 0,l 1 0,Z//3", 1},          {"m 0 0,l 1 0,Z/3/x", 1},
    };
    for (const Case& c : cases) {
        const auto paths = lines(c.text);
        ASSERT_EQ(paths.size(), 1u) << c.text;
        EXPECT_TRUE(paths[0].closed) << c.text;
        EXPECT_EQ(paths[0].fill, c.fill) << c.text;
    }
}

TEST(SymbolLines, MovesLinesAndSkips) {
    const auto open = lines("m -7 -21,l 0 42");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_FALSE(open[0].closed);
    EXPECT_EQ(open[0].points, (std::vector<Vec2>{{-7, -21}, {-7, 21}}));

    // A relative move drops the points before it and starts from the moved point.
    const auto restarted = lines("m 1 1,l 2 0,m 1 1,l 0 3,L 9 9");
    ASSERT_EQ(restarted.size(), 1u);
    EXPECT_EQ(restarted[0].points, (std::vector<Vec2>{{4, 2}, {4, 5}, {9, 9}}));

    EXPECT_TRUE(lines("m 1 1,l 2 0,m 5 5").empty());  // last polyline has one point
    EXPECT_TRUE(lines("M (PX) (PY),l (L) 0,l 0 1, -(L) 0, Z").empty());
    EXPECT_TRUE(lines("  #  # ").empty());
    EXPECT_TRUE(lines("aanraakscherm met knoppen#").empty());

    // A piece with one number is ignored; words between numbers are dropped.
    const auto words = lines("m 0 0,l 5,l 1 x 2");
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].points, (std::vector<Vec2>{{0, 0}, {1, 2}}));

    EXPECT_EQ(lines("m 0 0,l 1 0#m 0 0,l 0 1#").size(), 2u);
}

TEST(SymbolCircles, FullCirclesAndArcs) {
    const auto full = circles("-5,0,15,3,1#");
    ASSERT_EQ(full.size(), 1u);
    EXPECT_TRUE(full[0].full);
    EXPECT_EQ(full[0].fill, 1);
    EXPECT_EQ(full[0].r, 15.0f);

    struct Case {
        std::string_view text;
        float start, end;
    };
    const Case arcs[] = {
        {"-7,0,21,270,90", 270, 450},   {"-7,-9,14,630,810", 270, 450}, {"-7,-9,14,990,1170", 270, 450},
        {"21,-24,4,290,430", 290, 430}, {"0,0,5,3,8", 3, 8},            {"0,0,5,3,2.5", 3, 362.5},
        {"0,0,5,-30,0", -30, 0},
    };
    for (const Case& c : arcs) {
        const auto parsed = circles(c.text);
        ASSERT_EQ(parsed.size(), 1u) << c.text;
        EXPECT_FALSE(parsed[0].full) << c.text;
        EXPECT_FLOAT_EQ(parsed[0].start, c.start) << c.text;
        EXPECT_FLOAT_EQ(parsed[0].end, c.end) << c.text;
    }
    EXPECT_TRUE(circles("0,0,0,3,1#1,1,5,3#17,0,(L-36),-30,0#").empty());

    // A huge start is reduced at once instead of one turn at a time.
    const auto huge = circles("0,0,5,1e30,1e30");
    ASSERT_EQ(huge.size(), 1u);
    EXPECT_GE(huge[0].start, 0.0f);
    EXPECT_LT(huge[0].start, 360.0f);
}

TEST(SymbolTable, HoldsTheRowsThatYieldSomething) {
    const auto rows = symbol_rows();
    ASSERT_EQ(rows.size(), 234u);
    std::set<std::uint32_t> ids;
    for (const SymbolRecord& r : rows) ids.insert(r.id);
    EXPECT_EQ(ids.size(), 234u);
    EXPECT_EQ(*ids.begin(), 1u);
    EXPECT_EQ(*ids.rbegin(), 409u);
    for (std::uint32_t id = 210; id <= 384; ++id) EXPECT_FALSE(ids.contains(id));

    EXPECT_EQ(symbol_table_size(), 219u);
    for (const std::uint32_t id : {134u, 135u, 140u, 141u, 164u, 180u, 185u, 189u, 192u, 0u, 210u})
        EXPECT_EQ(symbol_table_get(id), nullptr) << id;

    const SymbolDef* rcbo = symbol_table_get(900);
    ASSERT_NE(rcbo, nullptr);
    EXPECT_EQ(rcbo->in, (Vec2{-44, 0}));
    EXPECT_EQ(rcbo->out, (Vec2{45, 0}));
    EXPECT_EQ(rcbo->paths.size(), 6u);
}

// What a symbol draws, over every shape kind: the points of its paths, the
// whole of a full circle, and an arc's ends plus every quarter point (0, 90,
// 180 or 270 degrees) it passes.
Rect4 drawn_extent(const SymbolDef& def) {
    Rect4 e{1e9f, 1e9f, -1e9f, -1e9f};
    const auto add = [&](float x, float y) {
        e = Rect4{std::min(e[0], x), std::min(e[1], y), std::max(e[2], x), std::max(e[3], y)};
    };
    for (const SymbolPath& p : def.paths)
        for (const Vec2 q : p.points) add(q.x, q.y);
    for (const SymbolCircle& c : def.circles) {
        const auto at = [&](float deg) {
            const float a = deg * 3.14159265f / 180.0f;
            add(c.centre.x + c.r * std::cos(a), c.centre.y + c.r * std::sin(a));
        };
        if (c.full) {
            add(c.centre.x - c.r, c.centre.y - c.r);
            add(c.centre.x + c.r, c.centre.y + c.r);
            continue;
        }
        at(c.start);
        at(c.end);
        for (float q = std::ceil(c.start / 90.0f) * 90.0f; q < c.end; q += 90.0f) at(q);
    }
    return e;
}

TEST(SymbolTable, DrawnExtentCoversEveryShapeKind) {
    SymbolDef def;
    parse_symbol_lines("m -5 0,l 10 0#", def.paths);
    parse_symbol_circles("0,-20,4,3,1#", def.circles);      // full circle: reaches -24
    parse_symbol_circles("0,0,10,150,210#", def.circles);   // arc through 180: reaches -10
    parse_symbol_circles("0,0,6,270,450#", def.circles);    // arc through 0: reaches 6
    const Rect4 e = drawn_extent(def);
    EXPECT_NEAR(e[0], -10.0f, 1e-4f);
    EXPECT_NEAR(e[1], -24.0f, 1e-4f);
    EXPECT_NEAR(e[2], 6.0f, 1e-4f);
    EXPECT_NEAR(e[3], 6.0f, 1e-4f);
}

// Every row that yields an entry must parse into something drawable that
// stays within its box, circles and arcs as well as paths: the box centres
// the symbol on the plan and sizes it on a wire, and a typo in the data
// shows up here, not on a sheet.
TEST(SymbolTable, EveryEntryStaysWithinItsBox) {
    for (const SymbolRecord& row : symbol_rows()) {
        const SymbolDef* def = symbol_table_get(row.id);
        if (def == nullptr) continue;
        const auto& b = def->bbox;
        EXPECT_LT(b[0], b[2]) << row.id;
        EXPECT_LE(b[1], b[3]) << row.id;  // a plain wire (28) has no height
        const Rect4 e = drawn_extent(*def);
        EXPECT_GE(e[0], b[0] - 1) << row.id;
        EXPECT_GE(e[1], b[1] - 1) << row.id;
        EXPECT_LE(e[2], b[2] + 1) << row.id;
        EXPECT_LE(e[3], b[3] + 1) << row.id;
    }
}

TEST(SymbolTable, GivenRows) {
    const SymbolDef* bel = symbol_table_get(1);
    ASSERT_NE(bel, nullptr);
    EXPECT_EQ(bel->paths.size(), 2u);
    ASSERT_EQ(bel->circles.size(), 1u);
    EXPECT_FLOAT_EQ(bel->circles[0].end, 450.0f);

    const SymbolDef* logger = symbol_table_get(173);  // a closed shape in its lines text
    ASSERT_NE(logger, nullptr);
    EXPECT_TRUE(logger->paths[0].closed);

    const SymbolDef* radar = symbol_table_get(178);
    ASSERT_NE(radar, nullptr);
    bool reduced = false;
    for (const SymbolCircle& c : radar->circles) reduced |= c.start == 270.0f && c.end == 450.0f;
    EXPECT_TRUE(reduced);
}

TEST(SymbolSideExtent, UnknownAndKnown) {
    EXPECT_FLOAT_EQ(symbol_side_extent(134, 100.0f), 40.0f);
    // Bel: span 28 at scale 1 on a wire of 68; reaches 21 to each side.
    EXPECT_FLOAT_EQ(symbol_side_extent(1, 68.0f), 21.0f);
}

}  // namespace
}  // namespace vd
