// The diagrams of the built-in examples: circuit columns never overlap and
// nothing crosses the page, and every sheet is written as PDF into the build
// folder (render_examples turns it into PNGs with poppler when present).
#include <gtest/gtest.h>

#include <fstream>

#include "draw/pdf_writer.h"
#include "model/examples.h"
#include "schema/multiwire.h"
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
