/*
 * Lays out small projects as single-line sheets and checks where heads, buses, circuits and
 * continuation marks end up. Circuits and group heads are found through the click regions, whose
 * item[1] is 4 or 3, and buses through their height and line width. The last two tests skip the
 * sheets and call the circuit layout and the label helpers directly. Coordinates are exact, so a
 * change in spacing has to be followed here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/labels.h"
#include "schema/schema_context.h"
#include "schema/schema_kring.h"
#include "schema/schema_sheets.h"
#include "schema_fixture.h"

namespace vd {
namespace {

using test::add_group;
using test::add_kring;
using test::bare_project;
using test::has_line;
using test::texts;

TEST(SchemaSheets, MainBoardWithoutGroups) {
    const Project p = bare_project();
    const auto sheets = schema_sheets_build(p, 0, 0, {});
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(has_line(sheets[0], 420, 1520, 460, 1520));
    EXPECT_FALSE(texts(sheets[0], "Blad 1").empty());
    EXPECT_FALSE(texts(sheets[0], "EENDRAADSCHEMA").empty());
    EXPECT_FALSE(texts(sheets[0], "Ra = ....... Ω").empty());
}

TEST(SchemaSheets, TwoBoardsAreNumbered) {
    Project p = bare_project();
    // The room is a single space, which must count as no room at all.
    p.boards.push_back(SubBoard{7, "Garage", " "});
    const auto sheets = schema_sheets_build(p, 0, 0, {});
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_FALSE(texts(sheets[0], "Blad 1.1 van 2").empty());
    EXPECT_FALSE(texts(sheets[1], "Blad 1.2 van 2").empty());
    // A blank room starts the feed lines at 1232.
    const auto feed = texts(sheets[1], "Voeding nog niet gekozen");
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_FLOAT_EQ(feed[0]->y, 1232.0f);
}

// The outer group has no circuits of its own but holds a nested group, so only the last group may
// show the note about missing circuits.
TEST(SchemaSheets, EmptyGroupAndNestedGroup) {
    Project p = bare_project();
    Rcd& outer = add_group(p, 300);
    // Copied before the next add_group, which can move the groups and leave the reference
    // dangling.
    const std::uint64_t outer_id = outer.id;
    Rcd& inner = add_group(p, 30);
    inner.parent = outer_id;
    add_kring(p, inner, "Stopcontacten", 2);
    Rcd& empty = add_group(p, 30);
    empty.parent.reset();
    const auto sheets = schema_sheets_build(p, 0, 0, {});
    ASSERT_EQ(sheets.size(), 1u);
    // The outer head at 590, the nested head 120 + 40 further.
    bool inner_head = false;
    // The nested head stands at 590 + 160 = 750 and its region starts 110 to the left, at 640. The
    // group is read from p.rcds because the reference to it may no longer hold after the third
    // group was added.
    for (const SheetTarget& t : sheets[0].targets)
        if (t.item[1] == 3 && t.item[2] == static_cast<std::int64_t>(p.rcds[1].id)) inner_head = t.rect[0] == 750 - 110;
    EXPECT_TRUE(inner_head);
    EXPECT_EQ(texts(sheets[0], "(geen kringen)").size(), 1u);
}

// A group without a head nested under a head stands on that head's bus: the
// bus reaches its circuits, also past a sheet break, and the main bus does not.
TEST(SchemaSheets, HeadlessGroupStandsOnTheBusOfItsHead) {
    // Two circuits fit on one sheet; fourteen need a second, which tests the bus after a break.
    for (const int circuits : {2, 14}) {
        SCOPED_TRACE(circuits);
        Project p = bare_project();
        Rcd& outer = add_group(p, 300);
        const std::uint64_t outer_id = outer.id;
        Rcd& plain = add_group(p, 0);
        plain.parent = outer_id;
        for (int i = 0; i < circuits; ++i) add_kring(p, plain, "Kring " + std::to_string(i), 3);
        const auto sheets = schema_sheets_build(p, 0, 0, {});
        // The head's bus lies at 1390, above the main bus at 1520.
        const float bus_y = 1520 - 90 - 40;
        const std::string mark = "< vervolg " + board_supply_short_label(p.rcds[0]);
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            SCOPED_TRACE(i);
            const Sheet& sheet = sheets[i];
            float last = 0;  // the x of the right-most circuit
            // A circuit's region starts 116 to the left of its wire, so adding 116 gives the wire
            // back.
            for (const SheetTarget& t : sheet.targets)
                if (t.item[1] == 4) last = std::max(last, t.rect[0] + 116);
            // Without this, a sheet with no circuits would pass the bus check below with zero
            // against zero.
            ASSERT_GT(last, 0.0f);
            float bus_end = 0, main_end = 0;
            for (const Shape& s : sheet.shapes) {
                const auto* l = std::get_if<ShapeLine>(&s);
                if (l == nullptr || l->y1 != l->y2) continue;
                // Height and width together tell the buses apart: 3 wide at 1390 for the head's
                // bus, 5 wide at 1520 for the main one. Other horizontal lines are ignored.
                if (l->y1 == bus_y && l->width == 3.0f) bus_end = std::max(bus_end, l->x2);
                if (l->y1 == 1520 && l->width == 5.0f) main_end = std::max(main_end, l->x2);
            }
            EXPECT_GE(bus_end, last);
            // A main bus reaching the last circuit would show the circuits as bypassing their
            // head.
            EXPECT_LT(main_end, last);
            // The first sheet shows the head itself, so only later sheets need the mark naming it.
            if (i > 0) {
                EXPECT_EQ(texts(sheet, mark).size(), 1u);
            }
        }
        EXPECT_EQ(sheets.size(), circuits == 2 ? 1u : 2u);
    }
}

// Fourteen columns of at least 240 take 3360, more than one sheet holds, so the board must break.
TEST(SchemaSheets, WideBoardContinuesWithMarks) {
    Project p = bare_project();
    Rcd& g = add_group(p, 30);
    for (int i = 0; i < 14; ++i) add_kring(p, g, "Kring " + std::to_string(i), 3);
    const auto sheets = schema_sheets_build(p, 0, 0, {});
    ASSERT_GE(sheets.size(), 2u);
    EXPECT_EQ(texts(sheets[0], "vervolg op het volgende blad >").size(), 1u);
    EXPECT_EQ(texts(sheets[1], "< vervolg van het vorige blad").size(), 1u);
    // The group's bus runs to 2890 on the old sheet and restarts at 60.
    const float bus_y = 1520 - 90 - 40;
    bool old_bus = false;
    for (const Shape& s : sheets[0].shapes)
        if (const auto* l = std::get_if<ShapeLine>(&s); l && l->y1 == bus_y && l->x2 == 2890) old_bus = true;
    EXPECT_TRUE(old_bus);
    const auto mark = texts(sheets[1], "< vervolg " + board_supply_short_label(p.rcds[0]));
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_FLOAT_EQ(mark[0]->y, bus_y + 34);
    // No circuit region crosses the fit limit.
    for (const Sheet& sheet : sheets) {
        for (const SheetTarget& t : sheet.targets) {
            if (t.item[1] == 4) {
                // Adding 116 gives the wire and 120 more, half the least column width, gives the
                // column's right edge. So no wire may stand beyond 2730.
                EXPECT_LE(t.rect[0] + 116 + 240 - 120, 2850);  // every column is at least 240 wide
            }
        }
    }
}

// Kind 4 with the circuit's id selects it, and its highlight must come first to lie under the
// rest. With several findings on one element the gravest decides: Orange turns Red once a
// NietConform joins the Nakijken, and another id stays Ink.
TEST(SchemaSheets, SelectionAndFindings) {
    Project p = bare_project();
    Rcd& g = add_group(p, 30);
    Kring& k = add_kring(p, g, "Verlichting", 2, PointKind::Lichtpunt);
    const std::uint64_t kid = k.id;
    std::vector<AreiFinding> findings(1);
    findings[0].target = FindingTarget::Kring;
    findings[0].target_id = kid;
    findings[0].severity = FindingSeverity::Nakijken;
    const auto sheets = schema_sheets_build(p, 4, kid, findings);
    ASSERT_EQ(sheets.size(), 1u);
    const auto* first = std::get_if<ShapePoly>(&sheets[0].shapes.front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->fill, ShapeColour::IceBlue);
    EXPECT_EQ(finding_colour(findings, FindingTarget::Kring, kid), ShapeColour::Orange);
    findings.push_back(findings[0]);
    findings[1].severity = FindingSeverity::NietConform;
    EXPECT_EQ(finding_colour(findings, FindingTarget::Kring, kid), ShapeColour::Red);
    EXPECT_EQ(finding_colour(findings, FindingTarget::Kring, kid + 1), ShapeColour::Ink);

    // Without a selection no highlight may be left anywhere on the sheet.
    const auto plain = schema_sheets_build(p, 0, 0, {});
    for (const Shape& s : plain[0].shapes)
        if (const auto* poly = std::get_if<ShapePoly>(&s)) {
            EXPECT_NE(poly->fill, ShapeColour::IceBlue);
        }
}

// The points get the given height less 550, so 1390 leaves 840. An empty circuit still takes one
// column of 240, with no rows.
TEST(SchemaKring, LayoutRules) {
    Project p = bare_project();
    Rcd& g = add_group(p, 30);
    Kring& none = add_kring(p, g, "Leeg", 0);
    const SchemaContext ctx{p, 0, 0, {}, control_links(p.rcds), {}, {}};
    const KringColumns empty = schema_kring_layout(ctx, none, 1390);
    EXPECT_EQ(empty.columns, 1u);
    EXPECT_EQ(empty.rows, 0u);
    EXPECT_FLOAT_EQ(empty.column_width, 240.0f);

    Kring eleven = none;
    for (int i = 0; i < 11; ++i) eleven.points.push_back(test::make_point(p, PointKind::Lichtpunt));
    const KringColumns one = schema_kring_layout(ctx, eleven, 1390);
    EXPECT_EQ(one.columns, 1u);
    EXPECT_EQ(one.rows, 11u);
    // Eleven rows in 840 stand about 76 apart, above the least step of 64 seen below, so one
    // column is enough.
    EXPECT_FLOAT_EQ(one.step, 840.0f / 11.0f);

    Kring forty = none;
    for (int i = 0; i < 40; ++i) forty.points.push_back(test::make_point(p, PointKind::Lichtpunt));
    // This height leaves exactly 640 for the points. Three columns would need 14 rows, less than
    // 46 apart; four need 10 rows at 64.
    const KringColumns four = schema_kring_layout(ctx, forty, 640 + 90 + 220 + 240);
    EXPECT_EQ(four.columns, 4u);
    EXPECT_EQ(four.rows, 10u);
    EXPECT_FLOAT_EQ(four.step, 64.0f);

    Kring many = none;
    for (int i = 0; i < 200; ++i) many.points.push_back(test::make_point(p, PointKind::Lichtpunt));
    // Eight columns is the limit: 200 points then make 25 rows, and 840 / 25 = 33.6 is accepted
    // although it is below 64.
    const KringColumns eight = schema_kring_layout(ctx, many, 1390);
    EXPECT_EQ(eight.columns, 8u);
    EXPECT_LT(eight.step, 64.0f);
}

// A blank label falls back to the number passed in, and a filled one is trimmed. A blank note
// takes no width, not even the 12 of padding. "Bad" gives 3 x 8.8 + 12 = 38.4. "Slaapkamer 12"
// counts for 10 of its 13 characters, the length of its longer word, which gives 100.
TEST(SchemaKring, Labels) {
    EXPECT_EQ(point_number_label("  ", 3), "3");
    EXPECT_EQ(point_number_label(" A7 ", 3), "A7");
    EXPECT_FLOAT_EQ(note_label_width("  "), 0.0f);
    EXPECT_FLOAT_EQ(note_label_width("Bad"), 3 * 16 * 0.55f + 12);
    EXPECT_FLOAT_EQ(note_label_width("Slaapkamer 12"), 10 * 16 * 0.55f + 12);
}

}  // namespace
}  // namespace vd
