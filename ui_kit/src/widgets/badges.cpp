/*
 * Draws small read-out widgets in immediate mode. A widget here first works out its size, from
 * laid-out text, a given diameter or the available width, then reserves it with allocate and
 * paints into the rectangle of the response. A response that is not visible goes back unpainted.
 * Nothing is kept between calls, so text and colours are worked out anew at the next one.
 */
#include "widgets/badges.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include <imgui_internal.h>

#include "widgets/text_layout.h"

namespace vd::kit {

Response tone_badge(std::optional<std::string_view> icon, std::string_view text, Tone tone, Sense sense) {
    const Galley text_g = layout_glyph(text, medium(12.0f));
    Galley icon_g;
    if (icon) icon_g = layout_glyph(*icon, regular(13.0f));
    const float icon_part = icon ? icon_g.size.x + 5.0f : 0.0f;
    // The 18 is 9 of padding at either end. A text 40 wide with an icon 13 wide gives 40 + (13 +
    // 5) + 18 = 76. The corner radius of 11 below is half the height, which makes the ends round.
    Response r = allocate(ImVec2(text_g.size.x + icon_part + 18.0f, 22.0f), sense, std::string(text) + "##badge");
    if (!r.visible) return r;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    painter->AddRectFilled(r.min, r.max, tone_fill(tone), 11.0f);
    const float mid = (r.min.y + r.max.y) * 0.5f;
    if (icon) paint_centered_text(painter, icon_g, r.min.x + 9.0f, mid, tone_text(tone));
    paint_centered_text(painter, text_g, r.min.x + 9.0f + icon_part, mid, tone_text(tone));
    return r;
}

Response tone_badge_icon(std::string_view glyph, Tone tone, float diameter) {
    Response r = allocate(ImVec2(diameter, diameter), Sense::Hover, std::string(glyph) + "##badge_icon");
    if (!r.visible) return r;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    painter->AddCircleFilled(r.center(), diameter * 0.5f, tone_fill(tone), 48);
    const Galley g = layout_glyph(glyph, regular(0.54f * diameter));
    paint_text_in_rect(painter, g, r.min, r.max, tone_text(tone));
    return r;
}

float progress_fill_width(float track_width, float fraction) {
    // NaN has to be caught before the clamp: its comparisons are false, so it would pass through
    // both clamp and max.
    const float f = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
    // On a track of 200, a fraction of 0.5 gives 100 and 0.01 gives 2, raised to 8.
    return std::max(track_width * f, 8.0f);
}

Response progress_bar(float fraction, Tone tone) {
    Response r = allocate(ImVec2(available_width(), 8.0f), Sense::Hover, "##progress");
    if (!r.visible) return r;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    painter->AddRectFilled(r.min, r.max, pick(colors::kPressedFill), 4.0f);
    const float w = progress_fill_width(r.width(), fraction);
    painter->AddRectFilled(r.min, ImVec2(r.min.x + w, r.max.y), tone_color(tone), 4.0f);
    return r;
}

Response text_row(std::string_view label, std::string_view value) {
    const float w = available_width();
    const Galley label_g = layout_wrapped(label, regular(13.0f), 0.55f * w);
    // The value gets what the label leaves, less a gap of 12, but no less than 0.4 of the row.
    // With w 300 and a label 100 wide that is 188.
    const Galley value_g = layout_in_width(value, medium(13.0f), std::max(0.4f * w, w - label_g.size.x - 12.0f));
    const bool one_row = value_g.rows <= 1;
    const float height = one_row ? 24.0f : value_g.size.y + 8.0f;
    Response r = allocate(ImVec2(w, height), Sense::Hover, std::string(label) + "##row");
    if (!r.visible) return r;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    paint_centered_text(painter, label_g, r.min.x, r.min.y + 12.0f, text_muted());
    // ImGui aligns wrapped rows to the left; each row is right-aligned by
    // painting the rows one by one.
    const float right = r.max.x;
    const float top = one_row ? (r.min.y + r.max.y - value_g.size.y) * 0.5f : r.min.y + 4.0f;
    const char* s = value_g.text.c_str();
    const char* end = s + value_g.text.size();
    float y = top;
    const float wrap = value_g.wrap_width;
    while (s < end) {
        const char* line_end = s;
        while (line_end < end && *line_end != '\n') ++line_end;
        // The wrap function wants a scale relative to the font's base size, not a size in pixels.
        // An empty line skips the call and still moves y down by one row.
        const char* row_end = s == line_end ? s : value_g.font->CalcWordWrapPositionA(value_g.font_size / value_g.font->FontSize, s, line_end, wrap);
        // Takes at least one byte, since a row without progress would keep the loop running
        // forever.
        if (row_end == s && s < line_end) row_end = s + 1;
        const ImVec2 size = value_g.font->CalcTextSizeA(value_g.font_size, FLT_MAX, 0.0f, s, row_end);
        painter->AddText(value_g.font, value_g.font_size, ImVec2(right - size.x, y), text_main(), s, row_end);
        y += value_g.font_size;
        s = row_end;
        if (s == line_end && s < end) {
            ++s;  // the line break
        } else {
            while (s < line_end && *s == ' ') ++s;
        }
    }
    return r;
}

}  // namespace vd::kit
