/*
 * Checks what leaves the program as text or as a file: SVG sheets, the CSV fuse list, the example
 * watermark, page labels and the status messages of the export functions. The SVG cases put shapes
 * on a Sheet and search the generated text for exact fragments, so number formatting and attribute
 * order are part of what is fixed here. Watermark and page labels instead change the sheets in
 * place, and the tests read the shapes back from the variant. Expected texts are Dutch, so tests
 * that compare them set the language first.
 */
#include <limits>

#include <gtest/gtest.h>

#include "draw/fuse_csv.h"
#include "draw/images.h"
#include "draw/page_labels.h"
#include "draw/svg_export.h"
#include "draw/watermark.h"
#include "lang/language_files.h"
#include "model/defaults.h"
#include "model/examples.h"

namespace vd {
namespace {

// The view box is 2970 by 2100 for a page of 297 by 210 mm, so one sheet unit is a tenth of a
// millimetre.
TEST(SvgExport, RootAndBackground) {
    const std::string svg = sheet_svg(Sheet{});
    EXPECT_TRUE(svg.starts_with(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"297mm\" height=\"210mm\" viewBox=\"0 0 2970 "
        "2100\" font-family=\"Segoe UI, Arial, sans-serif\">\n<rect x=\"0\" y=\"0\" width=\"2970\" "
        "height=\"2100\" fill=\"white\"/>\n"))
        << svg;
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

TEST(SvgExport, Shapes) {
    Sheet s;
    push_line(s, 1, 2, 3, 4, 2, ShapeColour::Ink, true);
    // Width 0 turns the stroke off, while the fill is written even though the polyline is open.
    // Coordinates get one decimal: 1.25 is exactly halfway and comes out as 1.2.
    s.shapes.emplace_back(ShapePoly{false, 0, ShapeColour::Red, ShapeColour::Ink, {{0, 0}, {1.25f, 2}}});
    // A negative width is treated as no stroke and written as 0.0, not as -1.
    s.shapes.emplace_back(ShapeCircle{5, 6, 7, -1, std::nullopt, ShapeColour::Ink});
    // The text already contains "&amp;", which must be escaped again to "&amp;amp;" so that it
    // shows as typed; the apostrophe stays as it is. Size 40 becomes font-size 32, a factor of
    // 0.8, and an angle as small as 0.005 gives no transform at all.
    push_text(s, 10, 20, "a & <b> \"&amp;\" 'c'", 40, ShapeColour::Watermark, TextAlign::TopLeft, true,
              0.005f);
    push_text(s, 10, 20, "x", 10, ShapeColour::from_rgb(255, 0, 0), TextAlign::Right, false, 30);
    // A ShapeImage is placed by its centre: 40 by 20 around (100, 100) starts at x = 100 - 20 = 80
    // and y = 100 - 10 = 90. An ordinary path stays a link, escaped like other text.
    s.shapes.emplace_back(ShapeImage{false, false, 40, 20, 0, 100, 100, "C:\\a&b.png"});
    // A picture built into the program has no path that a viewer could open, so its bytes are
    // embedded. The expected base64 beginning is the PNG signature.
    s.shapes.emplace_back(ShapeImage{false, false, 40, 20, 0, 100, 100, "velduran-logo:velduran-app-icoon-256.png"});
    const std::string svg = sheet_svg(s);
    EXPECT_NE(svg.find("<line x1=\"1.0\" y1=\"2.0\" x2=\"3.0\" y2=\"4.0\" stroke=\"#141821\" "
                       "stroke-width=\"2.0\" stroke-linecap=\"round\" stroke-dasharray=\"12 8\"/>\n"),
              std::string::npos);
    EXPECT_NE(svg.find("<polyline points=\"0.0,0.0 1.2,2.0\" fill=\"#c81e28\" stroke=\"none\" "
                       "stroke-width=\"0.0\" stroke-linejoin=\"round\"/>\n"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<circle cx=\"5.0\" cy=\"6.0\" r=\"7.0\" fill=\"none\" stroke=\"none\" "
                       "stroke-width=\"0.0\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("font-size=\"32.0\" fill=\"#d72323\" fill-opacity=\"0.28\" text-anchor=\"start\" "
                       "dominant-baseline=\"hanging\" font-weight=\"bold\">a &amp; &lt;b&gt; "
                       "&quot;&amp;amp;&quot; 'c'</text>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("fill=\"#ff0000\" text-anchor=\"end\" dominant-baseline=\"central\" "
                       "transform=\"rotate(30.0 10.0 20.0)\">x</text>"),
              std::string::npos);
    EXPECT_NE(svg.find("<image href=\"C:\\a&amp;b.png\" x=\"80.0\" y=\"90.0\" width=\"40.0\" "
                       "height=\"20.0\" transform=\"rotate(0.0 100.0 100.0)\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("<image href=\"data:image/png;base64,iVBORw0KGgo"), std::string::npos);
}

TEST(SvgExport, LogoAndHostileInput) {
    Sheet s;
    push_logo(s, {0, 0}, 72);
    // Control characters, bytes that are not valid UTF-8 and U+FFFE must vanish, because XML does
    // not allow them; 0x7F is allowed and stays. The final "c" is a separate literal because it
    // would otherwise be read as part of the hex escape before it.
    push_text(s, 0, 0, std::string("a\x01\x1F\xFF\xC3(b\x7F\xEF\xBF\xBE") + "c", 10, ShapeColour::Ink);
    // A line with a NaN coordinate is left out entirely, as the search for "<line" below confirms.
    push_line(s, std::numeric_limits<float>::quiet_NaN(), 0, 1, 1, 1, ShapeColour::Ink);
    const std::string svg = sheet_svg(s);
    // The logo box is a hair narrower than the logo's own aspect, so the
    // width decides the scale and the height is centred.
    EXPECT_NE(svg.find("<g transform=\"translate(0.00 0.10) scale(0.99724)\">\n<path d="),
              std::string::npos)
        << svg.substr(0, 400);
    // The first "</svg>" must also be the last: six characters and a newline make 7. An extra
    // closing tag from the logo would end the document early.
    EXPECT_EQ(svg.find("</svg>"), svg.size() - 7) << "the logo's own closing tag is removed";
    EXPECT_NE(svg.find(">a(b\x7F" "c</text>"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("<line"), std::string::npos);
    EXPECT_EQ(style_colour(ShapeColour::Ink), "#141821");
}

// The separator is a semicolon, so fields with one, a quote or a newline are quoted, with inner
// quotes doubled. A leading =, +, @ or - gets an apostrophe to keep spreadsheets from reading a
// formula, but plain numbers such as -300 and -1,5 stay numbers. For "=a;b" both rules apply, the
// apostrophe inside the quotes.
TEST(FuseCsv, Fields) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"plain", "plain"}, Case{"a;b", "\"a;b\""},
                          Case{"say \"hi\"", "\"say \"\"hi\"\"\""}, Case{"two\nlines", "\"two\nlines\""},
                          Case{"=1+2", "'=1+2"}, Case{"+32 3", "'+32 3"}, Case{"@SUM(A1)", "'@SUM(A1)"},
                          Case{"-2+3", "'-2+3"}, Case{"-300", "-300"}, Case{"-1,5", "-1,5"},
                          Case{"=a;b", "\"'=a;b\""}, Case{"", ""}}) {
        EXPECT_EQ(csv_field(c.in), c.out) << c.in;
    }
}

