#include "widgets/text_layout.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <imgui_internal.h>
#include <unicode/unistr.h>

namespace vd::kit {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026

// The size a text is drawn at: the size asked for, or the smallest baked
// one for a size that is not a size at all.
float drawn_size(float size) { return size > 0.0f && std::isfinite(size) ? size : kFontSizes.front(); }

Galley make_galley(std::string text, FontRef font, float wrap_width) {
    Galley galley;
    galley.font_size = drawn_size(font.size);
    galley.font = kit::font(font.family, galley.font_size);
    galley.text = std::move(text);
    galley.wrap_width = wrap_width;
    if (galley.font == nullptr) return galley;
    const char* begin = galley.text.data();
    const char* end = begin + galley.text.size();
    galley.size = galley.font->CalcTextSizeA(galley.font_size, FLT_MAX, wrap_width, begin, end);
    // CalcTextSizeA leaves the width of trailing blanks in; a cut row must
    // not claim more than it shows.
    const float line = galley.font_size;
    galley.rows = galley.text.empty() ? 1 : std::max(1, static_cast<int>(galley.size.y / line + 0.5f));
    return galley;
}

// Advance of one code point at the galley's size, as CalcTextSizeA counts it.
float advance(const ImFont& font, unsigned int c, float scale) {
    const float baked = static_cast<int>(c) < font.IndexAdvanceX.Size ? font.IndexAdvanceX[static_cast<int>(c)]
                                                                         : font.FallbackAdvanceX;
    return baked * scale;
}

// Bytes of the longest start of `row` that, followed by the ellipsis, is at
// most `width` wide. One pass: the advances are added up in the order in
// which CalcTextSizeA adds them, so the cut row measures exactly the sum
// found here.
std::size_t fitting_prefix(const ImFont& font, float size, std::string_view row, float width) {
    const float scale = size / font.FontSize;
    unsigned int ellipsis_code = 0;
    ImTextCharFromUtf8(&ellipsis_code, kEllipsis.data(), kEllipsis.data() + kEllipsis.size());
    const float ellipsis = advance(font, ellipsis_code, scale);
    const char* begin = row.data();
    const char* end = begin + row.size();
    const char* s = begin;
    float line = 0.0f;
    while (s < end) {
        auto c = static_cast<unsigned int>(static_cast<unsigned char>(*s));
        const int length = c < 0x80 ? 1 : ImTextCharFromUtf8(&c, s, end);
        if (c == 0 && length > 1) break;  // malformed: CalcTextSizeA stops measuring there
        const float next = line + advance(font, c, scale);
        if (next + ellipsis > width) break;
        line = next;
        s += length;
    }
    return static_cast<std::size_t>(s - begin);
}

}  // namespace

Galley layout_glyph(std::string_view text, FontRef font) { return make_galley(std::string(text), font, 0.0f); }

Galley layout_wrapped(std::string_view text, FontRef font, float width) {
    if (!(width > 0.0f)) width = 0.0f;  // NaN as well
    std::string row(text);
    std::replace(row.begin(), row.end(), '\n', ' ');
    std::replace(row.begin(), row.end(), '\r', ' ');
    Galley galley = make_galley(row, font, 0.0f);
    if (galley.size.x <= width || galley.font == nullptr) return galley;
    // The cut may fall inside a word.
    row.resize(fitting_prefix(*galley.font, galley.font_size, row, width));
    row += kEllipsis;
    return make_galley(std::move(row), font, 0.0f);
}

Galley layout_in_width(std::string_view text, FontRef font, float width) {
    // ImGui treats a wrap width of 0 as "no wrapping"; a width of nothing
    // wraps after every glyph instead, as asked.
    width = std::max(width, 0.0f);
    return make_galley(std::string(text), font, std::max(width, 0.01f));
}

void paint_galley(ImDrawList* painter, const Galley& galley, ImVec2 pos, ImU32 color) {
    if (painter == nullptr || galley.font == nullptr || galley.text.empty()) return;
    const char* begin = galley.text.data();
    painter->AddText(galley.font, galley.font_size, pos, color, begin, begin + galley.text.size(),
                     galley.wrap_width);
}

void paint_centered_text(ImDrawList* painter, const Galley& galley, float x, float y, ImU32 color) {
    paint_galley(painter, galley, ImVec2(x, y - galley.size.y * 0.5f), color);
}

void paint_text_in_rect(ImDrawList* painter, const Galley& galley, ImVec2 min, ImVec2 max, ImU32 color) {
    const float x = (min.x + max.x - galley.size.x) * 0.5f;
    const float y = (min.y + max.y - galley.size.y) * 0.5f;
    paint_galley(painter, galley, ImVec2(x, y), color);
}

ImU32 tone_pill_text(Tone tone) {
    return tone == Tone::Warning ? pick(colors::kNavy) : rgb(0xFFFFFF);
}

void paint_tone_pill(ImDrawList* painter, const Galley& galley, ImVec2 min, ImVec2 max, Tone tone) {
    painter->AddRectFilled(min, max, tone_color(tone), 10.0f);
    paint_text_in_rect(painter, galley, min, max, tone_pill_text(tone));
}

void paint_chevron_down(ImDrawList* painter, ImVec2 min, ImVec2 max) {
    const float cx = (min.x + max.x) * 0.5f;
    const float cy = (min.y + max.y) * 0.5f;
    const ImVec2 points[3] = {ImVec2(cx - 4.0f, cy - 2.25f), ImVec2(cx, cy + 2.25f),
                              ImVec2(cx + 4.0f, cy - 2.25f)};
    painter->AddPolyline(points, 3, text_muted(), ImDrawFlags_None, 1.5f);
}

std::size_t code_point_count(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::string to_upper_text(std::string_view text) {
    icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toUpper();
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

}  // namespace vd::kit
