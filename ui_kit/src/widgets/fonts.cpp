#include "widgets/fonts.h"

#include <cmath>
#include <cstdio>

#include <imgui_freetype.h>

// The font files, placed in the program by the build (ui_kit/CMakeLists.txt).
extern "C" {
extern const unsigned char vd_font_inter_regular_begin[];
extern const unsigned char vd_font_inter_regular_end[];
extern const unsigned char vd_font_inter_medium_begin[];
extern const unsigned char vd_font_inter_medium_end[];
extern const unsigned char vd_font_inter_semibold_begin[];
extern const unsigned char vd_font_inter_semibold_end[];
extern const unsigned char vd_font_phosphor_begin[];
extern const unsigned char vd_font_phosphor_end[];
}

namespace vd::kit {
namespace {

struct FontBlock {
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};

// The text font of each family, in FontFamily order, and the icon font that
// follows each of them.
constexpr FontBlock kTextFonts[kFontFamilyCount] = {
    {"Inter-Regular", vd_font_inter_regular_begin, vd_font_inter_regular_end},
    {"Inter-Medium", vd_font_inter_medium_begin, vd_font_inter_medium_end},
    {"Inter-SemiBold", vd_font_inter_semibold_begin, vd_font_inter_semibold_end},
};
constexpr FontBlock kIconFont = {"Phosphor", vd_font_phosphor_begin, vd_font_phosphor_end};

// Letters: every Latin block and Cyrillic that Inter carries, so that the
// names of customers and streets show whatever their language (Romanian ș,
// Turkish ğ, Hungarian ő, Vietnamese ạ, Ukrainian ї and its apostrophe ʼ,
// Lingala ɛ; a letter typed as a base letter with a combining accent);
// Greek (Ω for earth resistance and the letters of formulas), general
// punctuation (dashes, quotes, "…"), the euro sign, arrows, and the
// mathematical operators that the checks' texts use (≤, ≥, −, ≠).
constexpr ImWchar kTextRanges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1 Supplement
    0x0100, 0x017F,  // Latin Extended-A
    0x0180, 0x024F,  // Latin Extended-B
    0x0250, 0x02FF,  // IPA Extensions, Spacing Modifier Letters
    0x0300, 0x036F,  // Combining Diacritical Marks
    0x0370, 0x03FF,  // Greek
    0x0400, 0x052F,  // Cyrillic, Cyrillic Supplement
    0x1E00, 0x1EFF,  // Latin Extended Additional
    0x2000, 0x206F,  // General Punctuation
    0x20A0, 0x20CF,  // Currency Symbols
    0x2190, 0x21FF,  // Arrows
    0x2200, 0x22FF,  // Mathematical Operators
    0,
};
// Every glyph of the icon font lies in the private-use area.
constexpr ImWchar kIconRanges[] = {0xE000, 0xF8FF, 0};

// The atlas holds family after family, each at every size of kFontSizes, in
// that order; this finds a font without keeping a table beside the context.
std::size_t font_slot(FontFamily family, std::size_t size_index) {
    auto family_index = static_cast<std::size_t>(family);
    if (family_index >= kFontFamilyCount) family_index = 0;
    return family_index * kFontSizes.size() + size_index;
}

// The smallest baked size at or above `size`, or the largest one: a text is
// drawn from a font at least as large as asked and scaled down, which keeps
// its strokes sharp, where scaling a smaller one up would blur them.
std::size_t baked_size_index(float size) {
    for (std::size_t i = 0; i < kFontSizes.size(); ++i) {
        if (kFontSizes[i] >= size) return i;
    }
    return kFontSizes.size() - 1;
}

ImFontConfig font_config(const FontBlock& block, float size) {
    ImFontConfig config;
    // The bytes live in the program image; the atlas must not free them.
    // ImGui takes a non-const pointer but only reads through it.
    config.FontData = const_cast<unsigned char*>(block.begin);
    config.FontDataSize = static_cast<int>(block.end - block.begin);
    config.FontDataOwnedByAtlas = false;
    config.SizePixels = size;
    std::snprintf(config.Name, sizeof config.Name, "%s %g", block.name, static_cast<double>(size));
    return config;
}

void add_text_font(ImFontAtlas& atlas, const FontBlock& text_font, float size) {
    ImFontConfig text = font_config(text_font, size);
    text.GlyphRanges = kTextRanges;
    atlas.AddFont(&text);
}

void add_icon_font(ImFontAtlas& atlas, float size) {
    ImFontConfig icon = font_config(kIconFont, size * kIconFontScale);
    icon.GlyphRanges = kIconRanges;
    icon.MergeMode = true;
    icon.GlyphOffset.y = kIconFontDropFactor * size;
    // The icons are drawn shapes with no hinting of their own; the
    // auto-hinter only bends their strokes (and doubles the baking time).
    icon.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_NoHinting;
    atlas.AddFont(&icon);
}

// The icon font has some 1,500 glyphs, at every size; baking them once per
// family would double the atlas (to 4096 x 4096) and more than double the
// start-up time. The
// icons come out the same in every family, so they are baked into the
// regular family only and the other families' fonts of the same size take
// the same places in the atlas, moved to their own baseline.
void share_icons(const ImFont& from, ImFont& to) {
    const float drop = std::round(to.Ascent) - std::round(from.Ascent);
    for (const ImFontGlyph& glyph : from.Glyphs) {
        if (glyph.Codepoint < kIconRanges[0] || glyph.Codepoint > kIconRanges[1]) continue;
        to.AddGlyph(nullptr, static_cast<ImWchar>(glyph.Codepoint), glyph.X0, glyph.Y0 + drop, glyph.X1,
                    glyph.Y1 + drop, glyph.U0, glyph.V0, glyph.U1, glyph.V1, glyph.AdvanceX);
    }
    to.BuildLookupTable();
}

// The families' fonts, then the monospace font.
constexpr std::size_t kMonospaceSlot = kFontFamilyCount * kFontSizes.size();

bool fonts_installed(const ImFontAtlas& atlas) {
    return static_cast<std::size_t>(atlas.Fonts.Size) == kMonospaceSlot + 1;
}

}  // namespace

