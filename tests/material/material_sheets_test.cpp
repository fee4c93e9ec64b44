// The material sheets: headings, page breaks, totals and the price note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/language_files.h"
#include "material/material_sheets.h"

namespace vd {
namespace {

// The texts come back as copies in the order of the shapes on the sheet; shapes of other types are
// skipped.
std::vector<std::string> texts_of(const Sheet& sheet) {
    std::vector<std::string> out;
    for (const Shape& s : sheet.shapes)
        if (const auto* t = std::get_if<ShapeText>(&s)) out.push_back(t->text);
    return out;
}

// The whole text must be equal, so "Materiaallijst" does not match a heading such as
// "Materiaallijst (vervolg 2)". A check on part of a text has to search texts_of itself.
bool has_text(const Sheet& sheet, const std::string& text) {
    for (const std::string& t : texts_of(sheet))
        if (t == text) return true;
    return false;
}

// The argument sets the number of socket rows. Counts start at 2, so 3 kinds give counts 2, 3 and
// 4, and each has its own key and cannot merge with another.
Project project_with_lights(std::size_t kinds) {
    Project p;
    p.supply.main_prot = Protection{ProtectionKind::Automaat, Curve::C, 40, 10.0f, 0, RcdType::A};
    Rcd g;
    g.id = 1;
    g.ma = 30;
    g.amps = 40;
    Kring k;
    k.id = 2;
    // A circuit without protection or cable keeps the list close to the socket rows alone.
    k.prot = Protection{ProtectionKind::Geen, Curve::C, 0, 0.0f, 0, RcdType::A};
    k.cable.kind = "geen";
    // Each light point gets its own row: distinct kinds, then distinct
    // sockets by count.
    for (std::size_t i = 0; i < kinds; ++i) {
        Point pt;
        pt.kind = PointKind::Contactdoos;
        pt.count = static_cast<std::uint32_t>(i + 2);
        k.points.push_back(pt);
    }
    g.kringen = {k};
    p.rcds = {g};
    return p;
}

// The project has no own prices, so every row takes its price from the book and the note about
// guide prices has to appear.
TEST(MaterialSheets, OneSheetWithTotalsAndNote) {
    ASSERT_TRUE(set_language("nl"));
    const std::vector<Sheet> sheets = material_sheets_build(project_with_lights(3));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(has_text(sheets[0], "Materiaallijst"));
    EXPECT_TRUE(has_text(sheets[0], "TOTAAL"));
    EXPECT_TRUE(has_text(sheets[0], "Stopcontact"));
    EXPECT_TRUE(has_text(sheets[0],
                         "Prijzen zonder eigen invulling: gemiddelde Belgische richtprijzen, prijspeil december "
                         "2026, excl. btw."));
}

// The number in the heading is that of the sheet and not of the continuation: the second sheet, at
// index 1, already reads "vervolg 2".
TEST(MaterialSheets, ContinuesOverSheets) {
    ASSERT_TRUE(set_language("nl"));
    const std::vector<Sheet> sheets = material_sheets_build(project_with_lights(80));
    ASSERT_GE(sheets.size(), 3u);
    EXPECT_TRUE(has_text(sheets[1], "Materiaallijst (vervolg 2)"));
    EXPECT_TRUE(has_text(sheets[2], "Materiaallijst (vervolg 3)"));
    // Adding 1 to i, instead of subtracting 1 from the size, avoids unsigned wrap-around. The last
    // sheet is left out because it ends with the total and not with a reference onward.
    for (std::size_t i = 0; i + 1 < sheets.size(); ++i) {
        EXPECT_TRUE(has_text(sheets[i], "Vervolg op het volgende blad")) << i;
        // The heading of a category that runs on is repeated.
        EXPECT_TRUE(has_text(sheets[i + 1], "Stopcontact")) << i;
        // Only texts of size 24 below y 250 are measured against the bottom limit. Texts of
        // another size or higher on the sheet are not checked here.
        for (const Shape& s : sheets[i].shapes)
            if (const auto* t = std::get_if<ShapeText>(&s); t && t->size == 24.0f && t->y > 250.0f) {
                EXPECT_LE(t->y, kMaterialRowsBottom) << t->text;
            }
    }
    EXPECT_TRUE(has_text(sheets.back(), "TOTAAL"));
}

// Giving each built row an own price under its price_key leaves nothing for the book to price, so
// the note must disappear.
TEST(MaterialSheets, EveryRowOwnPricedHasNoNote) {
    ASSERT_TRUE(set_language("nl"));
    Project p;
    p.supply.main_prot = Protection{ProtectionKind::Automaat, Curve::C, 40, 10.0f, 0, RcdType::A};
    for (const MaterialRow& r : material_rows_build(p)) p.prices[r.price_key] = PricePair{2.0f, 1.0f};
    const Sheet sheet = material_sheet_first(p);
    // The search is for the opening words only, so the test also fails if the note appears with a
    // different ending.
    for (const std::string& t : texts_of(sheet)) EXPECT_EQ(t.find("Prijzen zonder"), std::string::npos);
    EXPECT_TRUE(has_text(sheet, "€ 2,00"));
}

// Metres and pieces are both rounded to whole numbers, but only metres show their unit: 12.6 m
// gives "13 m" and 3 pieces give "3".
TEST(MaterialSheets, QuantityTexts) {
    MaterialRow cable;
    cable.unit = "m";
    cable.quantity = 12.6f;
    EXPECT_EQ(material_quantity_text(cable), "13 m");
    MaterialRow pieces;
    pieces.unit = "st";
    pieces.quantity = 3.0f;
    EXPECT_EQ(material_quantity_text(pieces), "3");
    pieces.quantity = 2.5f;
    EXPECT_EQ(material_quantity_text(pieces), "3");  // halves away from zero
}

}  // namespace
}  // namespace vd
