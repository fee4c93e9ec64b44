// The diagrams of the built-in examples: circuit columns never overlap and
// nothing crosses the page, and every sheet is written as PDF into the build
// folder (render_examples turns it into PNGs with poppler when present).
#include <gtest/gtest.h>

#include <fstream>

#include "draw/pdf_writer.h"
#include "model/examples.h"
#include "schema/multiwire.h"
#include "safety/arei.h"
#include "schema/schema_sheets.h"

namespace vd {
namespace {

// Circuit regions of one sheet, left to right, must not overlap. The
// single-line regions reach 116 beyond the outer columns, so neighbours
// share up to 2 x 116 - 240 + ... : compare the column bodies instead.
void expect_no_overlap(const Sheet& sheet, float margin) {
    std::vector<Rect4> columns;
    for (const SheetTarget& t : sheet.targets)
        if (t.item[1] == 4) columns.push_back(Rect4{t.rect[0] + margin, t.rect[1], t.rect[2] - margin, t.rect[3]});
    std::sort(columns.begin(), columns.end(), [](const Rect4& a, const Rect4& b) { return a[0] < b[0]; });
    for (std::size_t i = 1; i < columns.size(); ++i) EXPECT_LE(columns[i - 1][2], columns[i][0] + 0.01f) << i;
    for (const Rect4& c : columns) {
        EXPECT_GE(c[0], 0.0f);
        EXPECT_LE(c[2], sheet.page[2]);
    }
}

TEST(SchemaExamples, DiagramsDoNotOverlap) {
    struct Example {
        const char* pdf;
        Project project;
    };
    const Example examples[] = {{"example_diagrams.pdf", household_example()},
                                {"example_cafe_diagrams.pdf", cafe_example()}};
    for (const Example& e : examples) {
        SCOPED_TRACE(e.pdf);
        const auto single = schema_sheets_build(e.project, 0, 0, {});
        const auto multi = multiwire_sheets_build(e.project, 0, 0, {});
        ASSERT_FALSE(single.empty());
        ASSERT_FALSE(multi.empty());
        // A column's region reaches 116 beside its outer wires; its body is 240 wide at least.
        for (const Sheet& s : single) expect_no_overlap(s, 116.0f - 120.0f + 1.0f);
        // A circuit box spans x - 26 to x + 171 and circuits stand 190 apart.
        for (const Sheet& s : multi) expect_no_overlap(s, 4.0f);
        std::vector<Sheet> all = single;
        all.insert(all.end(), multi.begin(), multi.end());
        std::ofstream(e.pdf, std::ios::binary) << pdf_write(all, PdfMeta{});
    }
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

// The screen draws one sheet of the single-line diagram: that sheet is the
// same as in the whole diagram, the others keep their targets and are blank.
TEST(SchemaExamples, OneDrawnSheetMatchesTheWholeDiagram) {
    const Project house = household_example();
    const std::vector<AreiFinding> findings = arei_check(house);
    // A circuit far down the diagram, with a point.
    const Kring* last = nullptr;
    for (const Rcd& g : house.rcds)
        for (const Kring& c : g.kringen)
            if (!c.points.empty()) last = &c;
    ASSERT_NE(last, nullptr);
    ASSERT_GE(house.rcds.size(), 2u);
    const Kring& k = *last;
    struct Selected {
        std::uint64_t kind, id;
    };
    for (const Selected sel : {Selected{0, 0}, Selected{4, k.id}, Selected{5, k.points.empty() ? 0 : k.points[0].id},
                               Selected{3, house.rcds[1].id}}) {
        SCOPED_TRACE(sel.kind);
        const std::vector<Sheet> whole = schema_sheets_build(house, sel.kind, sel.id, findings);
        ASSERT_GT(whole.size(), 1u);
        for (std::size_t drawn = 0; drawn <= whole.size(); ++drawn) {
            SCOPED_TRACE(drawn);
            const std::vector<Sheet> one = schema_sheets_build(house, sel.kind, sel.id, findings, drawn);
            ASSERT_EQ(one.size(), whole.size());
            for (std::size_t i = 0; i < whole.size(); ++i) {
                if (i == drawn) {
                    EXPECT_EQ(one[i], whole[i]);
                } else {
                    EXPECT_EQ(one[i].targets, whole[i].targets);
                    EXPECT_TRUE(one[i].shapes.empty());
                }
            }
        }
    }
}

}  // namespace
}  // namespace vd
