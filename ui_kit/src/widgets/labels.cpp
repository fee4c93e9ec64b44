/*
 * Draws the kit's small text elements, all in the same order: measure the text, reserve its
 * rectangle with allocate, then paint only if the response is visible. The caller gets that
 * response back, except from label_block and section_header, which stack several labels.
 */
#include "widgets/labels.h"

#include <algorithm>
#include <string>

#include <imgui_internal.h>


namespace vd::kit {

Response label(std::string_view text, FontRef font, ImU32 color, float min_width) {
    // Wrapped at the layout's wrap position when one is pushed, else at
    // the available width.
    const ImGuiWindow* window = ImGui::GetCurrentWindow();
    const float wrap_pos = window->DC.TextWrapPos;
    // Both the wrap position and the cursor are window-local, so their difference is the room
    // left: 300 with the cursor at 40 leaves 260. Zero or a negative position falls back to the
    // available width.
    const float width = wrap_pos > 0.0f ? wrap_pos - ImGui::GetCursorPosX() : available_width();
    const Galley g = layout_in_width(text, font, width);
    const std::string id = std::string(text) + "##label";
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    Response r = allocate(ImVec2(std::max(g.size.x, min_width), g.size.y), Sense::Hover, id);
    if (r.visible) paint_galley(ImGui::GetWindowDrawList(), g, pos, color);
    return r;
}

void label_block(std::string_view title, std::string_view secondary) {
    label(title, semibold(22.0f), text_main());
    if (secondary.empty()) return;
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() - 4.0f);
    label(secondary, regular(14.0f), text_muted());
}

void section_header(std::string_view caption, std::string_view title, std::string_view secondary) {
    if (!caption.empty()) muted_label(caption);
    label(title, semibold(22.0f), text_main());
    if (!secondary.empty()) label(secondary, regular(14.0f), text_muted());
    ImGui::Dummy(ImVec2(0.0f, 8.0f));
}

// Runs over the text twice, first to measure and then to paint. Both loops must advance by the
// same amount, or the glyphs no longer fit the reserved width.
Response muted_label(std::string_view text) {
    const std::string upper = to_upper_text(text);
    // ImGui 1.86 draws no letter spacing: the glyphs are placed one by one,
    // 0.5 apart beyond their own advance.
    constexpr float kSpacing = 0.5f;
    constexpr float size = 12.0f;
    ImFont* font = kit::font(FontFamily::Medium, size);
    // GetCharAdvance answers for the size the font was loaded at. Loaded at 24, the scale is 0.5,
    // and an advance of 14 counts as 7 plus the spacing.
    const float scale = size / font->FontSize;
    float width = 0.0f;
    for (const char* s = upper.c_str(); *s != 0;) {
        unsigned int c = 0;
        s += ImTextCharFromUtf8(&c, s, nullptr);
        width += font->GetCharAdvance(static_cast<ImWchar>(c)) * scale + kSpacing;
    }
    // Spacing belongs between glyphs only, so the one after the last is taken off; empty text
    // stays at width 0.
    if (width > 0.0f) width -= kSpacing;
    Response r = allocate(ImVec2(width, size), Sense::Hover, upper + "##muted");
    if (r.visible) {
        ImDrawList* painter = ImGui::GetWindowDrawList();
        float x = r.min.x;
        const ImU32 grey = pick(colors::kGrey);
        for (const char* s = upper.c_str(); *s != 0;) {
            unsigned int c = 0;
            const int n = ImTextCharFromUtf8(&c, s, nullptr);
            // The range s to s + n is one whole UTF-8 character, which may take several bytes.
            painter->AddText(font, size, ImVec2(x, r.min.y), grey, s, s + n);
            x += font->GetCharAdvance(static_cast<ImWchar>(c)) * scale + kSpacing;
            s += n;
        }
    }
    return r;
}

Response keycap(std::string_view key) {
    const Galley g = layout_glyph(key, medium(12.0f));
    Response r = allocate(ImVec2(g.size.x + 12.0f, 20.0f), Sense::Hover, std::string(key) + "##key");
    if (r.visible) {
        ImDrawList* painter = ImGui::GetWindowDrawList();
        painter->AddRectFilled(r.min, r.max, pick(colors::kHoverSurface), 4.0f);
        painter->AddRect(r.min, r.max, pick(colors::kControlBorder), 4.0f, ImDrawFlags_None, 1.0f);
        paint_text_in_rect(painter, g, r.min, r.max, text_muted());
    }
    return r;
}

// The minimum width equals the height of 19, so short numbers keep a round pill: digits 7 wide
// give 19, digits 20 wide give 30.
Response count_pill(std::uint32_t number, Tone tone) {
    const std::string digits = std::to_string(number);
    const Galley g = layout_glyph(digits, semibold(11.5f));
    Response r = allocate(ImVec2(count_pill_width(g.size.x), 19.0f), Sense::Hover, digits + "##count");
    if (r.visible) paint_tone_pill(ImGui::GetWindowDrawList(), g, r.min, r.max, tone);
    return r;
}

Response small_label(std::string_view text) { return label(text, regular(13.0f), text_muted()); }
Response heading_label(std::string_view text) { return label(text, semibold(16.0f), text_main()); }

}  // namespace vd::kit
