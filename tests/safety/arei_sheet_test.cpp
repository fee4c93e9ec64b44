// The remarks sheets: layout of findings and checklist and the breaks
// between sheets.
#include <gtest/gtest.h>

#include "safety/arei_sheet.h"
#include "safety_fixtures.h"

namespace vd {
namespace {

using namespace vd::test;

// The pointers refer to shapes inside s, in drawing order, so the sheet has to outlive the result.
std::vector<const ShapeText*> texts(const Sheet& s) {
    std::vector<const ShapeText*> out;
    for (const Shape& shape : s.shapes) {
        if (const auto* t = std::get_if<ShapeText>(&shape)) out.push_back(t);
    }
    return out;
}

// Matches on the beginning of a text and returns the first hit, or null when there is none, which
// is why callers assert the pointer before reading it.
const ShapeText* text_starting(const Sheet& s, std::string_view start) {
    for (const ShapeText* t : texts(s)) {
        if (t->text.starts_with(start)) return t;
    }
    return nullptr;
}

// Counts lines rather than ticks: one ticked box adds two green lines of width 3, so a caller
// expects twice the number of ticks.
std::size_t ticks(const Sheet& s) {
    std::size_t n = 0;
    for (const Shape& shape : s.shapes) {
        if (const auto* l = std::get_if<ShapeLine>(&shape); l && l->colour == ShapeColour::Green && l->width == 3.0f) ++n;
    }
    return n;
}

TEST(AreiSheet, NothingToCheckYet) {
    const Project p = quiet_project();
    const auto sheets = arei_sheets_build(p, {}, {});
    ASSERT_EQ(sheets.size(), 1u);
    const ShapeText* none = text_starting(sheets[0], "Nog geen kringen");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->y, 210.0f);
    EXPECT_EQ(none->colour, ShapeColour::Slate);
    const ShapeText* heading = text_starting(sheets[0], "Na te zien ter plaatse");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y, 290.0f);
}

TEST(AreiSheet, LongMessageKeepsSixLines) {
    const Project p = quiet_project();
    AreiFinding f;
    f.severity = FindingSeverity::NietConform;
    // Eight unbroken words of 200 letters, from 'a' to 'h', make a message far longer than the six
    // lines that may remain.
    for (int i = 0; i < 8; ++i) f.message += std::string(200, 'a' + static_cast<char>(i)) + " ";
    const std::vector<AreiFinding> list = {f};
    const Sheet s = arei_sheet_first(p, list, {});
    std::size_t lines = 0;
    for (const ShapeText* t : texts(s)) lines += t->x == 360.0f ? 1 : 0;
    EXPECT_EQ(lines, 6u);
    const ShapeText* heading = text_starting(s, "Na te zien ter plaatse");
    ASSERT_NE(heading, nullptr);
    // The checklist heading moves with the findings: it stands at 290 when there are none and at
    // 442 below this one.
    EXPECT_EQ(heading->y, 210.0f + 202.0f + 30.0f);
    const ShapeText* label = text_starting(s, "Niet conform");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->colour, ShapeColour::Red);
}

TEST(AreiSheet, ShortChecklistPrintsUntickedBoxes) {
    const Project p = quiet_project();
    // Missing answers count as unticked: two of the three given are true, so four lines are
    // expected.
    EXPECT_EQ(ticks(arei_sheet_first(p, {}, {true, false, true})), 2u * 2u);
    // Answers beyond the end of the checklist are ignored: twenty are given, twelve are drawn.
    EXPECT_EQ(ticks(arei_sheet_first(p, {}, std::vector<bool>(20, true))), 12u * 2u);
}

TEST(AreiSheet, LongListsContinueOnFurtherSheets) {
    const Project p = quiet_project();
    std::vector<AreiFinding> list(60);
    for (AreiFinding& f : list) f.message = "Kring A: iets.";
    const auto sheets = arei_sheets_build(p, list, {});
    ASSERT_GE(sheets.size(), 2u);
    EXPECT_NE(text_starting(sheets[1], "Controle volgens AREI Boek 1 (vervolg 2)"), nullptr);
    for (const Sheet& s : sheets) {
        for (const ShapeText* t : texts(s)) {
            // This position and size pick out the rows to test; a row is taken as 42 high, so the
            // lowest one may start at 1718.
            if (t->x == 100.0f && t->size == 24.0f) {
                EXPECT_LE(t->y + 42.0f, 1760.0f);
            }
        }
    }
}

}  // namespace
}  // namespace vd