TEST(FuseCsv, DocumentAndWatermark) {
    set_language("nl");
    Project p = new_project();
    const std::string header =
        "Bord;Kring;Beveiliging;Differentieel;Kabel;Lengte (m);Fase;Omschrijving;Lokalen;Vermogen (W)\r\n";
    // Without groups the list is just its header, which keeps the watermark lines easy to compare
    // below.
    p.rcds.clear();
    EXPECT_EQ(fuse_list_csv(p), header);
    p = mark_as_example(std::move(p));
    EXPECT_TRUE(is_unchanged_example(p));
    const std::string line = "VOORBEELD \u2013 geen geldig elektrisch dossier\r\n";
    EXPECT_EQ(fuse_list_csv(p), line + header + line);
    // Spaces around a value do not count as a change, but one added letter in the city does, and
    // from then on the project is no longer an example.
    p.info.name = " " + p.info.name + " ";
    EXPECT_TRUE(is_unchanged_example(p));
    p.info.city += "x";
    EXPECT_FALSE(is_unchanged_example(p));
}

TEST(Watermark, OnEverySheetOfAnUnchangedExample) {
    set_language("nl");
    Project p = mark_as_example(new_project());
    std::vector<Sheet> sheets(2);
    // Adds two texts to each sheet, the large slanted word first and the red line second. On the
    // empty sheets here they are therefore shapes 0 and 1.
    example_watermark(p, sheets);
    for (const Sheet& s : sheets) {
        ASSERT_EQ(s.shapes.size(), 2u);
        const auto& big = std::get<ShapeText>(s.shapes[0]);
        EXPECT_EQ(big.text, "VOORBEELD");
        EXPECT_EQ(big.colour, ShapeColour::Watermark);
        EXPECT_FLOAT_EQ(big.size, 462);
        EXPECT_EQ(big.angle, -30);
        const auto& line = std::get<ShapeText>(s.shapes[1]);
        EXPECT_FLOAT_EQ(line.y, 71.4f);
        EXPECT_EQ(line.colour, ShapeColour::Red);
    }
    // A project without the mark must leave its sheets untouched, so real documents carry no
    // watermark.
    Project plain = new_project();
    std::vector<Sheet> untouched(1);
    example_watermark(plain, untouched);
    EXPECT_TRUE(untouched[0].shapes.empty());
}

