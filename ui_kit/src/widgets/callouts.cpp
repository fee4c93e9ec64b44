/*
 * Draws two kinds of notice with ImGui: a one-row box inside the current window, and a small
 * window of its own low in the main viewport. The box is placed by hand, with icon and title from
 * the left, buttons from the right and the body in the gap between them. Its button responses go
 * back to the caller in a CalloutResponse, which the two click tests read. No state is kept
 * between calls, so a notice shows only in the frames that call for it.
 */
#include "widgets/callouts.h"

#include <algorithm>
#include <string>

#include <imgui_internal.h>

#include "widgets/buttons.h"
#include "widgets/frame.h"
#include "widgets/text_hooks.h"
#include "widgets/text_layout.h"
#include "widgets/window_shadow.h"

namespace vd::kit {
namespace {
constexpr std::string_view kCloseGlyph = "\xEE\x93\xB6";  // U+E4F6
}

CalloutResponse tone_callout(Tone tone, std::string_view title, std::string_view body,
                             std::optional<std::string_view> action, bool closable) {
    CalloutResponse result;
    // The 24 is the frame's two side margins of 12: with 424 available, the content is 400 wide.
    // The floor at 0 keeps a very narrow panel from giving a negative width.
    const float content_width = std::max(available_width() - 24.0f, 0.0f);
    FrameScope frame;
    FrameStyle style;
    style.fill = tone_fill(tone);
    style.stroke_width = 1.0f;
    style.stroke = tone_border(tone);
    style.radius = 8.0f;
    style.margin = {12.0f, 12.0f, 5.0f, 5.0f};
    // Its buttons are counted under its own place, so that they keep their
    // ids when a widget drawn before it gets more or fewer buttons.
    ImGui::PushID(static_cast<int>(next_widget_id()));
    begin_frame(frame, style, content_width);

    constexpr float kRow = 28.0f;
    constexpr float kSpacing = 8.0f;
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const float mid = row.y + kRow * 0.5f;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    const Galley icon = layout_glyph(tone_icon(tone), regular(17.0f));
    paint_centered_text(painter, icon, row.x, mid, tone_color(tone));
    const Galley title_g = layout_glyph(title, medium(13.5f));
    const float title_x = row.x + icon.size.x + kSpacing;
    paint_centered_text(painter, title_g, title_x, mid, text_main());

    // From the right edge: close, then action, then the body in what is left.
    float right = row.x + content_width;
    // With 400 of content, the close button spans 374 to 400 and `right` ends at 366. A 90-wide
    // action then starts at 276 and leaves 268 as the body's limit.
    if (closable) {
        right -= 26.0f;
        ImGui::SetCursorScreenPos(ImVec2(right, mid - 13.0f));
        IconButtonSpec close;
        close.glyph = kCloseGlyph;
        close.tooltip = translate_kit_key("account.sluiten");
        close.size = 26.0f;
        result.close = toggle_button(close);
        right -= kSpacing;
    }
    if (action) {
        ButtonSpec spec;
        spec.label = *action;
        spec.height = 26.0f;
        spec.style = ButtonStyle::Secondary;
        const ButtonClass cls = button_class(spec.height);
        // The button's left edge depends on its width, so the width is worked out before drawing,
        // from the same height that the spec carries.
        const float width = cls.margin + layout_glyph(*action, medium(cls.font_size)).size.x;
        right -= width;
        ImGui::SetCursorScreenPos(ImVec2(right, mid - 13.0f));
        result.action = tone_button(spec);
        right -= kSpacing;
    }
    const float body_x = title_x + title_g.size.x + kSpacing;
    // When title and buttons use up the row, the body is left out, and layout_wrapped is not asked
    // for a zero or negative width.
    if (!body.empty() && right > body_x) {
        const Galley body_g = layout_wrapped(body, regular(13.5f), right - body_x);
        paint_centered_text(painter, body_g, body_x, mid, text_muted());
    }
    // Placing the buttons moved the cursor, so it returns to the row's start and one Dummy claims
    // the full row before the frame is closed.
    ImGui::SetCursorScreenPos(row);
    ImGui::Dummy(ImVec2(content_width, kRow));
    end_frame(frame);
    ImGui::PopID();
    return result;
}

bool inner_response_clicked(const CalloutResponse& callout) { return callout.action && callout.action->clicked; }
// The plain name tests the close button, the `inner` one above the action button. Both check the
// optional first, so a button that was not shown counts as not clicked.
bool response_clicked(const CalloutResponse& callout) { return callout.close && callout.close->clicked; }

void notice_toast(std::string_view text, Tone tone) {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const ImVec2 anchor(viewport->WorkPos.x + viewport->WorkSize.x * 0.5f,
                        viewport->WorkPos.y + viewport->WorkSize.y - 52.0f);
    // The pivot (0.5, 1.0) puts the window's bottom centre on the anchor, which keeps the toast
    // centred for a text of any width. A 1280 by 720 work area at the origin gives (640, 668).
    ImGui::SetNextWindowPos(anchor, ImGuiCond_Always, ImVec2(0.5f, 1.0f));
    // Padding, border and background of the ImGui window are removed, so that only the kit's own
    // frame shows. These two variables and one colour are popped after End.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0));
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                        ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    if (ImGui::Begin("##velduran_notice_toast", nullptr, kFlags)) {
        FrameScope frame;
        FrameStyle style;
        style.fill = pick(colors::kNavy);
        style.radius = 10.0f;
        style.margin = {14.0f, 14.0f, 9.0f, 9.0f};
        style.shadow = popup_shadow();
        begin_frame(frame, style);
        const Galley icon = layout_glyph(tone_icon(tone), regular(17.0f));
        const Galley body = layout_glyph(text, regular(14.0f));
        const float height = std::max(icon.size.y, body.size.y);
        const ImVec2 at = ImGui::GetCursorScreenPos();
        ImDrawList* painter = ImGui::GetWindowDrawList();
        paint_centered_text(painter, icon, at.x, at.y + height * 0.5f, tone_color(tone));
        paint_centered_text(painter, body, at.x + icon.size.x + 8.0f, at.y + height * 0.5f, rgb(0xFFFFFF));
        allocate(ImVec2(icon.size.x + 8.0f + body.size.x, height), Sense::Hover, std::string(text) + "##toast");
        end_frame(frame);
    }
    // ImGui wants End after every Begin, even one that returned false, so it stands outside the
    // condition.
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(2);
}

}  // namespace vd::kit
