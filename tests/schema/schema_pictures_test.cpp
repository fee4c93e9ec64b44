// Renders every symbol onto one sheet and the diagram of a sample project,
// as SVG and PDF in the test's build folder, so a person can look at them
// (tests/schema/render_pictures.cmake turns the PDF into PNGs).
#include <gtest/gtest.h>

#include <fstream>

#include "draw/pdf_writer.h"
#include "draw/svg_export.h"
#include "schema/multiwire.h"
#include "schema/schema_sheets.h"
#include "schema_fixture.h"
#include "symbols/symbol_draw.h"
#include "symbols/symbol_ids.h"
#include "symbols/symbol_table.h"

namespace vd {
namespace {

// The temporary stream is closed at the end of the statement, so the file is complete on return.
// Binary mode keeps line ends untranslated, which a PDF needs because its cross-reference table
// counts bytes.
void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(SchemaPictures, EverySymbolOnOneSheet) {
    Sheet sheet;
    int i = 0;
    for (const SymbolRecord& row : symbol_rows()) {
        // Twenty symbols fill a row: index 23 is column 3 of row 1, so x = 80 + 3 * 142 = 506 and
        // y = 90 + 165 = 255.
        const float x = 80.0f + static_cast<float>(i % 20) * 142.0f;
        const float y = 90.0f + static_cast<float>(i / 20) * 165.0f;
        symbol_draw_centered(sheet, row.id, {x, y}, 70, 0, ShapeColour::Ink, 2);
        symbol_draw_on_wire(sheet, row.id, {x - 50, y + 75}, {x + 50, y + 75}, true, ShapeColour::Blue, 1.5f);
        push_text(sheet, x, y + 45, std::to_string(row.id), 16, ShapeColour::Slate, TextAlign::Center);
        ++i;
    }
    EXPECT_GT(sheet.shapes.size(), 1000u);
    write("symbols.svg", sheet_svg(sheet));
    const Sheet one[] = {sheet};
    write("symbols.pdf", pdf_write(one, PdfMeta{}));
}

TEST(SchemaPictures, SampleDiagram) {
    Project p = test::bare_project();
    Rcd& main = test::add_group(p, 300);
    // Groups name their parent by id, so the id is copied out here and nothing further down reads
    // through main.
    const std::uint64_t main_id = main.id;
    Rcd& bath = test::add_group(p, 30);
    bath.parent = main_id;
    test::add_kring(p, bath, "Badkamer en wasplaats", 3, PointKind::ContactdoosWaterdicht);
    test::add_kring(p, bath, "Verlichting gelijkvloers", 7, PointKind::LichtpuntLed);
    Rcd& rest = test::add_group(p, 300);
    rest.parent = main_id;
    test::add_kring(p, rest, "Keuken", 5);
    Kring& oven = test::add_kring(p, rest, "Oven", 1, PointKind::Oven);
    oven.prot.kind = ProtectionKind::Rcbo;
    oven.prot.ma = 30;
    Kring& feed = test::add_kring(p, rest, "Garage", 0);
    // The number 900 ties the parts together: this kring feeds it, the SubBoard carries it, and
    // the garage group is added with it.
    feed.feeds = 900;
    p.boards.push_back(SubBoard{900, "Garagebord", "Garage"});
    Rcd& garage = test::add_group(p, 30, 900);
    test::add_kring(p, garage, "Poort", 2, PointKind::Motor);
    const auto sheets = schema_sheets_build(p, 0, 0, {});
    // The ASSERT stops the test before sheets[0] is read from an empty result.
    ASSERT_EQ(sheets.size(), 2u);
    // sheet_svg takes a single sheet, so only the first becomes SVG; the PDF gets both.
    write("schema.svg", sheet_svg(sheets[0]));
    write("schema.pdf", pdf_write(sheets, PdfMeta{}));
    const auto multi = multiwire_sheets_build(p, 0, 0, {});
    ASSERT_EQ(multi.size(), 2u);
    write("multiwire.pdf", pdf_write(multi, PdfMeta{}));
}

}  // namespace
}  // namespace vd
