#include "widgets/fonts.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cmath>
#include <cstring>
#include <string>

#include "ui_harness/ui_harness.h"
#include "widgets/palette.h"
#include "widgets/text_layout.h"
#include "widgets/theme.h"

namespace vd::kit {
namespace {

unsigned int decode_one(std::string_view utf8) {
    unsigned int code_point = 0;
    const int length = ImTextCharFromUtf8(&code_point, utf8.data(), utf8.data() + utf8.size());
    EXPECT_EQ(static_cast<std::size_t>(length), utf8.size()) << "not one code point";
    return code_point;
}

std::string font_name(const ImFont* font) { return font->ConfigData->Name; }

TEST(Fonts, EveryFamilyHasItsTextFontFollowedByTheIconFont) {
    test::UiHarness ui;
    struct Case {
        FontFamily family;
        const char* text_font;
    };
    for (const Case c : {Case{FontFamily::Regular, "Inter-Regular 14"}, Case{FontFamily::Medium, "Inter-Medium 14"},
                         Case{FontFamily::SemiBold, "Inter-SemiBold 14"}}) {
        const ImFont* f = font(c.family, 14.0f);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(font_name(f), c.text_font);
        EXPECT_FLOAT_EQ(f->FontSize, 14.0f);
    }
    // The icon font is baked behind the regular family and shared from there.
    const ImFont* regular = regular_font(14.0f);
    ASSERT_EQ(regular->ConfigDataCount, 2);
    EXPECT_EQ(std::string(regular->ConfigData[1].Name), "Phosphor 16.52");
    EXPECT_FLOAT_EQ(regular->ConfigData[1].SizePixels, 14.0f * kIconFontScale);
    EXPECT_FLOAT_EQ(regular->ConfigData[1].GlyphOffset.y, 14.0f * kIconFontDropFactor);
    EXPECT_EQ(ImGui::GetIO().FontDefault, regular_font(kBodyFontSize));
}

TEST(Fonts, IconGlyphIsFoundInEveryFamilyAtEverySize) {
    test::UiHarness ui;
    const auto info = static_cast<ImWchar>(decode_one(icons::kInfo));
    ASSERT_EQ(info, 0xE2CE);
    for (const float size : kFontSizes) {
        for (ImFont* f : {regular_font(size), medium_font(size), semibold_font(size)}) {
            const ImFontGlyph* glyph = f->FindGlyphNoFallback(info);
            ASSERT_NE(glyph, nullptr) << font_name(f);
            EXPECT_TRUE(glyph->Visible);
        }
    }
    // The same glyph in every family: one place in the atlas, on the same
    // line relative to the letters.
    const ImFontGlyph* regular = regular_font(20.0f)->FindGlyphNoFallback(info);
    const ImFontGlyph* semibold = semibold_font(20.0f)->FindGlyphNoFallback(info);
    EXPECT_EQ(regular->U0, semibold->U0);
    EXPECT_EQ(regular->V1, semibold->V1);
    EXPECT_FLOAT_EQ(regular->Y0 - std::round(regular_font(20.0f)->Ascent),
                    semibold->Y0 - std::round(semibold_font(20.0f)->Ascent));
    // The tone icons and the kit's other glyphs are all there.
    for (const std::string_view glyph : {icons::kCheckCircle, icons::kWarning, icons::kWarningCircle,
                                         icons::kMagnifyingGlass, icons::kQuestion}) {
        EXPECT_NE(semibold_font(20.0f)->FindGlyphNoFallback(static_cast<ImWchar>(decode_one(glyph))), nullptr);
    }
}

TEST(Fonts, IconAndWordLayOutInOneRun) {
    test::UiHarness ui;
    const std::string text = std::string(icons::kInfo) + " Meer info";
    for (ImFont* f : {regular_font(14.0f), medium_font(14.0f), semibold_font(14.0f)}) {
        const float icon = f->CalcTextSizeA(f->FontSize, 1e9f, 0.0f, icons::kInfo.data(),
                                            icons::kInfo.data() + icons::kInfo.size()).x;
        const float word = f->CalcTextSizeA(f->FontSize, 1e9f, 0.0f, " Meer info").x;
        const ImVec2 both = f->CalcTextSizeA(f->FontSize, 1e9f, 0.0f, text.c_str());
        EXPECT_GT(icon, 0.0f);
        EXPECT_FLOAT_EQ(both.x, icon + word);
        EXPECT_FLOAT_EQ(both.y, f->FontSize);  // one line
    }
}

TEST(Fonts, TextsOfTheProgramHaveTheirGlyphs) {
    test::UiHarness ui;
    // Accents, the ellipsis of cut texts, the euro of prices, Ω of earth
    // resistance, the arrows and comparison signs of the checks; and the
    // letters of customers' and streets' names: Romanian, Turkish,
    // Hungarian, Polish, Czech, Vietnamese, Russian, Ukrainian, Bulgarian,
    // Lingala, the Ukrainian apostrophe and a combining accent.
    for (const char* text : {"é", "è", "ç", "ë", "Å", "ő", "…", "€", "Ω", "→", "≤", "≥", "−", "²", "ș", "Ț", "ğ", "İ",
                             "ł", "ř", "ạ", "ố", "Ж", "ы", "ї", "Є", "ъ", "ɛ", "ɔ", "ʼ", "\xCC\x81"}) {
        const auto code_point = static_cast<ImWchar>(decode_one(text));
        for (const ImFont* f : {regular_font(14.0f), medium_font(12.0f), semibold_font(22.0f)}) {
            EXPECT_NE(f->FindGlyphNoFallback(code_point), nullptr) << text << " in " << font_name(f);
        }
    }
}

TEST(Fonts, ATextIsDrawnFromTheNextLargerBakedSize) {
    struct Case {
        float asked;
        float baked;
    };
    for (const Case c : {Case{14.0f, 14.0f}, Case{13.4f, 13.5f}, Case{13.2f, 13.5f}, Case{12.5f, 13.0f},
                         Case{14.72f, 15.0f}, Case{0.0f, kFontSizes.front()}, Case{-3.0f, kFontSizes.front()},
                         Case{34.56f, kFontSizes.back()}, Case{200.0f, kFontSizes.back()}}) {
        EXPECT_FLOAT_EQ(baked_font_size(c.asked), c.baked) << c.asked;
    }
    test::UiHarness ui;
    EXPECT_EQ(semibold_font(19.6f), semibold_font(20.0f));
    EXPECT_EQ(regular_font(12.5f), regular_font(13.0f));
    EXPECT_NE(semibold_font(20.0f), medium_font(20.0f));
    EXPECT_NE(regular_font(12.0f), regular_font(13.0f));
}

TEST(Fonts, TextsAreDrawnAtTheSizeAsked) {
    test::UiHarness ui;
    // Sizes the screens ask for: a step number, the letter disc, the badge
    // icons of 32 and 64, and baked sizes.
    for (const float size : {12.5f, 14.72f, 17.28f, 34.56f, 13.0f, 8.5f}) {
        ui.frame([&] {
            const Galley g = layout_glyph("H", semibold(size));
            EXPECT_FLOAT_EQ(g.font_size, size);
            EXPECT_FLOAT_EQ(g.size.y, size);  // one row is one line of the size
            // Painted: the glyph's quad is the baked one scaled to the size.
            ImDrawList* painter = ImGui::GetWindowDrawList();
            const int first = painter->VtxBuffer.Size;
            paint_galley(painter, g, ImVec2(100.0f, 100.0f), rgb(0x000000));
            ASSERT_EQ(painter->VtxBuffer.Size - first, 4) << size;
            const ImFontGlyph* glyph = g.font->FindGlyph('H');
            const float drawn = painter->VtxBuffer[first + 2].pos.y - painter->VtxBuffer[first].pos.y;
            EXPECT_NEAR(drawn, (glyph->Y1 - glyph->Y0) * size / g.font->FontSize, 1e-3f) << size;
            EXPECT_NEAR(g.size.x, glyph->AdvanceX * size / g.font->FontSize, 1e-3f) << size;
        });
    }
}

TEST(Fonts, AFamilyOutsideTheThreeGivesTheRegularOne) {
    test::UiHarness ui;
    EXPECT_EQ(font(static_cast<FontFamily>(7), 14.0f), regular_font(14.0f));
}

TEST(Fonts, TextStylesUseTheirFamilies) {
    test::UiHarness ui;
    EXPECT_EQ(text_style_font(TextStyle::Small), regular_font(12.0f));
    EXPECT_EQ(text_style_font(TextStyle::Body), regular_font(14.0f));
    EXPECT_EQ(text_style_font(TextStyle::Button), medium_font(14.0f));
    EXPECT_EQ(text_style_font(TextStyle::Heading), semibold_font(20.0f));
    EXPECT_EQ(text_style_font(TextStyle::Monospace), monospace_font());
    EXPECT_FLOAT_EQ(monospace_font()->FontSize, 13.0f);
}

TEST(Fonts, AtlasFitsATexture) {
    test::UiHarness ui;
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // The icons are baked once, not once per family, and the height is what
    // the glyphs need: 4096 x 2300, some 38 MB as RGBA. Baked per family
    // the icons would take four times that.
    EXPECT_LE(atlas.TexWidth, 4096);
    EXPECT_LE(atlas.TexHeight, 2560);
}

}  // namespace
}  // namespace vd::kit
