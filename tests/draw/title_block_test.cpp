/*
 * Checks the title block drawn at the foot of a sheet, the installer lines that feed it, and the
 * fuse-list sheets. The tests build a Project, let the drawing code fill one or more Sheets, and
 * then search the shapes for exact texts, dashed lines, images and positions. The expected texts
 * are Dutch, so a test calls set_language("nl") before it draws; that choice is held outside the
 * Project and the Sheet. A few checks use fixed shape indices, which makes the drawing order part
 * of what is tested.
 */
#include "draw/title_block.h"

#include <gtest/gtest.h>

#include "draw/fuse_sheet.h"
#include "draw/test_pictures.h"
#include "lang/language_files.h"
#include "model/defaults.h"

namespace vd {
namespace {

// Texts come out in drawing order, other shape kinds being skipped.
std::vector<std::string> texts(const Sheet& s) {
    std::vector<std::string> out;
    for (const Shape& sh : s.shapes)
        if (const auto* t = std::get_if<ShapeText>(&sh)) out.push_back(t->text);
    return out;
}

// Matches a whole text shape, not a part of one, so a line that wraps differently or keeps stray
// spaces is not found.
bool has_text(const Sheet& s, std::string_view text) {
    for (const std::string& t : texts(s))
        if (t == text) return true;
    return false;
}

std::size_t dashed_lines(const Sheet& s) {
    std::size_t n = 0;
    for (const Shape& sh : s.shapes)
        if (const auto* l = std::get_if<ShapeLine>(&sh); l && l->dashed) ++n;
    return n;
}

TEST(TitleBlock, Truncate) {
    // The limit counts characters with the ellipsis included: 66 characters at a limit of 65
    // become 64 plus the ellipsis, while exactly 65 stay whole. The accented letters take two
    // bytes each in UTF-8 but count as one.
    EXPECT_EQ(truncate_text("ab", 1), "\u2026");
    EXPECT_EQ(truncate_text("\u00E9\u00E9\u00E9", 3), "\u00E9\u00E9\u00E9");
    EXPECT_EQ(truncate_text(std::string(66, 'x'), 65), std::string(64, 'x') + "\u2026");
    EXPECT_EQ(truncate_text(std::string(65, 'x'), 65), std::string(65, 'x'));
}

TEST(TitleBlock, EmptyProject) {
    set_language("nl");
    for (auto [net, text] : {std::pair{NetKind::N2x230, "230V"}, std::pair{NetKind::N3x230, "3x230V"},
                             std::pair{NetKind::N3x400, "3N400V"}}) {
        Project p;
        p.supply.net = net;
        Sheet s;
        sheet_title_block(s, p, "ZEKERINGLIJST", "Blad 3");
        // ASSERT rather than EXPECT, because the next line dereferences the optional index.
        ASSERT_TRUE(s.label_index);
        EXPECT_EQ(std::get<ShapeText>(s.shapes[*s.label_index]).text, "Blad 3");
        EXPECT_EQ(std::get<ShapeText>(s.shapes[7]).text, "ZEKERINGLIJST");
        const auto& frame = std::get<ShapePoly>(s.shapes[0]);
        // The frame keeps 40 units from the page edge: 2970 - 40 = 2930 and 2100 - 40 = 2060.
        EXPECT_EQ(frame.points[2], (Vec2{2930, 2060}));
        const auto& block = std::get<ShapePoly>(s.shapes[1]);
        EXPECT_EQ(block.points[0], (Vec2{1230, 1800}));
        EXPECT_EQ(std::get<ShapeImage>(s.shapes[5]).source, "velduran-logo:velduran-logo-licht.png");
        // Six with nothing filled in; the next test sets street, city and inspection body and
        // expects three.
        EXPECT_EQ(dashed_lines(s), 6u);
        EXPECT_TRUE(has_text(s, text));
        EXPECT_TRUE(has_text(s, "Handtek."));
        EXPECT_TRUE(has_text(s, "0 A"));
    }
}

TEST(TitleBlock, AddressAndInspection) {
    set_language("nl");
    Project p;
    p.info.street = " Kerkstraat 1 ";
    p.info.city = "  2000 Antwerpen ";
    p.info.inspection_body = "Keurbedrijf";
    Sheet s;
    sheet_title_block(s, p, "T", "L");
    // With both parts present each is trimmed before they are joined with a comma.
    EXPECT_TRUE(has_text(s, "Kerkstraat 1, 2000 Antwerpen"));
    EXPECT_EQ(dashed_lines(s), 3u);  // rows 4 to 6 only
    p.info.city = "";
    Sheet s2;
    sheet_title_block(s2, p, "T", "L");
    // With the city empty the street is printed as entered, outer spaces included.
    EXPECT_TRUE(has_text(s2, " Kerkstraat 1 "));
    p.info.name = std::string(66, 'n');
    Sheet s3;
    sheet_title_block(s3, p, "T", "L");
    EXPECT_TRUE(has_text(s3, std::string(64, 'n') + "\u2026"));
}

TEST(TitleBlock, InstallerLogoAndContactLines) {
    set_language("nl");
    const std::string wide = test_tmp_path("logo_400x100.bmp");
    const std::string tall = test_tmp_path("logo_100x400.bmp");
    write_test_file(wide, make_bmp24(400, 100, false));
    write_test_file(tall, make_bmp24(100, 400, false));
    const std::string piece(20, 'p');
    Project p;
    // Three pieces of 20 and two separators of 3 characters make 66.
    p.info.installer_contact = piece + " \u00B7 " + piece + " \u00B7 " + piece;
    Sheet plain;
    sheet_title_block(plain, p, "T", "L");
    EXPECT_TRUE(has_text(plain, p.info.installer_contact));  // 66 fits in 68

    struct Case {
        const std::string* path;
        float w, h;
    };
    // The expected sizes fit a box of 175 by 106.5 with the proportions kept. The wide logo is
    // bound by width: 100 * 175 / 400 = 43.75. The tall one is bound by height: 100 * 106.5 / 400
    // = 26.625.
    for (const Case& c : {Case{&wide, 175, 43.75f}, Case{&tall, 26.625f, 106.5f}}) {
        // The spaces around the path must be trimmed, as the loop below looks for the bare path as
        // the image source.
        p.info.installer_logo = " " + *c.path + " ";
        Sheet s;
        sheet_title_block(s, p, "T", "L");
        const ShapeImage* logo = nullptr;
        for (const Shape& sh : s.shapes)
            if (const auto* im = std::get_if<ShapeImage>(&sh); im && im->source == *c.path) logo = im;
        ASSERT_TRUE(logo) << *c.path;
        EXPECT_FLOAT_EQ(logo->w, c.w);
        EXPECT_FLOAT_EQ(logo->h, c.h);
        // Both logos share one centre, half of 175 from the box's left side, so the narrow one is
        // centred in the box too.
        EXPECT_FLOAT_EQ(logo->cx, 1230 + 633 + 87.5f);
        // With a logo the line holds 49 characters: the third piece moves down.
        EXPECT_TRUE(has_text(s, piece + " \u00B7 " + piece));
        // Two pieces take 20 + 3 + 20 = 43 of the 49 characters; the full 66 would not fit.
        EXPECT_TRUE(has_text(s, piece));
    }
    // A logo that cannot be loaded takes no room, so the contact line stays whole as in the case
    // without one.
    p.info.installer_logo = "/geen/logo.png";
    Sheet none;
    sheet_title_block(none, p, "T", "L");
    EXPECT_TRUE(has_text(none, p.info.installer_contact));
}

TEST(TitleBlock, InstallerLines) {
    set_language("nl");
    Installer in{" Elek BV ", "Jan", "Dorp 2", "", "0470", "", " BE0123 ", "logo.png"};
    EXPECT_EQ(installer_name_line(in), "Elek BV - Jan");
    EXPECT_EQ(installer_address_line(in), "Dorp 2");
    // Empty fields leave no separator behind, and the VAT number is trimmed.
    EXPECT_EQ(installer_contact_line(in), "tel. 0470 \u00B7 btw BE0123");
    in.company.clear();
    EXPECT_EQ(installer_name_line(in), "Jan");
    Info info;
    // Info holds ready-made lines, not the Installer itself, so they follow a change such as the
    // cleared company only after this call.
    refresh_installer_lines(info, in);
    EXPECT_EQ(info.installer_logo, "logo.png");
    EXPECT_EQ(info.installer, "Jan");
}

// A project with `rows` circuits on the main board and `sub_rows` on a sub-board.
Project fuse_project(int rows, int sub_rows) {
    Project p = new_project();
    p.supply.net = NetKind::N3x400;
    // Drops whatever groups new_project supplies, so that the row count depends on the arguments
    // alone.
    p.rcds.clear();
    Rcd main_group;
    main_group.id = 1;
    main_group.ma = 30;
    main_group.name = "Groep";
    for (int i = 0; i < rows; ++i) {
        Kring k;
        // Circuit ids start at 100 here and at 300 on the sub-board, so they stay distinct for up
        // to 200 main rows.
        k.id = 100 + static_cast<std::uint64_t>(i);
        k.name = "Kring " + std::to_string(i);
        k.prot = Protection{ProtectionKind::Automaat, Curve::C, 20, 6.0f, 0, RcdType::A};
        k.phase = Phase::Drie;
        // Only the first circuit is without a cable; the dash checked in the row test depends on
        // it.
        k.cable.kind = i == 0 ? "GEEN" : "XVB";
        k.cable.laying = Laying::OpWand;
        main_group.kringen.push_back(k);
    }
    p.rcds.push_back(main_group);
    if (sub_rows > 0) {
        p.boards.push_back(SubBoard{50, "Bord 2", ""});
        Rcd sub;
        sub.id = 2;
        // Ties the group to the SubBoard with id 50 pushed above.
        sub.board = 50;
        sub.name = "Sub";
        for (int i = 0; i < sub_rows; ++i) {
            Kring k;
            k.id = 300 + static_cast<std::uint64_t>(i);
            k.name = "Sub " + std::to_string(i);
            sub.kringen.push_back(k);
        }
        p.rcds.push_back(sub);
    }
    return p;
}

TEST(FuseSheet, EmptyProjectHasOneSheetWithHeadings) {
    set_language("nl");
    Project p = fuse_project(0, 0);
    const std::vector<Sheet> sheets = fuse_list_sheets(p);
    // ASSERT stops the test before sheets[0] is read from an empty vector.
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(has_text(sheets[0], "ZEKERINGLIJST"));
    EXPECT_TRUE(has_text(sheets[0], "Zekeringlijst " + p.supply.board_name));
    EXPECT_TRUE(has_text(sheets[0], "Lokalen"));
    EXPECT_FALSE(has_text(sheets[0], "Vervolg op het volgende blad"));
}

TEST(FuseSheet, RowsCellsAndPageBreaks) {
    set_language("nl");
    // 31 one-line rows of 46 from y 280 end at 1706; the 32nd would end at 1752
    // and the 33rd at 1798, past 1760.
    const std::vector<Sheet> fits = fuse_list_sheets(fuse_project(32, 0));
    EXPECT_EQ(fits.size(), 1u);
    const std::vector<Sheet> two = fuse_list_sheets(fuse_project(33, 0));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_TRUE(has_text(two[0], "Vervolg op het volgende blad"));
    EXPECT_TRUE(has_text(two[1], "Zekeringlijst " + fuse_project(0, 0).supply.board_name + " (vervolg 2)"));
    EXPECT_TRUE(has_text(two[0], "L1-L2-L3-N"));
    EXPECT_TRUE(has_text(two[0], "-"));  // Montage of the GEEN cable
    bool capacity = false;
    // The number is written with a decimal comma under the Dutch setting, 6.0f becoming 6,0.
    for (const std::string& t : texts(two[0])) capacity = capacity || t.ends_with(" C 6,0 kA");
    EXPECT_TRUE(capacity);

    // A sub-board whose first row fits without its header but not with it.
    const std::vector<Sheet> sub = fuse_list_sheets(fuse_project(31, 1));
    // After 31 rows the list stands at 1706, so a bare row would still end at 1752, within 1760.
    // The header must move along with its first row instead of staying behind alone.
    ASSERT_EQ(sub.size(), 2u);
    bool header_on_second = false;
    for (const std::string& t : texts(sub[1])) header_on_second = header_on_second || t.starts_with("Bord 2");
    EXPECT_TRUE(header_on_second);
    // The sub-board starts on this sheet, so its header may not be marked as a continuation.
    for (const std::string& t : texts(sub[1])) EXPECT_EQ(t.find("(vervolg)"), std::string::npos) << t;
}

TEST(FuseSheet, LoosePointsNote) {
    set_language("nl");
    Project p = fuse_project(40, 0);
    p.loose.resize(3);
    const std::vector<Sheet> sheets = fuse_list_sheets(p);
    // The note must be the last shape drawn on the last sheet; 40 rows take two sheets, 32 and 8.
    const ShapeText& note = std::get<ShapeText>(sheets.back().shapes.back());
    EXPECT_EQ(note.text, "Nog niet toegewezen: 3 punten");
    // Keeps the note above the title block, whose top is at 1800.
    EXPECT_LE(note.y, 1780);
    EXPECT_EQ(note.colour, ShapeColour::Red);
}

}  // namespace
}  // namespace vd
