/*
 * Builds larger widgets out of the kit's frames, buttons, badges and labels, and hands the clicks
 * back as return values. Each call lays out and draws its widget for one frame and keeps nothing
 * for the next. Frames, ids, style variables and groups are opened and closed in nested order
 * within each function, so an early return between them would leave ImGui's stacks unbalanced.
 * Text is measured with the same font it is drawn in wherever a position depends on its width.
 */
#include "widgets/composite.h"

#include <algorithm>
#include <string>

#include <imgui_internal.h>

#include "widgets/badges.h"
#include "widgets/fonts.h"
#include "widgets/frame.h"
#include "widgets/labels.h"
#include "widgets/text_hooks.h"
#include "widgets/text_layout.h"

namespace vd::kit {
namespace {
// These codepoints lie in the private-use range that the icon font is baked for. The bytes are the
// UTF-8 form of the codepoint beside them, so the two have to change together.
constexpr std::string_view kMinusGlyph = "\xEE\x8C\xAA";    // U+E32A
constexpr std::string_view kPlusGlyph = "\xEE\x8F\x94";     // U+E3D4
constexpr std::string_view kArrowsOutGlyph = "\xEE\x82\xA2";  // U+E0A2

Response zoom_button(std::string_view glyph, std::string_view hover) {
    IconButtonSpec spec;
    spec.glyph = glyph;
    spec.tooltip = hover;
    spec.size = 28.0f;
    return toggle_button(spec);
}
}  // namespace

// Lays out one row: minus, percentage, plus, separator, fit. `result` stays None unless a button
// reports a click in this frame.
ZoomAction zoom_control(std::uint32_t percent) {
    ZoomAction result = ZoomAction::None;
    FrameScope frame;
    FrameStyle style;
    style.fill = surface();
    style.stroke_width = 1.0f;
    style.stroke = border();
    style.radius = 8.0f;
    style.margin = margin_all(3.0f);
    style.shadow = {ImVec2(0.0f, 2.0f), 8.0f, dark_mode() ? IM_COL32(0, 0, 0, 48) : IM_COL32(1, 2, 4, 24)};
    begin_frame(frame, style);
    // Only the horizontal gap is tightened to 2; the vertical one is taken over from the current
    // style. It is pushed inside the frame and popped before the frame ends.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(2.0f, ImGui::GetStyle().ItemSpacing.y));
    if (zoom_button(kMinusGlyph, translate_kit_key("kit.uitzoomen")).clicked) result = ZoomAction::ZoomOut;
    ImGui::SameLine();
    const std::string text = std::to_string(percent) + " %";
    // The cell has a fixed width of 48, so the plus button does not shift when the number goes
    // from \"95 %\" to \"100 %\".
    const Response cell = allocate(ImVec2(48.0f, 28.0f), Sense::Hover, text + "##zoom");
    if (cell.visible) {
        paint_text_in_rect(ImGui::GetWindowDrawList(), layout_glyph(text, medium(13.0f)), cell.min, cell.max,
                           text_main());
    }
    ImGui::SameLine();
    if (zoom_button(kPlusGlyph, translate_kit_key("kit.inzoomen")).clicked) result = ZoomAction::ZoomIn;
    ImGui::SameLine();
    // The separator's cell is as high as the buttons, but its line stops 5 short of top and
    // bottom: 18 high in a cell of 28.
    const Response sep = allocate(ImVec2(9.0f, 28.0f), Sense::Hover, "##zoom_separator");
    if (sep.visible) {
        const float x = sep.center().x;
        ImGui::GetWindowDrawList()->AddLine(ImVec2(x, sep.min.y + 5.0f), ImVec2(x, sep.max.y - 5.0f), border(), 1.0f);
    }
    ImGui::SameLine();
    if (zoom_button(kArrowsOutGlyph, translate_kit_key("panels.passend_in_beeld")).clicked) result = ZoomAction::Fit;
    ImGui::PopStyleVar();
    end_frame(frame);
    return result;
}

// The responses come in drawing order: the main action first if there is one, then the further
// actions. With a main action, further_actions[0] is at index 1; without one, at index 0. With no
// actions the vector is empty.
std::vector<Response> notice_card(Tone tone, std::string_view badge, std::string_view title, std::string_view body,
                                  std::optional<std::string_view> main_action,
                                  const std::vector<std::string_view>& further_actions) {
    std::vector<Response> responses;
    const float outer = available_width();
    FrameScope frame;
    FrameStyle style;
    style.fill = surface();
    style.stroke_width = 1.0f;
    style.stroke = border();
    style.radius = 10.0f;
    style.margin = {18.0f, 14.0f, 12.0f, 12.0f};
    // Its buttons are counted under its own place, so that they keep their
    // ids when a widget drawn before it gets more or fewer buttons.
    ImGui::PushID(static_cast<int>(next_widget_id()));
    // The 32 is the sum of the side margins, 18 and 14.
    const float content = std::max(outer - 32.0f, 0.0f);
    begin_frame(frame, style, content);
    tone_badge_icon(tone_icon(tone), tone, 32.0f);
    ImGui::SameLine();
    const float column_x = ImGui::GetCursorPosX();
    // The group makes the column right of the icon the left edge for new lines, so body and
    // buttons line up under the badge instead of under the icon.
    ImGui::BeginGroup();
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8.0f, 5.0f));
    // ImGui takes the wrap position as an x within the window, not as a width, hence the added
    // column_x. The 40 is the icon's 32 and a gap of 8: with 400 of content, the column is 360
    // wide.
    ImGui::PushTextWrapPos(column_x + std::max(content - 40.0f, 0.0f));
    tone_badge(std::nullopt, badge, tone);
    ImGui::SameLine();
    label(title, medium(14.0f), text_main());
    label(body, regular(13.5f), text_muted());
    if (main_action || !further_actions.empty()) {
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 3.0f);
        bool first = true;
        const auto add = [&](std::string_view text, ButtonStyle button_style) {
            // SameLine goes before every button but the first, which has to start a new line under
            // the body.
            if (!first) ImGui::SameLine();
            first = false;
            ButtonSpec spec;
            spec.label = text;
            spec.height = 26.0f;
            spec.style = button_style;
            responses.push_back(tone_button(spec));
        };
        if (main_action) add(*main_action, ButtonStyle::Primary);
        for (const std::string_view further : further_actions) add(further, ButtonStyle::Secondary);
    }
    ImGui::PopTextWrapPos();
    ImGui::PopStyleVar();
    ImGui::EndGroup();
    // The bar that follows takes its height from the frame's corners, so it is drawn once the
    // frame is closed.
    end_frame(frame);
    ImGui::PopID();
    // The tone's bar over the left edge, rounded on the outside only.
    ImGui::GetWindowDrawList()->AddRectFilled(frame.min, ImVec2(frame.min.x + 4.0f, frame.max.y), tone_color(tone),
                                              10.0f, ImDrawFlags_RoundCornersLeft);
    return responses;
}

