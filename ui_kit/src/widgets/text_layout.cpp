#include "widgets/text_layout.h"

#include <algorithm>
#include <cfloat>

#include <unicode/unistr.h>

namespace vd::kit {
namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026

Galley make_galley(std::string text, FontRef font, float wrap_width) {
    Galley galley;
    galley.font = kit::font(font.family, font.size);
    galley.font_size = galley.font != nullptr ? galley.font->FontSize : font.size;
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

// Start of the code point that ends before `end`.
std::size_t previous_code_point(std::string_view text, std::size_t end) {
    if (end == 0) return 0;
    std::size_t i = end - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    return i;
}

}  // namespace

Galley layout_glyph(std::string_view text, FontRef font) { return make_galley(std::string(text), font, 0.0f); }

Galley layout_wrapped(std::string_view text, FontRef font, float width) {
    width = std::max(width, 0.0f);
    std::string row(text);
    std::replace(row.begin(), row.end(), '\n', ' ');
    std::replace(row.begin(), row.end(), '\r', ' ');
    Galley galley = make_galley(row, font, 0.0f);
    if (galley.size.x <= width || galley.font == nullptr) return galley;
    // Cut code point by code point from the end until the rest and the
    // ellipsis fit. The cut may fall inside a word.
    std::size_t end = row.size();
    while (end > 0) {
        end = previous_code_point(row, end);
        std::string cut = row.substr(0, end);
        cut += kEllipsis;
        const ImVec2 size = galley.font->CalcTextSizeA(galley.font_size, FLT_MAX, 0.0f, cut.data(),
                                                      cut.data() + cut.size());
        if (size.x <= width || end == 0) return make_galley(std::move(cut), font, 0.0f);
    }
    return make_galley(std::string(kEllipsis), font, 0.0f);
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
