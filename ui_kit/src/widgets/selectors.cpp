/*
 * Draws on/off flags and a row of exclusive segments; each call reads the caller's value, may
 * change it, and paints. Both flags go through flag_row, which lays out the label, allocates the
 * clickable row and flips the value, so that they only have to paint. For the segments,
 * segment_layout first picks widths and a font size from measured text, then segmented_control
 * allocates and paints them in order. A selected state is noted right after its allocate, since
 * the note goes to the last item.
 */
#include "widgets/selectors.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include <imgui_internal.h>

#include "widgets/buttons.h"
#include "widgets/frame.h"
#include "widgets/item_log.h"
#include "widgets/palette.h"
#include "widgets/text_layout.h"

namespace vd::kit {
namespace {

// A row of a flag: 27 points for the control, then the label wrapped to the
// rest (at least 80); a completed click flips the flag.
struct FlagRow {
    Response response;
    Galley label;
};

// The flip comes before the caller paints, so the new state shows in the frame of the click. A
// clipped row cannot flip, because allocate senses clicks only on visible items.
FlagRow flag_row(bool& value, std::string_view text) {
    const float avail = available_width();
    FlagRow row{{}, layout_in_width(text, regular(14.0f), std::max(avail - 27.0f, 80.0f))};
    row.response =
        allocate(ImVec2(row.label.size.x + 27.0f, std::max(row.label.size.y + 8.0f, 26.0f)), Sense::Click, text);
    if (row.response.clicked) {
        value = !value;
        row.response.changed = true;
    }
    note_last_item_selected(value);
    return row;
}

}  // namespace

Response checkbox(bool& checked, std::string_view text) {
    const auto [r, g] = flag_row(checked, text);
    if (!r.visible) return r;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    // The 18 by 18 box hangs 4 below the row's top, not at its middle, so it stays beside the
    // first line when the label wraps.
    const ImVec2 box_min(r.min.x, r.min.y + 4.0f);
    const ImVec2 box_max(r.min.x + 18.0f, r.min.y + 22.0f);
    if (checked) {
        painter->AddRectFilled(box_min, box_max, r.hovered ? pick(colors::kAccentHovered) : pick(colors::kAccent), 4.0f);
        const ImVec2 mark[3] = {ImVec2(box_min.x + 4.6f, box_min.y + 9.4f), ImVec2(box_min.x + 7.8f, box_min.y + 12.4f),
                                ImVec2(box_min.x + 13.4f, box_min.y + 6.0f)};
        painter->AddPolyline(mark, 3, rgb(0xFFFFFF), ImDrawFlags_None, 1.8f);
    } else {
        painter->AddRectFilled(box_min, box_max, surface(), 4.0f);
        painter->AddRect(box_min, box_max,
                         r.hovered ? pick(colors::kControlBorderHovered) : pick(colors::kControlBorder), 4.0f,
                         ImDrawFlags_None, 1.5f);
    }
    paint_galley(painter, g, ImVec2(r.min.x + 27.0f, r.min.y + 4.0f), text_main());
    return r;
}

Response toggle_switch(bool& on, std::string_view text) {
    const auto [r, g] = flag_row(on, text);
    if (!r.visible) return r;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    // The track, 22 by 13, with the knob at the left when off, at the right when on.
    const ImVec2 track_min(r.min.x, r.min.y + 6.5f);
    const ImVec2 track_max(r.min.x + 22.0f, r.min.y + 19.5f);
    const ImU32 track = on ? (r.hovered ? pick(colors::kAccentHovered) : pick(colors::kAccent))
                           : (r.hovered ? pick(colors::kControlBorderHovered) : pick(colors::kControlBorder));
    painter->AddRectFilled(track_min, track_max, track, 6.5f);
    // The knob's centre lies half the track's height from its end; with radius 4.8 that leaves a
    // rim of 1.7.
    const float knob_x = on ? track_max.x - 6.5f : track_min.x + 6.5f;
    painter->AddCircleFilled(ImVec2(knob_x, r.min.y + 13.0f), 4.8f, rgb(0xFFFFFF));
    paint_galley(painter, g, ImVec2(r.min.x + 27.0f, r.min.y + 4.0f), text_main());
    return r;
}

std::vector<float> segment_widths(const std::vector<std::string_view>& labels, float font_size) {
    std::vector<float> widths;
    widths.reserve(labels.size());
    for (const std::string_view label : labels) widths.push_back(layout_glyph(label, medium(font_size)).size.x);
    return widths;
}

SegmentLayout segment_layout(const std::vector<std::string_view>& labels, float available) {
    SegmentLayout layout;
    const auto n = labels.size();
    std::vector<float> natural = segment_widths(labels, 13.0f);
    float natural_width = 0.0f;
    for (const float w : natural) natural_width += w + 22.0f;
    if (n > 0) natural_width += 2.0f * static_cast<float>(n - 1);
    // The 6 is the frame's margin of 3 on both sides, set in segmented_control; the two must
    // change together.
    const float room = available - 6.0f;
    // An unbounded width keeps the natural widths.
    if (n > 0 && std::isfinite(room) && natural_width > room) {
        layout.compressed = true;
        const float gaps = 2.0f * static_cast<float>(n - 1);
        const float count = static_cast<float>(n);
        for (const float size : {12.0f, 11.0f}) {
            const std::vector<float> widths = segment_widths(labels, size);
            const float sum = std::accumulate(widths.begin(), widths.end(), 0.0f);
            // The space left over is split equally as padding, so the segments fill the room. With
            // room 200 and three texts of 55 each, pad is (200 - 4 - 165) / 3 = 10.3 and the size
            // is taken; below 10 the next size is tried.
            const float pad = (room - gaps - sum) / count;
            if (pad >= 10.0f) {
                for (const float w : widths) layout.widths.push_back(w + pad);
                layout.font_size = size;
                return layout;
            }
        }
        layout.font_size = 11.0f;
        // Equal shares ignore the text widths. The floor of 18 can overrun the room: five segments
        // in 80 would get 14.4 each, but take 98 in all with their gaps.
        layout.widths.assign(n, std::max((room - gaps) / count, 18.0f));
        return layout;
    }
    for (const float w : natural) layout.widths.push_back(w + 22.0f);
    return layout;
}

bool segmented_control(unsigned& index, const std::vector<std::string_view>& labels) {
    const SegmentLayout layout = segment_layout(labels, available_width());
    FrameScope frame;
    FrameStyle style;
    style.fill = tone_fill(Tone::Neutral);
    style.radius = 8.0f;
    style.margin = margin_all(3.0f);
    begin_frame(frame, style);
    // SameLine uses this spacing, so it must match the gap of 2 that segment_layout counts.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(2.0f, 2.0f));
    std::optional<unsigned> clicked;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        const float w = layout.widths[i];
        const std::string id = std::string(labels[i]) + "##segment" + std::to_string(i);
        const Response r = allocate(ImVec2(w, 26.0f), Sense::Click, id);
        // Written to index only after the loop, so that all segments of this frame are painted
        // against the old choice.
        if (r.clicked && !clicked) clicked = static_cast<unsigned>(i);
        const bool chosen = index == i;
        note_last_item_selected(chosen);
        Galley g = layout_glyph(labels[i], medium(layout.font_size));
        // Only equal shares can cut a text: an accepted padding of at least 10 keeps it narrower
        // than w - 6.
        const bool cut = layout.compressed && g.size.x > w - 6.0f;
        if (cut) g = layout_wrapped(labels[i], medium(layout.font_size), w - 6.0f);
        if (r.visible) {
            ImDrawList* painter = ImGui::GetWindowDrawList();
            if (chosen) {
                painter->AddRectFilled(r.min, r.max, surface(), 5.0f);
                painter->AddRect(r.min, r.max, border(), 5.0f, ImDrawFlags_None, 1.0f);
            }
            paint_text_in_rect(painter, g, r.min, r.max, (chosen || r.hovered) ? text_main() : text_muted());
        }
        if (cut) plain_tooltip(r, labels[i]);
    }
    ImGui::PopStyleVar();
    // Without segments, this still gives the frame the height of a row.
    if (labels.empty()) ImGui::Dummy(ImVec2(0.0f, 26.0f));
    end_frame(frame);
    // A click on the segment already chosen reports no change.
    if (clicked && *clicked != index) {
        index = *clicked;
        return true;
    }
    return false;
}

}  // namespace vd::kit
