/*
 * Draws clickable controls with a selected look in ImGui's immediate mode: a card, a row with an
 * icon, a chip and a bar of numbered steps. Each control reserves its rectangle with allocate,
 * notes its selected state, and then paints into the window's draw list from the rectangle in the
 * response. Painting is skipped when the response is not visible, but the response is still
 * returned. No state is kept here between calls, so the caller passes the selection in every time.
 */
#include "widgets/tiles.h"

#include <algorithm>
#include <string>

#include <imgui_internal.h>

#include "widgets/item_log.h"
#include "widgets/labels.h"
#include "widgets/palette.h"
#include "widgets/text_layout.h"

namespace vd::kit {
namespace {
constexpr std::string_view kCheckGlyph = "\xEE\x86\x82";  // U+E182
constexpr ImU32 kWhite = rgb(0xFFFFFF);
}  // namespace

Response title_card(std::string_view glyph, std::string_view title, std::string_view description, bool selected,
                    float width, float height) {
    const Response r = allocate(ImVec2(width, height), Sense::Click, title);
    // Comes before the visibility check so that the state is noted for cards that are not painted
    // too, and directly after allocate, while the card is still the last item.
    note_last_item_selected(selected);
    if (!r.visible) return r;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    using namespace colors;
    if (selected) {
        painter->AddRectFilled(r.min, r.max, tone_fill(Tone::Accent), 12.0f);
        painter->AddRect(r.min, r.max, pick(kAccent), 12.0f, ImDrawFlags_None, 2.0f);
    } else {
        painter->AddRectFilled(r.min, r.max, r.hovered ? pick(kHoverSurface) : surface(), 12.0f);
        painter->AddRect(r.min, r.max, r.hovered ? pick(kControlBorderHovered) : pick(kControlBorder), 12.0f,
                         ImDrawFlags_None, 1.0f);
    }
    // A centre 38 in with radius 20 leaves a margin of 18, the same left inset as the title and
    // description below. The disc ends 58 down, 12 above the title.
    const ImVec2 disc(r.min.x + 38.0f, r.min.y + 38.0f);
    // The selected card is itself filled with the accent tone, so the disc switches to the surface
    // colour to stay distinct.
    painter->AddCircleFilled(disc, 20.0f, selected ? surface() : tone_fill(Tone::Accent), 40);
    paint_text_in_rect(painter, layout_glyph(glyph, regular(21.0f)), ImVec2(disc.x - 20.0f, disc.y - 20.0f),
                       ImVec2(disc.x + 20.0f, disc.y + 20.0f), pick(kAccent));
    const Galley title_g = layout_glyph(title, semibold(16.0f));
    paint_galley(painter, title_g, ImVec2(r.min.x + 18.0f, r.min.y + 70.0f), text_main());
    // Takes 18 off each side: a card 220 wide wraps its description at 184. The rows are not
    // measured against the height, so the caller has to choose one that holds them.
    const Galley desc = layout_in_width(description, regular(13.5f), width - 36.0f);
    paint_galley(painter, desc, ImVec2(r.min.x + 18.0f, r.min.y + 70.0f + title_g.size.y + 6.0f), text_muted());
    if (selected) {
        const ImVec2 check(r.max.x - 24.0f, r.min.y + 24.0f);
        painter->AddCircleFilled(check, 11.0f, pick(kAccent), 24);
        paint_text_in_rect(painter, layout_glyph(kCheckGlyph, regular(12.5f)), ImVec2(check.x - 11.0f, check.y - 11.0f),
                           ImVec2(check.x + 11.0f, check.y + 11.0f), kWhite);
    }
    return r;
}

Response option_row(std::string_view glyph, std::string_view text, bool selected, float width) {
    const Response r = allocate(ImVec2(width, 36.0f), Sense::Click, text);
    note_last_item_selected(selected);
    if (!r.visible) return r;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    using namespace colors;
    ImU32 fill = surface();
    ImU32 stroke = border();
    float stroke_width = 1.0f;
    ImU32 content = text_main();
    // The order sets the priority: selected wins over held, held over hovered. A selected row
    // therefore looks the same under the pointer, and held differs from hovered only in its fill.
    if (selected) {
        fill = tone_fill(Tone::Accent), stroke = pick(kAccent), stroke_width = 1.5f, content = pick(kAccent);
    } else if (r.held) {
        fill = pick(kPressedFill), stroke = pick(kControlBorderHovered);
    } else if (r.hovered) {
        fill = pick(kHoverSurface), stroke = pick(kControlBorderHovered);
    }
    painter->AddRectFilled(r.min, r.max, fill, 6.0f);
    painter->AddRect(r.min, r.max, stroke, 6.0f, ImDrawFlags_None, stroke_width);
    const float mid = (r.min.y + r.max.y) * 0.5f;
    const Galley icon = layout_glyph(glyph, regular(16.0f));
    paint_centered_text(painter, icon, r.min.x + 10.0f, mid, content);
    // The 28 is 10 at the left, 8 between icon and label, and 10 at the right. With a width of 200
    // and an icon 16 wide, the label gets 156 and runs from 34 to 190 at most; longer text is cut.
    const Galley label_g = layout_wrapped(text, selected ? medium(13.5f) : regular(13.5f), width - icon.size.x - 28.0f);
    paint_centered_text(painter, label_g, r.min.x + 10.0f + icon.size.x + 8.0f, mid, content);
    return r;
}

Response choice_chip(std::string_view text, bool selected) {
    // Laid out before allocate because the chip's width comes from the text, plus 12 on each side.
    // The selected chip uses the medium weight, so its width can change with the selection.
    const Galley g = layout_glyph(text, selected ? medium(13.0f) : regular(13.0f));
    const Response r = allocate(ImVec2(g.size.x + 24.0f, 30.0f), Sense::Click, text);
    note_last_item_selected(selected);
    if (!r.visible) return r;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    using namespace colors;
    ImU32 fill = surface();
    ImU32 stroke = pick(kControlBorder);
    ImU32 ink = text_muted();
    if (selected) {
        fill = tone_fill(Tone::Accent), stroke = pick(kAccent), ink = pick(kAccent);
    } else if (r.hovered) {
        fill = pick(kHoverSurface), stroke = pick(kControlBorderHovered), ink = text_main();
    }
    painter->AddRectFilled(r.min, r.max, fill, 15.0f);
    painter->AddRect(r.min, r.max, stroke, 15.0f, ImDrawFlags_None, 1.0f);
    paint_text_in_rect(painter, g, r.min, r.max, ink);
    return r;
}

std::vector<Response> step_bar(const std::vector<Step>& steps, std::size_t current) {
    std::vector<Response> responses;
    // Steps and connectors must touch, so horizontal spacing is dropped while the vertical one is
    // kept. The matching pop is after the loop, so nothing in between may return early.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, ImGui::GetStyle().ItemSpacing.y));
    using namespace colors;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const Step& step = steps[k];
        // A current index past the end matches no step, and the bar then shows none as selected.
        const bool is_current = k == current;
        if (k > 0) {
            ImGui::SameLine();
            // The connector only senses hovering and its response is not returned, so entry k of
            // the result belongs to step k.
            const Response c = allocate(ImVec2(14.0f, 36.0f), Sense::Hover, "##step_connector" + std::to_string(k));
            if (c.visible) {
                const float y = c.center().y;
                ImGui::GetWindowDrawList()->AddLine(ImVec2(c.min.x + 2.0f, y), ImVec2(c.max.x - 2.0f, y),
                                                    pick(kControlBorder), 1.5f);
            }
            ImGui::SameLine();
        }
        const Galley label_g = layout_glyph(step.label, is_current ? medium(14.0f) : regular(14.0f));
        // A count of 0 gives no pill and reserves no space for one; the step then shows its number
        // like a plain one.
        const bool has_count = step.state == StepState::Count && step.count > 0;
        Galley count_g;
        float badge_width = 0.0f;
        float extra = 0.0f;
        if (has_count) {
            count_g = layout_glyph(std::to_string(step.count), semibold(11.5f));
            badge_width = count_pill_width(count_g.size.x);
            extra = badge_width + 7.0f;
        }
        // The width is 40 for the disc and its gaps, the label, the optional pill with 7 before
        // it, and 12 at the end. A label of 50 with a pill of 20 gives 129, without the pill 102.
        // The index after ## keeps steps with equal labels apart.
        const Response r = allocate(ImVec2(label_g.size.x + 40.0f + extra + 12.0f, 36.0f), Sense::Click,
                                    std::string(step.label) + "##step" + std::to_string(k));
        note_last_item_selected(is_current);
        // Wraps the painting instead of skipping the rest of the loop body, because a response
        // must be added for hidden steps as well.
        if (r.visible) {
            ImDrawList* painter = ImGui::GetWindowDrawList();
            if (is_current) {
                painter->AddRectFilled(r.min, r.max, tone_fill(Tone::Accent), 18.0f);
            } else if (r.hovered) {
                painter->AddRectFilled(r.min, r.max, tone_fill(Tone::Neutral), 18.0f);
            }
            const float mid = r.center().y;
            // Radius 11 around 21 spans 10 to 32, which leaves 8 before the label at 40.
            const ImVec2 disc(r.min.x + 21.0f, mid);
            const ImVec2 dmin(disc.x - 11.0f, disc.y - 11.0f);
            const ImVec2 dmax(disc.x + 11.0f, disc.y + 11.0f);
            const std::string number = std::to_string(k + 1);
            ImU32 label_colour = text_main();
            // Being current is tested before Done, so a finished step shows its number again while
            // it is the current one.
            if (is_current) {
                painter->AddCircleFilled(disc, 11.0f, pick(kAccent), 24);
                paint_text_in_rect(painter, layout_glyph(number, semibold(12.0f)), dmin, dmax, kWhite);
                label_colour = pick(kAccent);
            } else if (step.state == StepState::Done) {
                painter->AddCircleFilled(disc, 11.0f, tone_color(Tone::Success), 24);
                paint_text_in_rect(painter, layout_glyph(kCheckGlyph, regular(12.5f)), dmin, dmax, kWhite);
            } else {
                painter->AddCircleFilled(disc, 11.0f, surface(), 24);
                // The radius is a little under 11 so that the 1.5 stroke does not make this disc
                // larger than the filled ones.
                painter->AddCircle(disc, 10.25f, pick(kControlBorder), 24, 1.5f);
                paint_text_in_rect(painter, layout_glyph(number, medium(12.0f)), dmin, dmax, text_muted());
                label_colour = r.hovered ? text_main() : text_muted();
            }
            paint_centered_text(painter, label_g, r.min.x + 40.0f, mid, label_colour);
            if (has_count) {
                // Must follow the same sums as the width passed to allocate, or the pill would
                // leave its reserved place.
                const float x = r.min.x + 40.0f + label_g.size.x + 7.0f;
                paint_tone_pill(painter, count_g, ImVec2(x, mid - 9.5f), ImVec2(x + badge_width, mid + 9.5f),
                                Tone::Warning);
            }
        }
        responses.push_back(r);
    }
    ImGui::PopStyleVar();
    return responses;
}

}  // namespace vd::kit