TEST(PageLabels, NumbersAndCaptions) {
    set_language("nl");
    std::vector<Sheet> sheets(3);
    for (Sheet& s : sheets) {
        // All sheets start with the same "Blad 3", so a correct number afterwards can only come
        // from the sheet's position. label_index says which shape holds the label.
        push_text(s, 0, 0, "Blad 3", 26, ShapeColour::Slate);
        s.label_index = 0;
    }
    // A caption of only spaces counts as none, so the label ends after the number without a
    // separator.
    sheets[1].caption = "   ";
    sheets[2].caption = std::string(80, 'c');
    // The sheet with the bad index still counts towards the total, which is why the others read
    // "van 3".
    sheets[0].label_index = 5;  // not a shape: left alone
    write_page_labels(sheets);
    EXPECT_EQ(std::get<ShapeText>(sheets[0].shapes[0]).text, "Blad 3");
    EXPECT_EQ(std::get<ShapeText>(sheets[1].shapes[0]).text, "Blad 2 van 3");
    // "Blad 3 van 3" has 12 characters: 49 of room, so 48 and the ellipsis.
    EXPECT_EQ(std::get<ShapeText>(sheets[2].shapes[0]).text,
              "Blad 3 van 3 \u00B7 " + std::string(48, 'c') + "\u2026");
}

}  // namespace
}  // namespace vd

#include <filesystem>

#include "draw/export_files.h"
#include "draw/test_pictures.h"

namespace vd {
namespace {

TEST(ExportFiles, StatusAndRefusals) {
    set_language("nl");
    const Project p = new_project();
    const std::string dir = test_tmp_path("exports");
    std::filesystem::create_directories(dir);
    const std::string pdf = dir + "/out.pdf";
    // A file left by an earlier run would spoil the check that a refused export creates nothing.
    // Removing a file that does not exist is no error.
    std::filesystem::remove(pdf);
    const ExportOutcome empty = write_document_pdf({}, PdfMeta{}, pdf);
    EXPECT_FALSE(empty.ok);
    EXPECT_EQ(empty.status, "Kies minstens één blad om te exporteren.");
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // One blank sheet is enough for a PDF; only an empty list is refused.
    const std::vector<Sheet> one(1);
    EXPECT_EQ(write_document_pdf(one, PdfMeta{}, pdf).status, "PDF gemaakt: " + pdf);
    EXPECT_TRUE(std::filesystem::exists(pdf));

    // No sheet and an empty sheet are different things: nullopt is refused with a message, while
    // Sheet{} is exported.
    const ExportOutcome no_sheet = write_sheet_svg(p, std::nullopt, dir + "/blad.svg");
    EXPECT_EQ(no_sheet.status, "Kies eerst een blad met een tekening.");
    EXPECT_TRUE(write_sheet_svg(p, Sheet{}, dir + "/blad.svg").ok);

    // Only dir itself was created, so the folders geen/map are missing and opening the file fails.
    // Just the start of the status is compared, as the rest depends on the cause.
    const ExportOutcome bad = write_fuse_list_csv(p, dir + "/geen/map/zekeringlijst.csv");
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(bad.status.starts_with("Bewaren mislukt: ")) << bad.status;
    EXPECT_EQ(write_fuse_list_csv(p, dir + "/zekeringlijst.csv").status,
              "Zekeringlijst bewaard: " + dir + "/zekeringlijst.csv");
}

}  // namespace
}  // namespace vd
