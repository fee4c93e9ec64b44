// The rules of the editors' property rows that need no window: where the
// label and the help icon go, how wide a slider's rail is, which entry a
// combo row shows and what a pick writes, and how a letter field cleans what
// was typed. The drawing is in property_row.h.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// ---------------------------------------------------------------------------
// Row geometry
// ---------------------------------------------------------------------------

// The label area at the start of every row, and the row's height (the
// theme's minimum height of interactive widgets).
inline constexpr float kPropertyLabelWidth = 144.0f;
inline constexpr float kPropertyRowHeight = 32.0f;
// The label's font size and the help icon's square.
inline constexpr float kPropertyLabelFontSize = 13.0f;
inline constexpr float kPropertyHelpIconSize = 18.0f;

// Where a label wraps: narrower with a help icon, so that label and icon
// stay inside the label area.
float property_label_wrap_width(bool has_help);

// The top of a label block of that height, centred on the area's centre
// line (it may reach above the area when the label wraps).
float property_label_top(float area_top, float text_height);

// The centre of the help icon's square: 11 right of the laid-out label's end
// (so 11 from the area's edge for an empty label), on the centre line.
struct IconCentre {
    float x = 0.0f;
    float y = 0.0f;
};
IconCentre property_help_icon_centre(float area_left, float area_top, float label_width);

// The rail width of a slider in a row that leaves `available` after the
// label area: clamp(available - (max(min_widget_width, 64) + spacing_x + 8),
// 40, 220), room for the value box beside the rail. None when `available` is
// not finite (an unbounded layout): the slider keeps its width then.
std::optional<float> slider_rail_width(float available, float min_widget_width, float spacing_x);

// ---------------------------------------------------------------------------
// The current-value rule of combo rows
// ---------------------------------------------------------------------------
//
// A combo row edits a stored value through a list of values with their
// labels. When the stored value is not one of the list's values (compared
// exactly: 2.49999 is not 2.5, "cca" is not "Cca", an unset laying is none
// of the layings), its own label is put first and shown as chosen; picking
// that entry writes nothing. So a value from an import or an older file is
// shown, never replaced on display, and changes only when the user picks.

struct ComboRows {
    std::vector<std::string_view> labels;  // as shown, the extra entry first when there is one
    unsigned shown = 0;                    // the entry shown as chosen
    bool extra = false;                    // the list lacks the current value
};

// The entry of the list (not of the shown labels) that shown entry `picked`
// stands for; none for the extra entry and for a place outside the list.
std::optional<std::size_t> combo_list_entry(const ComboRows& rows, unsigned picked, std::size_t count);

// `values` and `labels` are ranges of the same length (any container with
// size() and operator[]); `current` compares with a value by ==.
template <class Values, class Labels, class Current>
ComboRows combo_rows(const Values& values, const Labels& labels, const Current& current,
                     std::string_view current_label) {
    ComboRows rows;
    const std::size_t count = values.size();
    std::size_t at = count;
    for (std::size_t i = 0; i < count; ++i) {
        if (current == values[i]) {
            at = i;
            break;
        }
    }
    rows.extra = at == count;
    rows.labels.reserve(labels.size() + (rows.extra ? 1 : 0));
    if (rows.extra) rows.labels.push_back(current_label);
    for (std::size_t i = 0; i < labels.size(); ++i) rows.labels.push_back(std::string_view(labels[i]));
    rows.shown = rows.extra ? 0u : static_cast<unsigned>(at);
    return rows;
}

// What picking shown entry `picked` writes: the list's value, unless the
// pick is the extra entry, lies outside the list or is the stored value.
template <class Values, class Current>
auto combo_pick(const Values& values, const ComboRows& rows, const Current& current, unsigned picked)
    -> std::optional<std::decay_t<decltype(values[0])>> {
    const std::optional<std::size_t> entry = combo_list_entry(rows, picked, values.size());
    if (!entry || current == values[*entry]) return std::nullopt;
    return values[*entry];
}

// ---------------------------------------------------------------------------
// Automatic values
// ---------------------------------------------------------------------------

// A typed letter as it is stored: white space at both ends removed, upper
// case, at most the first 4 characters. Empty means the automatic letter.
std::string normalise_letter(std::string_view typed);

}  // namespace vd
