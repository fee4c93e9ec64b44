/*
 * Checks text measuring and cutting, and the sizes and colours of labels, pills, badges and rows.
 * Most expectations compare a widget with a text measured separately in the same font, so they
 * hold whatever the font's exact widths are. The one-row cut is checked in two ways: against a
 * slow reference that measures each prefix again, and for a long text by showing that one more
 * character would not fit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "ui_harness/ui_harness.h"
#include "widgets/badges.h"
#include "widgets/labels.h"
#include "widgets/text_layout.h"

namespace vd::kit {
namespace {

TEST(TextLayout, OneRowIsCutWithAnEllipsisAndLineBreaksStayInTheRow) {
    test::UiHarness ui;
    ui.frame([] {
        const Galley broken = layout_wrapped("eerste\ntweede", regular(14.0f), 1000.0f);
        EXPECT_EQ(broken.rows, 1);
        EXPECT_EQ(broken.text, "eerste tweede");
        const Galley cut = layout_wrapped("Een tekst die veel te lang is voor de ruimte", regular(14.0f), 80.0f);
        EXPECT_LE(cut.size.x, 80.0f);
        ASSERT_GE(cut.text.size(), 3u);
        // The ellipsis is one character but three bytes in UTF-8, hence the size check before the
        // last three bytes are taken.
        EXPECT_EQ(cut.text.substr(cut.text.size() - 3), "\xE2\x80\xA6");
        EXPECT_EQ(layout_wrapped("abc", regular(14.0f), -5.0f).text, "\xE2\x80\xA6");  // negative width is 0
        const Galley wrapped = layout_in_width("een twee drie vier vijf zes zeven acht", regular(14.0f), 60.0f);
        EXPECT_GT(wrapped.rows, 1);
        // Unlike layout_wrapped, which turns the line break into a space, layout_in_width starts a
        // new row there even when there is ample width.
        EXPECT_EQ(layout_in_width("a\nb", regular(14.0f), 500.0f).rows, 2);
    });
}

// The cut as the kit made it before it was found in one pass: the whole
// prefix measured again for every code point taken off the end.
std::string cut_by_measuring_every_prefix(std::string_view text, FontRef font, float width) {
    std::string row(text);
    // Line breaks become spaces first, as one row has no place for them and the measured width
    // must be that of the final text.
    std::replace(row.begin(), row.end(), '\n', ' ');
    const Galley whole = layout_glyph(row, font);
    if (whole.size.x <= width) return row;
    std::size_t end = row.size();
    while (end > 0) {
        // Steps back one code point, not one byte: bytes of the form 10xxxxxx continue a UTF-8
        // character, so the loop goes on to its lead byte. For "één", five bytes long, end goes 5,
        // 4, 2, 0.
        do {
            --end;
        } while (end > 0 && (static_cast<unsigned char>(row[end]) & 0xC0) == 0x80);
        const std::string cut = row.substr(0, end) + "\xE2\x80\xA6";
        // At end == 0 the bare ellipsis is returned even if it is wider than the width, so a cut
        // text never comes back empty.
        if (whole.font->CalcTextSizeA(whole.font_size, FLT_MAX, 0.0f, cut.c_str()).x <= width || end == 0) return cut;
    }
    // Reached only for an empty row that still measures wider than the width, as any other row
    // returns inside the loop.
    return "\xE2\x80\xA6";
}

TEST(TextLayout, TheCutOfOneRowIsTheLongestThatFits) {
    test::UiHarness ui;
    struct Case {
        const char* text;
        float width;
    };
    const Case cases[] = {
        {"Verlichting keuken en eetkamer", 120.0f}, {"Verlichting keuken en eetkamer", 10.0f},
        {"Één façade, één Straße, één ő", 90.0f},   {"Zolder\nberging", 40.0f},
        {"WWWWWWWWWW", 55.5f},                        {"kort", 500.0f},
        {"x", 0.0f},                                  {"", 20.0f},
    };
    // Every text is tried in three fonts, so the agreement does not hang on one set of glyph
    // widths.
    ui.frame([&] {
        for (const Case& c : cases) {
            for (const FontRef font : {regular(13.5f), medium(12.5f), semibold(22.0f)}) {
                EXPECT_EQ(layout_wrapped(c.text, font, c.width).text, cut_by_measuring_every_prefix(c.text, font, c.width))
                    << c.text << " at " << c.width;
            }
        }
    });
}

TEST(TextLayout, ALongTextIsCutInOnePassToTheLongestPrefixThatFits) {
    test::UiHarness ui;
    std::string text;
    while (text.size() < 16000) text += "Stopcontact \xC3\xA9\xC3\xA9n, ";
    ui.frame([&] {
        const FontRef font = regular(13.5f);
        const Galley cut = layout_wrapped(text, font, 300.0f);
        EXPECT_LE(cut.size.x, 300.0f);
        const std::string_view ellipsis = "\xE2\x80\xA6";
        ASSERT_GT(cut.text.size(), ellipsis.size());
        // This view points into cut.text, so cut must stay alive and unchanged while kept is used.
        const std::string_view kept = std::string_view(cut.text).substr(0, cut.text.size() - ellipsis.size());
        // The kept part must be an exact prefix of the source: nothing trimmed or replaced before
        // the ellipsis.
        EXPECT_EQ(text.compare(0, kept.size(), kept), 0);
        // One more character would not have fitted.
        std::size_t next = kept.size() + 1;
        while ((static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        // next has been moved to the end of a whole character, two bytes further if an é follows,
        // so longer never holds half of one.
        const std::string longer = text.substr(0, next) + std::string(ellipsis);
        EXPECT_GT(layout_glyph(longer, font).size.x, 300.0f);
    });
}

TEST(TextLayout, UpperCasingAndCodePoints) {
    EXPECT_EQ(to_upper_text("été 12, ça!"), "ÉTÉ 12, ÇA!");
    EXPECT_EQ(code_point_count("B12"), 3u);
    // Two characters in four bytes: the count is of code points, not of bytes.
    EXPECT_EQ(code_point_count("Éé"), 2u);
}

TEST(MutedLabel, ShowsTheTextInCapitals) {
    test::UiHarness ui;
    ui.frame([] { muted_label("Eigenschappen van één kring"); });
    // The item is recorded under the converted text, so find needs the capitals, accents included.
    EXPECT_NE(ui.find("EIGENSCHAPPEN VAN ÉÉN KRING"), nullptr);
}

TEST(CountPill, SizeAndTextColour) {
    test::UiHarness ui;
    Response seven;
    Response big;
    ui.frame([&] {
        seven = count_pill(7, Tone::Accent);
        big = count_pill(12345, Tone::Warning);
    });
    EXPECT_EQ(seven.width(), 19.0f);
    EXPECT_EQ(seven.height(), 19.0f);
    // A longer number widens the pill to its text plus 10 in all, while the single digit above
    // gives a pill as wide as it is high.
    ui.frame([&] { EXPECT_FLOAT_EQ(big.width(), layout_glyph("12345", semibold(11.5f)).size.x + 10.0f); });
    write_dark_mode(false);
    EXPECT_EQ(tone_pill_text(Tone::Warning), rgb(0x0F1B33));
    EXPECT_EQ(tone_pill_text(Tone::Danger), rgb(0xFFFFFF));
    write_dark_mode(true);
    EXPECT_EQ(tone_pill_text(Tone::Warning), rgb(0x0A1224));
    // The colour mode outlives this test's harness, so it is put back to light for whatever runs
    // next in the process.
    write_dark_mode(false);
}

TEST(ProgressBar, NeverShorterThan8AndClamped) {
    EXPECT_EQ(progress_fill_width(200.0f, 0.0f), 8.0f);
    EXPECT_EQ(progress_fill_width(200.0f, 1.5f), 200.0f);
    EXPECT_EQ(progress_fill_width(200.0f, 0.5f), 100.0f);
    // NaN compares false with everything and can slip through a plain clamp; it must give the
    // least width, as 0 does.
    EXPECT_EQ(progress_fill_width(200.0f, std::nanf("")), 8.0f);
    EXPECT_EQ(progress_fill_width(200.0f, -1.0f), 8.0f);
}

TEST(TextRow, OneRowIs24HighAWrappedValueGrows) {
    test::UiHarness ui;
    Response short_row;
    Response long_row;
    ui.frame([&] {
        // The child window fixes the available width at 240, so the long value has to wrap
        // whatever the display size.
        ImGui::BeginChild("c", ImVec2(240.0f, 400.0f));
        short_row = text_row("Spanning", "230 V");
        long_row = text_row("Omschrijving", "Een waarde die zo lang is dat ze over meer dan een rij moet lopen");
        ImGui::EndChild();
    });
    EXPECT_EQ(short_row.height(), 24.0f);
    EXPECT_GT(long_row.height(), 24.0f);
}

TEST(Badges, AnIconMakesTheBadgeWiderBothAre22High) {
    test::UiHarness ui;
    ui.frame([] {
        const Response plain = tone_badge(std::nullopt, "Conform", Tone::Success);
        const Response icon = tone_badge(tone_icon(Tone::Success), "Conform", Tone::Success);
        EXPECT_EQ(plain.height(), 22.0f);
        EXPECT_EQ(icon.height(), 22.0f);
        // Both badges carry the same text, so the difference is the icon's own width plus a gap of
        // 5.
        EXPECT_FLOAT_EQ(icon.width() - plain.width(),
                        layout_glyph(tone_icon(Tone::Success), regular(13.0f)).size.x + 5.0f);
    });
}

}  // namespace
}  // namespace vd::kit
