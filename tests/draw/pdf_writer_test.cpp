/*
 * Checks the PDF writer by reading its output as bytes: the object layout, the cross-reference
 * table, drawing operators, text encoding and pictures. The helpers write a document with a fixed
 * time and cut out single objects by number, so the tests rely on a fixed numbering: 1 to 4 come
 * first, then a page and a content object per sheet, then pictures, two more fonts and the info
 * object. With one sheet the content is therefore object 6. Sheet units are tenths of a
 * millimetre, which the writer turns into points with y running upwards.
 */
#include "draw/pdf_writer.h"

#include <limits>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "draw/images.h"
#include "draw/picture.h"
#include "draw/test_pictures.h"

namespace vd {
namespace {

constexpr std::time_t kNoon = 1766318400;  // 2025-12-21 12:00:00 UTC

// The fixed time makes the dates in the info object predictable. The default meta sets only the
// title; the other two fields are empty.
std::string write(std::initializer_list<Sheet> sheets, PdfMeta meta = {"Dossier", "", ""}) {
    const std::vector<Sheet> list(sheets);
    return pdf_write(list, meta, kNoon);
}

// The body of object n.
std::string object(const std::string& pdf, std::size_t n) {
    // The newline in front keeps a search for object 1 from matching the end of "11 0 obj". A
    // missing object gives an empty string, so comparisons fail instead of throwing.
    const std::string head = "\n" + std::to_string(n) + " 0 obj\n";
    const auto at = pdf.find(head);
    if (at == std::string::npos) return {};
    const auto start = at + head.size();
    return pdf.substr(start, pdf.find("\nendobj\n", start) - start);
}

// Every cross-reference offset points at the start of its object.
void expect_consistent_xref(const std::string& pdf) {
    // The fifteen bytes are the version line and a comment with four bytes above 127, which marks
    // the file as binary. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(pdf.substr(0, 15), "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    const auto startxref = pdf.rfind("startxref\n");
    ASSERT_NE(startxref, std::string::npos);
    const std::size_t xref = std::stoul(pdf.substr(startxref + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    // Skips "xref\n" and the "0 " of the section header, 5 + 2 = 7 characters, to reach the number
    // of entries.
    std::size_t count = std::stoul(pdf.substr(xref + 7));
    // Moves past the entry of object 0, which is free. Entries are exactly 20 bytes and begin with
    // a ten-digit offset, so the loop can step by 20.
    std::size_t pos = pdf.find("65535 f \n", xref) + 9;
    for (std::size_t i = 1; i < count; ++i, pos += 20) {
        const std::size_t off = std::stoul(pdf.substr(pos, 10));
        const std::string head = std::to_string(i) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(off, head.size(), head), 0) << "object " << i;
    }
    EXPECT_TRUE(pdf.ends_with("%%EOF\n"));
}

TEST(PdfWriter, EmptyDocument) {
    const std::string pdf = write({});
    expect_consistent_xref(pdf);
    EXPECT_EQ(object(pdf, 2), "<< /Type /Pages /Kids [] /Count 0 >>");
    EXPECT_EQ(object(pdf, 5), "<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>");
    EXPECT_EQ(object(pdf, 6), "<< /Type /Font /Subtype /Type1 /BaseFont /ZapfDingbats >>");
    // The title is UTF-16 with a byte order mark: FEFF, then 0044 for D, 006F for o and so on.
    // /Creator follows directly, so empty fields are left out.
    EXPECT_NE(object(pdf, 7).find("/Title <FEFF0044006F00730073006900650072> /Creator"), std::string::npos)
        << object(pdf, 7);
    EXPECT_NE(pdf.find("trailer\n<< /Size 8 /Root 1 0 R /Info 7 0 R >>"), std::string::npos);
}

TEST(PdfWriter, OneSheetLayoutAndInfo) {
    Sheet sheet;
    push_line(sheet, 0, 0, 2970, 2100, 3, ShapeColour::Ink);
    // Surrounding spaces are trimmed and a field with nothing left is dropped, except the title,
    // which stays as a bare byte order mark.
    const std::string pdf = write({sheet}, {"", "   ", " Jan "});
    expect_consistent_xref(pdf);
    EXPECT_EQ(object(pdf, 5),
              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 841.89 595.28] /Resources << /Font << "
              "/F1 3 0 R /F2 4 0 R /F3 7 0 R /F4 8 0 R >> /XObject <<  >> /ExtGState << /GSw << "
              "/ca 0.28 /CA 0.28 >> >> >> /Contents 6 0 R >>");
    const std::string content = object(pdf, 6);
    EXPECT_TRUE(content.starts_with("<< /Length ")) << content;
    // 2970 units are 297 mm, and 297 / 25.4 * 72 = 841.89 points. The line starts at the top left,
    // so its y is 595.28 and ends at 0.00. Width 3 becomes 0.85.
    EXPECT_NE(content.find("stream\n1 J 1 j\n2 J 0.078 0.094 0.129 RG 0.85 w [] 0 d 0.00 595.28 m "
                           "841.89 0.00 l S [] 0 d\nendstream"),
              std::string::npos)
        << content;
    EXPECT_EQ(object(pdf, 9),
              "<< /Title <FEFF> /Author <FEFF004A0061006E> /Creator (Velduran) /Producer "
              "(Velduran 0.3.17) /CreationDate (D:20251221120000Z) /ModDate (D:20251221120000Z) >>");
    EXPECT_NE(pdf.find("/Size 10 "), std::string::npos);
}

TEST(PdfWriter, ShapeOperators) {
    Sheet s;
    push_line(s, 0, 0, 10, 0, 1, ShapeColour::Watermark, true);
    push_rect(s, 0, 0, 10, 10, 0, ShapeColour::Ink, ShapeColour::White);  // fill only
    push_rect(s, 0, 0, 10, 10, 1, ShapeColour::Ink, ShapeColour::White);
    s.shapes.emplace_back(ShapePoly{false, 1, ShapeColour::Red, ShapeColour::Ink, {{0, 0}, {5, 5}}});
    // A shape without points must be accepted; the checks below concern only the shapes around it.
    s.shapes.emplace_back(ShapePoly{true, 1, std::nullopt, ShapeColour::Ink, {}});  // no points
    s.shapes.emplace_back(ShapeCircle{100, 100, 10, 0, ShapeColour::Blue, ShapeColour::Ink});
    push_text(s, 100, 100, "VOORBEELD", 40, ShapeColour::Watermark, TextAlign::Center, true, -30);
    const std::string c = object(write({s}), 6);
    // The dash pattern is reset to [] after the line, or the following shapes would be dashed too.
    EXPECT_NE(c.find("1 J 0.843 0.137 0.137 RG 0.28 w [3 2] 0 d "), std::string::npos) << c;
    EXPECT_NE(c.find(" l S [] 0 d\n"), std::string::npos);
    // Width 0 gives "f", fill only; with a width it is "B", fill and stroke together.
    EXPECT_NE(c.find("h f\n"), std::string::npos);
    EXPECT_NE(c.find("h B\n"), std::string::npos);
    EXPECT_NE(c.find("0.784 0.118 0.157 rg 0.28 w 0.00 595.28 m 1.42 593.86 l S\n"), std::string::npos)
        << "an open polyline is never filled";
    EXPECT_NE(c.find(" c h f\n"), std::string::npos);
    // The sheet's -30 degrees become +30 because y is turned round: cosine 0.8660, sine 0.5000.
    // Size 40 gives 40 * 0.8 * 72 / 254 = 9.07 points.
    EXPECT_NE(c.find("q /GSw gs BT 0.843 0.137 0.137 rg 0.8660 0.5000 -0.5000 0.8660 "),
              std::string::npos);
    EXPECT_NE(c.find("/F2 9.07 Tf (VOORBEELD) Tj ET Q\n"), std::string::npos);
}

// Each character goes to a font that has it, and a change of font starts a new run: F1 regular, F2
// bold, F3 Symbol, F4 ZapfDingbats. Their codes differ from Unicode, so the omega is W in F3 and
// the check mark is 3 in F4. A tab becomes a space, and characters without a font or bytes that
// are not valid text are dropped.
TEST(PdfWriter, TextMapping) {
    EXPECT_EQ(pdf_text_runs("(x)", false, 10), "/F1 10.00 Tf (\\(x\\)) Tj ");
    EXPECT_EQ(pdf_text_runs("\u2264 5 \u03A9", false, 10),
              "/F3 10.00 Tf (\\243) Tj /F1 10.00 Tf ( 5 ) Tj /F3 10.00 Tf (W) Tj ");
    EXPECT_EQ(pdf_text_runs("\u20AC\u2713", true, 8), "/F2 8.00 Tf (\\200) Tj /F4 8.00 Tf (3) Tj ");
    EXPECT_EQ(pdf_text_runs("a\tb\u4E2D\x01\xFF", false, 8), "/F1 8.00 Tf (a b) Tj ");
    EXPECT_EQ(pdf_text_runs("", false, 8), "");
}

TEST(PdfWriter, NonFiniteShapesAreSkippedAndNegativeWidthsClamped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Sheet s;
    push_line(s, nan, 0, 10, 10, 1, ShapeColour::Ink);
    push_text(s, inf, 0, "weg", 20, ShapeColour::Ink);
    s.shapes.emplace_back(ShapeCircle{0, 0, nan, 1, std::nullopt, ShapeColour::Ink});
    // One infinite point is enough to drop the whole polyline.
    s.shapes.emplace_back(ShapePoly{false, 1, std::nullopt, ShapeColour::Ink, {{0, 0}, {inf, 0}}});
    s.shapes.emplace_back(ShapeImage{false, false, nan, 10, 0, 0, 0, "x.png"});
    push_line(s, 0, 0, 10, 10, -5, ShapeColour::Ink);
    const std::string c = object(write({s}), 6);
    EXPECT_EQ(c.find("nan"), std::string::npos);
    EXPECT_EQ(c.find("inf"), std::string::npos);
    EXPECT_EQ(c.find("weg"), std::string::npos);
    // The valid line follows the opening operators directly, which shows that none of the five
    // shapes before it left anything behind. Its width of -5 is written as 0.00.
    EXPECT_NE(c.find("stream\n1 J 1 j\n2 J 0.078 0.094 0.129 RG 0.00 w "), std::string::npos) << c;
}

TEST(PdfWriter, PicturesAreSharedShrunkAndMissingOnesFramed) {
    const std::string big = test_tmp_path("big.jpg");
    Picture pic{4000, 2000, std::vector<std::uint8_t>(std::size_t{4000} * 2000 * 4, 128)};
    write_test_file(big, *encode_jpeg_on_white(pic, 50));
    Sheet a, b;
    // The same file is used on both sheets but stored once, as object 9, with its longest side
    // reduced from 4000 to 1600 pixels.
    a.shapes.emplace_back(ShapeImage{false, false, 400, 200, 0, 500, 500, big});
    a.shapes.emplace_back(ShapeImage{false, false, 100, 100, 0, 500, 500, "/geen/bestand.png"});
    b.shapes.emplace_back(ShapeImage{true, false, 400, 200, 0, 500, 500, big});
    push_logo(b, {100, 100}, 44);
    const std::string pdf = write({a, b});
    expect_consistent_xref(pdf);
    // Objects: 1-4, pages 5-8, pictures 9 and 10, fonts 11 and 12, info 13.
    EXPECT_NE(object(pdf, 5).find("/XObject << /Im0 9 0 R  >>"), std::string::npos);
    EXPECT_NE(object(pdf, 7).find("/XObject << /Im0 9 0 R  >>"), std::string::npos);
    EXPECT_TRUE(object(pdf, 9).starts_with("<< /Type /XObject /Subtype /Image /Width 1600 /Height 800 "
                                           "/ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode"));
    // The picture that cannot be read keeps its object number with a null body, so the numbering
    // has no gap. The page lists only Im0 and draws a grey frame instead.
    EXPECT_EQ(object(pdf, 10), "null");
    EXPECT_EQ(object(pdf, 11), "<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>");
    const std::string first = object(pdf, 6);
    EXPECT_NE(first.find("cm /Im0 Do Q\n"), std::string::npos);
    EXPECT_NE(first.find("0.8 0.8 0.8 RG 0.5 w "), std::string::npos);
    const std::string second = object(pdf, 8);
    // 400 units are 113.386 points; the minus sign mirrors the picture from left to right.
    EXPECT_NE(second.find("q -113.386 0.000 0.000 56.693 "), std::string::npos) << second;  // flip_x
    // The logo is drawn as paths rather than as a picture, so it takes no object of its own.
    EXPECT_NE(second.find("cm 0 0 0 rg 0 0 0 RG 1 J 1 j [] 0 d\n5.000 w "), std::string::npos);
    EXPECT_NE(second.find("Q\n"), std::string::npos);
}

}  // namespace
}  // namespace vd
