/*
 * Measures and paints a row of numbered tabs and single selectable rows. The selection is only
 * read here: the caller passes it in and learns of clicks from the returned responses. toolbar_row
 * gets each tab's width from toolbar_tab_width before allocating it, then paints marker, label and
 * count pill at offsets that add up to that width. Measuring and painting therefore have to agree
 * on fonts, paddings and the condition for the pill.
 */
#include "widgets/tabs.h"

#include <string>

#include "widgets/item_log.h"
#include "widgets/labels.h"
#include "widgets/palette.h"
#include "widgets/text_layout.h"

namespace vd::kit {
namespace {

constexpr std::string_view kCheckGlyph = "\xEE\x86\x82";  // U+E182
constexpr ImU32 kWhite = rgb(0xFFFFFF);
constexpr float kTabHeight = 36.0f;
constexpr float kMarkerRadius = 11.0f;
// From the tab's left edge: the marker's centre, then the label.
constexpr float kMarkerCentre = 21.0f;
// The marker ends at 21 + 11 = 32, which leaves 8 before the label.
constexpr float kLabelStart = 40.0f;
constexpr float kRightPadding = 12.0f;
constexpr float kPillGap = 7.0f;

constexpr float kRowHeight = 28.0f;
constexpr float kRowPadding = 24.0f;  // both sides together

// The heavier font can change a tab's width when it is selected, so measuring and painting must
// pass the same flag.
FontRef tab_font(bool selected) { return selected ? medium(14.0f) : regular(14.0f); }

bool shows_count(const TabItem& item) { return item.mark == 2 && item.count > 0; }

}  // namespace

// A label 60 wide gives 60 + 40 + 12 = 112; a pill 20 wide adds 27, making 139. toolbar_row then
// paints that pill from 107 to 127, which leaves the 12 at the right.
float toolbar_tab_width(const TabItem& item, bool selected) {
    float width = layout_glyph(item.label, tab_font(selected)).size.x + kLabelStart + kRightPadding;
    if (shows_count(item)) {
        const Galley count = layout_glyph(std::to_string(item.count), semibold(11.5f));
        width += count_pill_width(count.size.x) + kPillGap;
    }
    return width;
}

std::vector<Response> toolbar_row(const std::vector<TabItem>& items, std::optional<std::size_t> selected) {
    std::vector<Response> responses;
    responses.reserve(items.size());
    using namespace colors;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const TabItem& item = items[k];
        // No selection, or an index past the end, leaves every tab unselected.
        const bool is_selected = selected && *selected == k;
        if (k > 0) ImGui::SameLine(0.0f, kTabGap);
        const Response r = allocate(ImVec2(toolbar_tab_width(item, is_selected), kTabHeight), Sense::Click,
                                    std::string(item.label) + "##tab" + std::to_string(k));
        note_last_item_selected(is_selected);
        // Stored before the visibility check, so that responses match items index for index,
        // clipped tabs included.
        responses.push_back(r);
        if (!r.visible) continue;

        ImDrawList* painter = ImGui::GetWindowDrawList();
        if (is_selected) {
            painter->AddRectFilled(r.min, r.max, tone_fill(Tone::Accent), 18.0f);
        } else if (r.hovered) {
            painter->AddRectFilled(r.min, r.max, tone_fill(Tone::Neutral), 18.0f);
        }
        const float mid = r.center().y;
        const ImVec2 disc(r.min.x + kMarkerCentre, mid);
        const ImVec2 dmin(disc.x - kMarkerRadius, disc.y - kMarkerRadius);
        const ImVec2 dmax(disc.x + kMarkerRadius, disc.y + kMarkerRadius);
        const std::string number = std::to_string(k + 1);
        ImU32 label_colour = text_main();
        // Selection wins over the mark: a selected tab with mark 1 shows its number, counted from
        // 1, instead of the check.
        if (is_selected) {
            painter->AddCircleFilled(disc, kMarkerRadius, pick(kAccent), 24);
            paint_text_in_rect(painter, layout_glyph(number, semibold(12.0f)), dmin, dmax, kWhite);
            label_colour = pick(kAccent);
        } else if (item.mark == 1) {
            painter->AddCircleFilled(disc, kMarkerRadius, tone_color(Tone::Success), 24);
            paint_text_in_rect(painter, layout_glyph(kCheckGlyph, regular(12.5f)), dmin, dmax, kWhite);
        } else {
            painter->AddCircleFilled(disc, kMarkerRadius, surface(), 24);
            // Half the stroke of 1.5 is taken off the radius, so the ring's outer edge stays at
            // 11, level with the filled discs.
            painter->AddCircle(disc, kMarkerRadius - 0.75f, pick(kControlBorder), 24, 1.5f);
            paint_text_in_rect(painter, layout_glyph(number, medium(12.0f)), dmin, dmax, text_muted());
            label_colour = r.hovered ? text_main() : text_muted();
        }
        const Galley label_g = layout_glyph(item.label, tab_font(is_selected));
        paint_centered_text(painter, label_g, r.min.x + kLabelStart, mid, label_colour);
        if (shows_count(item)) {
            const Galley count_g = layout_glyph(std::to_string(item.count), semibold(11.5f));
            const float x = r.min.x + kLabelStart + label_g.size.x + kPillGap;
            paint_tone_pill(painter, count_g, ImVec2(x, mid - 9.5f),
                            ImVec2(x + count_pill_width(count_g.size.x), mid + 9.5f), Tone::Warning);
        }
    }
    return responses;
}

// Must use the same font and padding as selectable_row. The font does not depend on the selection,
// so a row keeps its width when chosen.
float selectable_row_width(std::string_view text) {
    return layout_glyph(text, medium(13.0f)).size.x + kRowPadding;
}

Response selectable_row(std::string_view text, bool selected) {
    const Galley g = layout_glyph(text, medium(13.0f));
    const Response r = allocate(ImVec2(g.size.x + kRowPadding, kRowHeight), Sense::Click, text);
    note_last_item_selected(selected);
    if (!r.visible) return r;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    using namespace colors;
    ImU32 ink = text_main();
    // A selected row shows neither press nor hover. Held is tested before hovered because a
    // pressed row under the pointer is both.
    if (selected) {
        painter->AddRectFilled(r.min, r.max, tone_fill(Tone::Accent), 6.0f);
        ink = pick(kAccent);
    } else if (r.held) {
        painter->AddRectFilled(r.min, r.max, pick(kPressedFill), 6.0f);
    } else if (r.hovered) {
        painter->AddRectFilled(r.min, r.max, tone_fill(Tone::Neutral), 6.0f);
    }
    paint_text_in_rect(painter, g, r.min, r.max, ink);
    return r;
}

}  // namespace vd::kit