bool install_fonts() {
    ImGuiIO& io = ImGui::GetIO();
    ImFontAtlas& atlas = *io.Fonts;
    atlas.Clear();
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    // Many glyphs at many sizes: a wide texture keeps the atlas from growing
    // far taller than any GPU allows, and a height of what the glyphs need
    // (4096 x 2300 rather than 4096 x 4096) keeps it within 4096 on a side.
    atlas.TexDesiredWidth = 4096;
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    for (std::size_t family = 0; family < kFontFamilyCount; ++family) {
        for (const float size : kFontSizes) {
            add_text_font(atlas, kTextFonts[family], size);
            if (family == 0) add_icon_font(atlas, size);
        }
    }
    atlas.AddFontDefault();
    if (!atlas.Build()) {
        atlas.Clear();
        io.FontDefault = nullptr;
        return false;
    }
    for (std::size_t family = 1; family < kFontFamilyCount; ++family) {
        for (std::size_t size = 0; size < kFontSizes.size(); ++size) {
            const auto from = static_cast<int>(font_slot(FontFamily::Regular, size));
            const auto to = static_cast<int>(font_slot(static_cast<FontFamily>(family), size));
            share_icons(*atlas.Fonts[from], *atlas.Fonts[to]);
        }
    }
    io.FontDefault = regular_font(kBodyFontSize);
    return true;
}

ImFont* monospace_font() {
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (!fonts_installed(atlas)) return ImGui::GetFont();
    return atlas.Fonts[static_cast<int>(kMonospaceSlot)];
}

float baked_font_size(float size) { return kFontSizes[baked_size_index(size)]; }

ImFont* font(FontFamily family, float size) {
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (!fonts_installed(atlas)) return ImGui::GetFont();
    return atlas.Fonts[static_cast<int>(font_slot(family, baked_size_index(size)))];
}

}  // namespace vd::kit
