/*
 * Draws the kit's clickable widgets in immediate mode and collects the web addresses their clicks
 * ask for. A widget measures its text, reserves a rectangle with allocate, picks colours from the
 * response's state and paints; where the response is not visible, painting is skipped. Hover texts
 * work on a finished response, so they come after allocate. A click on a linked one goes through
 * request_open_url into a list shared by the whole program, which take_requested_urls empties.
 */
#include "widgets/buttons.h"

#include <algorithm>
#include <cmath>

#include <imgui_internal.h>

#include "widgets/item_log.h"
#include "widgets/palette.h"
#include "widgets/text_hooks.h"
#include "widgets/text_layout.h"

namespace vd::kit {
namespace {

constexpr ImU32 kWhite = rgb(0xFFFFFF);

// The list is built on first use and lives until the program ends. The functions below reach it
// through this reference, so adding and taking work on the same list.
std::vector<std::string>& requested_urls() {
    static std::vector<std::string> urls;
    return urls;
}

// The order of the tests is the precedence: disabled hides any pointer state, and held wins over
// hovered, as a pressed button is normally hovered too.
WidgetState state_of(const Response& r, bool enabled) {
    if (!enabled) return WidgetState::Disabled;
    if (r.held) return WidgetState::Pressed;
    if (r.hovered) return WidgetState::Hovered;
    return WidgetState::Idle;
}

}  // namespace

// The limits are exclusive: a height of 29 falls in the small class, 30 to just under 40 in the
// middle one, and 40 in the large one.
ButtonClass button_class(float height) {
    if (height < 30.0f) return {20.0f, 13.0f};
    if (height < 40.0f) return {28.0f, 14.0f};
    return {36.0f, 14.0f};
}

// Disabled is settled first, so the second switch deals with idle, hovered and pressed alone. A
// fill or border of 0 tells tone_button to skip that shape.
ButtonColors button_colors(ButtonStyle style, WidgetState state) {
    using namespace colors;
    if (state == WidgetState::Disabled) {
        switch (style) {
            case ButtonStyle::OnDark:
            case ButtonStyle::Bright:
                return {pick(kTopBarHover), pick(kTopBarHover), rgb(0xB7C2D9)};
            case ButtonStyle::Quiet:
                return {0, 0, pick(kDisabledText)};
            // Primary, Secondary, Danger and Warning share one neutral look when disabled, so
            // their tone no longer shows.
            default:
                return {tone_fill(Tone::Neutral), border(), pick(kDisabledText)};
        }
    }
    const bool hovered = state == WidgetState::Hovered;
    const bool pressed = state == WidgetState::Pressed;
    switch (style) {
        case ButtonStyle::Primary: {
            const ImU32 fill = pressed ? pick(kAccentPressed) : hovered ? pick(kAccentHovered) : pick(kAccent);
            return {fill, fill, kWhite};
        }
        case ButtonStyle::Secondary:
            if (pressed) return {pick(kPressedFill), pick(kControlBorderHovered), text_main()};
            if (hovered) return {pick(kHoverSurface), pick(kControlBorderHovered), text_main()};
            return {surface(), pick(kControlBorder), text_main()};
        case ButtonStyle::Quiet:
            if (pressed) return {pick(kPressedFill), 0, text_main()};
            if (hovered) return {tone_fill(Tone::Neutral), 0, text_main()};
            return {0, 0, text_muted()};
        case ButtonStyle::Danger:
            if (pressed) return {tone_border(Tone::Danger), tone_border(Tone::Danger), tone_text(Tone::Danger)};
            if (hovered) return {tone_fill(Tone::Danger), tone_border(Tone::Danger), tone_text(Tone::Danger)};
            return {surface(), tone_border(Tone::Danger), tone_text(Tone::Danger)};
        case ButtonStyle::OnDark:
            if (pressed) return {pick(kTopBarPressed), pick(kTopBarPressed), kWhite};
            if (hovered) return {pick(kTopBarHover), pick(kTopBarPressed), kWhite};
            // An idle button on the dark bar is an outline without fill; the bar shows through
            // until the pointer is over it.
            return {0, pick(kTopBarPressed), kWhite};
        case ButtonStyle::Bright: {
            // No pressed colour of its own: pressed looks hovered.
            const ImU32 fill = (hovered || pressed) ? rgb(0x4D86F7) : rgb(0x2F6FF2);
            return {fill, fill, kWhite};
        }
        case ButtonStyle::Warning: {
            const ImU32 fill = pressed ? rgb(0xD98E05) : hovered ? rgb(0xF6B53A) : rgb(0xF2A20C);
            return {fill, fill, pick(kNavy)};
        }
    }
    // Reached just for a value outside the enumerators, since the cases above all return. Without
    // it, such a value would run off the end of the function.
    return {surface(), pick(kControlBorder), text_main()};
}

// Width and height are settled before allocate, because the rectangle cannot change afterwards.
// The size class comes from the requested height and stays the same when a wrapped label makes the
// button taller.
Response tone_button(const ButtonSpec& spec) {
    const ButtonClass cls = button_class(spec.height);
    const bool has_label = !spec.label.empty();
    Galley label;
    if (has_label) label = layout_glyph(spec.label, medium(cls.font_size));
    Galley icon;
    const bool has_icon = spec.icon.has_value();
    if (has_icon) icon = layout_glyph(*spec.icon, regular(cls.font_size + 1.0f));
    // The gap of 7 is there just when a label follows the icon. At height 32, an icon 15 wide and
    // a label 60 wide give a content of 82 and, with the margin of 28, a width of 110.
    const float icon_part = has_icon ? icon.size.x + (has_label ? 7.0f : 0.0f) : 0.0f;
    float content = icon_part + (has_label ? label.size.x : 0.0f);
    const float min_width = std::isnan(spec.min_width) ? 0.0f : spec.min_width;
    float width = std::max(cls.margin + content, min_width);
    float height = spec.height;
    const float avail = available_width();
    // The label wraps when the button would overrun the available width by more than 3. Below 60
    // available, or with no finite width, the button keeps its natural size instead of being
    // squeezed.
    if (std::isfinite(avail) && avail >= 60.0f && width > avail + 3.0f) {
        const float e = has_icon ? icon.size.x + 7.0f : 0.0f;
        if (has_label) {
            // With 100 available, a margin of 28 and an icon 15 wide, the label gets 100 - 28 - 22
            // = 50. The floor of 24 keeps some room for text beside a wide icon.
            label = layout_in_width(spec.label, medium(cls.font_size), std::max(avail - cls.margin - e, 24.0f));
            // 14 is the padding above and below together: a wrapped label 28 high raises a button
            // of 32 to 42.
            height = std::max(height, label.size.y + 14.0f);
        } else {
            height = std::max(height, 14.0f);
        }
        // This overrides min_width as well, so a wrapped button fits the space even if a larger
        // minimum was asked for.
        width = avail;
        // The wrapped label has a new width, and the centring below needs the content as it is now
        // painted.
        content = e + (has_label ? label.size.x : 0.0f);
    }
    // Stretches but does not shrink: a button already wider than the available width keeps its
    // width.
    if (spec.full_width) width = std::max(width, avail);

    const std::string_view id = has_label ? spec.label : (has_icon ? *spec.icon : std::string_view("##button"));
    // A disabled button still takes part in hovering, so a caller can attach a tooltip to it, but
    // it does not ask for clicks.
    const Response r = allocate(ImVec2(width, height), spec.enabled ? Sense::Click : Sense::Hover, id);
    if (!r.visible) return r;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    const ButtonColors c = button_colors(spec.style, state_of(r, spec.enabled));
    if (c.fill != 0) painter->AddRectFilled(r.min, r.max, c.fill, 6.0f);
    if (c.border != 0) painter->AddRect(r.min, r.max, c.border, 6.0f, ImDrawFlags_None, 1.0f);
    // The focus ring lies 2 outside the button, and its radius of 8 is the button's 6 plus that
    // distance, so the corners run parallel.
    if (r.focused && spec.enabled) {
        painter->AddRect(ImVec2(r.min.x - 2.0f, r.min.y - 2.0f), ImVec2(r.max.x + 2.0f, r.max.y + 2.0f),
                         tone_border(Tone::Accent), 8.0f, ImDrawFlags_None, 2.0f);
    }
    // Icon, gap and label are centred as one block: a content of 82 in a width of 110 starts 14
    // from the left edge.
    const float left = r.min.x + (width - content) * 0.5f;
    const float mid = (r.min.y + r.max.y) * 0.5f;
    if (has_icon) paint_centered_text(painter, icon, left, mid, c.text);
    if (has_label) paint_centered_text(painter, label, left + icon_part, mid, c.text);
    return r;
}

Response toggle_button(const IconButtonSpec& spec) {
    // The tooltip is preferred as identifier because different buttons may show the same glyph. A
    // tooltip that changes between frames therefore changes the identifier too.
    const std::string id = std::string(spec.tooltip.empty() ? spec.glyph : spec.tooltip);
    const Response r = allocate(ImVec2(spec.size, spec.size), spec.enabled ? Sense::Click : Sense::Hover, id);
    // Noted before the visibility test, so the selected state is recorded for a button that is not
    // painted as well. Buttons on the dark bar have no selected look and are left out.
    if (!spec.on_dark) note_last_item_selected(spec.selected);
    if (r.visible) {
        using namespace colors;
        const bool hovered = r.hovered && spec.enabled;
        const bool pressed = r.held && spec.enabled;
        ImU32 fill = 0;
        ImU32 glyph = 0;
        if (spec.on_dark) {
            if (!spec.enabled) {
                glyph = pick(kTopBarPressed);
            } else if (pressed) {
                fill = pick(kTopBarPressed), glyph = kWhite;
            } else if (hovered) {
                fill = pick(kTopBarHover), glyph = kWhite;
            } else {
                glyph = kWhite;
            }
        } else if (spec.selected) {
            fill = tone_fill(Tone::Accent);
            glyph = spec.enabled ? pick(kAccent) : pick(kDisabledText);
        } else if (!spec.enabled) {
            glyph = pick(kDisabledText);
        } else if (pressed) {
            fill = pick(kPressedFill), glyph = text_main();
        } else if (hovered) {
            fill = tone_fill(Tone::Neutral), glyph = text_main();
        } else {
            glyph = text_muted();
        }
        ImDrawList* painter = ImGui::GetWindowDrawList();
        if (fill != 0) painter->AddRectFilled(r.min, r.max, fill, 6.0f);
        // Half the button size, held between 14 and 18: a button of 28 gets 14, one of 34 gets 17,
        // and one of 40 gets 18.
        const Galley g = layout_glyph(spec.glyph, regular(std::clamp(spec.size / 2.0f, 14.0f, 18.0f)));
        paint_text_in_rect(painter, g, r.min, r.max, glyph);
    }
    // Outside the visible block and without a test of enabled, so a disabled button can still
    // explain itself.
    if (!spec.tooltip.empty()) plain_tooltip(r, spec.tooltip);
    return r;
}

Response icon_button(std::string_view hover) {
    // The suffix keeps this identifier apart from that of a control whose own text equals the
    // hover text.
    const std::string id = std::string(hover) + "##help";
    // Senses clicks although it looks like a plain mark, because help_icon_hover_text opens the
    // help page when the response is clicked.
    const Response r = allocate(ImVec2(18.0f, 18.0f), Sense::Click, id);
    if (r.visible) {
        const Galley g = layout_glyph(icons::kQuestion, regular(14.0f));
        paint_text_in_rect(ImGui::GetWindowDrawList(), g, r.min, r.max,
                           r.hovered ? pick(colors::kAccent) : pick(colors::kGrey));
    }
    return help_icon_hover_text(r, hover);
}

Response tile_button(std::string_view icon, std::string_view title, std::string_view hint) {
    const Galley title_g = layout_glyph(title, regular(14.0f));
    Galley hint_g;
    if (!hint.empty()) hint_g = layout_glyph(hint, regular(12.0f));
    // The title starts at 38, past the icon column, whether or not there is an icon; that keeps
    // titles in a menu aligned.
    float content = title_g.size.x + 38.0f;
    // The 28 holds the margin of 10 to the right of the hint and at least 18 between title and
    // hint.
    if (!hint.empty()) content += hint_g.size.x + 28.0f;
    // A title 100 wide and a hint 40 wide need 138 + 68 + 14 = 220, so the minimum of 232 applies
    // unless more is available.
    const float width = std::max({std::ceil(content + 14.0f), available_width(), 232.0f});
    const Response r = allocate(ImVec2(width, 32.0f), Sense::Click, title);
    if (!r.visible) return r;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    // The disabled state comes from ImGui's current item flags, so the caller disables a tile by
    // wrapping it in BeginDisabled and EndDisabled rather than by an argument.
    const bool enabled = (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) == 0;
    const ImU32 disabled = pick(colors::kDisabledText);
    if (enabled && r.hovered) painter->AddRectFilled(r.min, r.max, tone_fill(Tone::Neutral), 6.0f);
    const float mid = (r.min.y + r.max.y) * 0.5f;
    if (!icon.empty()) {
        const Galley icon_g = layout_glyph(icon, regular(15.0f));
        paint_centered_text(painter, icon_g, r.min.x + 10.0f, mid, enabled ? text_muted() : disabled);
    }
    paint_centered_text(painter, title_g, r.min.x + 38.0f, mid, enabled ? text_main() : disabled);
    if (!hint.empty()) {
        paint_centered_text(painter, hint_g, r.max.x - 10.0f - hint_g.size.x, mid,
                            enabled ? pick(colors::kGrey) : disabled);
    }
    return r;
}

Response tree_row(const TreeRowSpec& spec) {
    const Response r = allocate(ImVec2(available_width(), 34.0f), Sense::Click, spec.title);
    // Has to come before the early return, or selected rows that are not visible would go
    // unrecorded.
    note_last_item_selected(spec.selected);
    if (!r.visible) return r;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    if (spec.selected) {
        painter->AddRectFilled(r.min, r.max, tone_fill(Tone::Accent), 6.0f);
    } else if (r.hovered) {
        painter->AddRectFilled(r.min, r.max, tone_fill(Tone::Neutral), 6.0f);
    }
    const float indent = 12.0f * static_cast<float>(spec.depth);
    const float mid = (r.min.y + r.max.y) * 0.5f;
    // The disc centre is the left margin of 8, the indent and the radius of 11: at depth 2 that is
    // 8 + 24 + 11 = 43 from the row's left edge.
    const ImVec2 disc(r.min.x + 8.0f + indent + 11.0f, mid);
    painter->AddCircleFilled(disc, 11.0f, spec.badge_color, 24);
    // Counts code points, not bytes, so an accented letter counts as one. Badges of three or more
    // get the smaller font to fit the disc.
    const bool short_badge = code_point_count(spec.badge) < 3;
    const Galley badge = layout_glyph(spec.badge, semibold(short_badge ? 11.0f : 8.5f));
    paint_text_in_rect(painter, badge, ImVec2(disc.x - 11.0f, disc.y - 11.0f), ImVec2(disc.x + 11.0f, disc.y + 11.0f),
                       kWhite);
    float detail_width = 0.0f;
    if (!spec.detail.empty()) {
        const Galley detail = layout_glyph(spec.detail, regular(12.0f));
        detail_width = detail.size.x;
        paint_centered_text(painter, detail, r.max.x - 10.0f - detail.size.x, mid, pick(colors::kGrey));
    }
    // The title starts at 38 plus the indent, and 20 is kept free on the right: the margin of 10
    // and a gap of 10 before the detail. A row 300 wide at depth 1 with a detail 40 wide leaves
    // 190.
    const float title_width = (r.max.x - detail_width) - 20.0f - (r.min.x + 38.0f + indent);
    const Galley title =
        layout_wrapped(spec.title, spec.selected ? medium(13.5f) : regular(13.5f), title_width);
    paint_centered_text(painter, title, r.min.x + 8.0f + indent + 30.0f, mid,
                        spec.selected ? pick(colors::kAccent) : text_main());
    return r;
}

void plain_tooltip(const Response& response, std::string_view text) {
    if (text.empty() || !tooltip_due(response)) return;
    ImGui::BeginTooltip();
    // The wrap position is pushed inside the tooltip's window and must be popped before
    // EndTooltip, as ImGui keeps that stack per window.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 320.0f);
    // The end pointer is needed because a string_view need not be null-terminated, and unformatted
    // output leaves a percent sign in the text alone.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

namespace {

// A link given by the caller wins, and the help-link hook is then not asked. Otherwise the hook
// looks up the hover text, with owner telling it whether a control or a help icon asks. Clicks and
// cursor do not wait for the tooltip to be due, so a quick click opens the page before any tooltip
// shows.
Response attach_hover_text(const Response& response, std::string_view hover, std::optional<HoverLink> link,
                           HoverOwner owner) {
    if (link.has_value()) {
        if (response.clicked) request_open_url(link->url);
        if (response.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        if (tooltip_due(response)) {
            ImGui::BeginTooltip();
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 340.0f);
            ImGui::TextUnformatted(hover.data(), hover.data() + hover.size());
            ImGui::Dummy(ImVec2(0.0f, 2.0f));
            // The link's label is drawn in the accent colour as a cue; the click that opens it is
            // the one on the widget, not on the tooltip.
            ImGui::PushStyleColor(ImGuiCol_Text, to_vec4(pick(colors::kAccent)));
            ImGui::TextUnformatted(link->label.data(), link->label.data() + link->label.size());
            ImGui::PopStyleColor();
            ImGui::PopTextWrapPos();
            ImGui::EndTooltip();
        }
        return response;
    }
    if (const std::optional<std::string> url = find_help_link(hover, owner)) {
        if (response.clicked) request_open_url(*url);
        if (response.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    }
    plain_tooltip(response, hover);
    return response;
}

}  // namespace

Response hover_text(const Response& response, std::string_view hover, std::optional<HoverLink> link) {
    return attach_hover_text(response, hover, link, HoverOwner::Control);
}

Response help_icon_hover_text(const Response& response, std::string_view hover, std::optional<HoverLink> link) {
    return attach_hover_text(response, hover, link, HoverOwner::HelpIcon);
}

// Copies the address into the list, so the caller's text need not outlive the call. Repeated
// requests are kept as separate entries.
void request_open_url(std::string_view url) { requested_urls().emplace_back(url); }

std::vector<std::string> take_requested_urls() {
    std::vector<std::string> urls;
    // The swap hands over the whole list and leaves an empty one behind, so an address is
    // delivered once and a second call returns nothing until a new request.
    urls.swap(requested_urls());
    return urls;
}

}  // namespace vd::kit