// The result is empty when no action is given; otherwise it holds the button's response.
std::optional<Response> empty_state(std::string_view glyph, std::string_view title, std::string_view body,
                                    std::optional<std::string_view> action) {
    std::optional<Response> result;
    const float avail = available_width();
    const float left = ImGui::GetCursorPosX();
    // `left` is read once, before anything is drawn, so each element is centred in the same span.
    // With 600 available, a width of 64 is moved in by 268. An element wider than the space starts
    // at `left` instead of before it.
    const auto centre = [&](float width) { ImGui::SetCursorPosX(left + std::max((avail - width) * 0.5f, 0.0f)); };
    // Its buttons are counted under its own place, so that they keep their
    // ids when a widget drawn before it gets more or fewer buttons.
    ImGui::PushID(static_cast<int>(next_widget_id()));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(8.0f, 10.0f));
    centre(64.0f);
    tone_badge_icon(glyph, Tone::Accent, 64.0f);
    centre(layout_glyph(title, semibold(18.0f)).size.x);
    label(title, semibold(18.0f), text_main());
    // The body wraps at 420 whatever the width around it.
    const Galley body_g = layout_in_width(body, regular(14.0f), 420.0f);
    centre(420.0f);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const Response body_r = allocate(ImVec2(420.0f, body_g.size.y), Sense::Hover, std::string(body) + "##empty_body");
    if (body_r.visible) {
        // The cell is always 420 wide, so a narrower text is centred inside it: one of 300 starts
        // 60 in.
        paint_galley(ImGui::GetWindowDrawList(), body_g, ImVec2(at.x + (420.0f - body_g.size.x) * 0.5f, at.y),
                     text_muted());
    }
    if (action) {
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 4.0f);
        ButtonSpec spec;
        spec.label = *action;
        spec.height = 40.0f;
        spec.style = ButtonStyle::Primary;
        const ButtonClass cls = button_class(spec.height);
        // Centring needs the width before the button exists, so it is computed from the button
        // class and the measured label.
        centre(cls.margin + layout_glyph(*action, medium(cls.font_size)).size.x);
        result = tone_button(spec);
    }
    ImGui::PopStyleVar();
    ImGui::PopID();
    return result;
}

Response centered_icon(std::string_view hover, std::optional<HoverLink> link) {
    // The cell is 18 on a side, larger than the 14-point glyph, which gives the pointer a bigger
    // target. The allocation comes before the painting because the colour depends on whether the
    // cell is hovered.
    const Response r = allocate(ImVec2(18.0f, 18.0f), Sense::Click, std::string(hover) + "##help");
    if (r.visible) {
        paint_text_in_rect(ImGui::GetWindowDrawList(), layout_glyph(icons::kQuestion, regular(14.0f)), r.min, r.max,
                           r.hovered ? pick(colors::kAccent) : pick(colors::kGrey));
    }
    return help_icon_hover_text(r, hover, link);
}

}  // namespace vd::kit
