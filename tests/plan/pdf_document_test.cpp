// The parts list of the PDF document and the order of its sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/language_files.h"
#include "model/examples.h"
#include "plan/pdf_document.h"

namespace vd {
namespace {

std::vector<std::int64_t> kinds(const std::vector<PdfPart>& parts) {
    std::vector<std::int64_t> out;
    for (const PdfPart& p : parts) out.push_back(p.kind);
    return out;
}

TEST(PdfDocument, PartsListFollowsNetAndHousehold) {
    // The language is set first because the expected texts are Dutch.
    ASSERT_TRUE(set_language("nl"));
    Project p = build_example_house();
    p.supply.net = NetKind::N2x230;
    p.info.household = true;
    p.plan.floors.push_back(Floor{});
    p.plan.floors.back().name = "Zolder";
    const std::vector<PdfPart> parts = pdf_parts_list(p);
    std::vector<std::int64_t> want = {0};
    for (std::size_t f = 0; f < p.plan.floors.size(); ++f) want.push_back(1);
    for (std::int64_t k : {2, 4, 5, 6}) want.push_back(k);
    EXPECT_EQ(kinds(parts), want);
    // The cover is at index 0, so floor f is at f + 1 and the last floor, the attic, at the number
    // of floors. It is empty, hence the leeg suffix and no tick.
    const PdfPart& attic = parts[p.plan.floors.size()];
    EXPECT_EQ(attic.label, "Situatieschema - Zolder (leeg)");
    EXPECT_FALSE(attic.checked);
    EXPECT_TRUE(parts.front().checked);
    EXPECT_FALSE(parts.back().checked);

    p.supply.net = NetKind::N3x400;
    p.info.household = false;
    const std::vector<std::int64_t> business = kinds(pdf_parts_list(p));
    // Only the last six parts are compared, which keeps the number of floors out of it. The other
    // net and the non-household installation bring in 3, 7 and 8 ahead of the same 4, 5 and 6.
    const std::vector<std::int64_t> tail(business.end() - 6, business.end());
    EXPECT_EQ(tail, (std::vector<std::int64_t>{3, 7, 8, 4, 5, 6}));
}

TEST(PdfDocument, CoverFirstThenLabelledSheets) {
    ASSERT_TRUE(set_language("nl"));
    const Project p = build_example_house();
    const std::vector<Sheet> sheets = pdf_complete_document(p);
    ASSERT_GE(sheets.size(), 4u);
    EXPECT_FALSE(sheets.front().label_index.has_value());  // the cover has no title block
    // The total counts the cover, so the first sheet with a label is number 2.
    const std::string want = "Blad 2 van " + std::to_string(sheets.size());
    const auto& label = std::get<ShapeText>(sheets[1].shapes[*sheets[1].label_index]);
    EXPECT_EQ(label.text.substr(0, want.size()), want);

    // Only the ticked parts go in; without the cover the labels start at 1.
    std::vector<PdfPart> parts = pdf_parts_list(p);
    // Ticks kind 5 alone and clears the rest, whatever the list had by default. With the cover
    // gone, the first sheet has a label_index that can be read.
    for (PdfPart& part : parts) part.checked = part.kind == 5;
    const std::vector<Sheet> material = pdf_document_sheets(p, parts);
    ASSERT_FALSE(material.empty());
    const auto& first = std::get<ShapeText>(material[0].shapes[*material[0].label_index]);
    EXPECT_EQ(first.text.substr(0, 9), "Blad 1 va");
}

TEST(PdfDocument, MetaNamesCustomerAndAddress) {
    ASSERT_TRUE(set_language("nl"));
    Project p;
    // Without a customer name the title ends without a dash.
    EXPECT_EQ(pdf_document_meta(p).title, "Elektrisch dossier");
    p.info.name = "Jan";
    p.info.city = "Gent";
    p.info.household = true;
    const PdfMeta meta = pdf_document_meta(p);
    EXPECT_EQ(meta.title, "Elektrisch dossier - Jan");
    EXPECT_EQ(meta.subject, "Elektrisch dossier van een huishoudelijke installatie volgens het AREI, Gent");
}

}  // namespace
}  // namespace vd
