// The property row: the one line of every editor of the side panels, with a
// caption at the left, an optional help icon and the widget that edits the
// value in the rest of the line; its stacked form for the two-column cards;
// and the editors that rows share (a combo over a stored value, the letter
// field with its automatic value).
//
// A row keeps nothing between frames and never writes the project: the
// editor it draws writes the value it was handed, and the row returns what
// the editor returns.
//
//     property_row(tr("panels.lengte", "Lengte"), help_text, help_link(HelpTopic::Kabel), [&] {
//         return kit::drag_value("feed_length_m", supply.feed_length_m, spec).changed;
//     });
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "panels/property_rules.h"
#include "ui_parts/help_links.h"
#include "ui_parts/shared_ui.h"
#include "widgets/buttons.h"
#include "widgets/response.h"

namespace vd {

// The link of a help text: "Hoe lees ik dit af?" and the page of a topic.
struct HelpLink {
    std::string_view label;
    std::string url;
    kit::HoverLink hover_link() const { return {label, url}; }
};
HelpLink help_link(HelpTopic topic);

// The parts of a row around its editor; use property_row below. Every
// begin is matched by an end in the same frame.
void begin_property_row(std::string_view label, std::optional<std::string_view> help,
                        const std::optional<HelpLink>& link);
void end_property_row();
void begin_stacked_property_row(std::string_view label, std::optional<std::string_view> help,
                                std::uint8_t topic);
void end_stacked_property_row();

namespace property_row_detail {
template <class Editor>
decltype(auto) run_editor(Editor& editor, void (*end)()) {
    if constexpr (std::is_void_v<std::invoke_result_t<Editor&>>) {
        editor();
        end();
    } else {
        auto result = editor();
        end();
        return result;
    }
}
}  // namespace property_row_detail

// One row, 32 high: the label area (144 wide, the label at 13 in the
// secondary colour, wrapped at 122 with a help text and at 140 without),
// the help icon after the label when there is a help text, then the editor
// in the rest of the width. A slider in the editor gets the rail width of
// slider_rail_width for that rest (for this row only). The help text is the
// icon's hover text with the link; without a link the help-link hook may
// still give it one.
template <class Editor>
decltype(auto) property_row(std::string_view label, std::optional<std::string_view> help,
                            const std::optional<HelpLink>& link, Editor&& editor) {
    begin_property_row(label, help, link);
    return property_row_detail::run_editor(editor, &end_property_row);
}

// The narrow form inside a column of a two-column card: the label line
// (help_label: the label, then the help icon; with a topic other than
// kNoHelpTopic its icon links to the topic's page), then the editor below it
// over the column's width, 4 apart.
template <class Editor>
decltype(auto) stacked_property_row(std::string_view label, std::optional<std::string_view> help,
                                    std::uint8_t topic, Editor&& editor) {
    begin_stacked_property_row(label, help, topic);
    return property_row_detail::run_editor(editor, &end_stacked_property_row);
}

// A combo box over a stored value, by the current-value rule of
// property_rules.h: `values` and `labels` are the list, `current_label` the
// label of the stored value for when the list lacks it. True in the frame
// in which a pick wrote another value into `current`.
template <class Values, class Labels, class Current>
bool combo_value(std::string_view id, Current& current, const Values& values, const Labels& labels,
                 std::string_view current_label) {
    const ComboRows rows = combo_rows(values, labels, current, current_label);
    unsigned index = rows.shown;
    if (!combo_box(id, index, rows.labels).first) return false;
    auto picked = combo_pick(values, rows, current, index);
    if (!picked) return false;
    current = std::move(*picked);
    return true;
}

// A text field whose empty text means an automatic value: `hint` (the
// editor's "automatisch: {}" filled with that value) shows while it is empty.
kit::Response automatic_text_field(std::string_view id, std::string& text, std::string_view hint);
// The same for a letter: after every change the text is stored as
// normalise_letter makes it (trimmed, upper case, at most 4 characters).
kit::Response letter_field(std::string_view id, std::string& letter, std::string_view hint);

}  // namespace vd
