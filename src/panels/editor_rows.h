// What the supply, main board and RCD group editors draw their rows with:
// a combo row over `editor_choices`, which writes a pick through
// `pick_editor_row` (the same path as `velduran-check pick`), the card row
// in its narrow or wide form, and the warning and note lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/selection.h"
#include "model/project.h"
#include <imgui.h>

#include "panels/property_row.h"

namespace vd {

// The combo of `row` by the current-value rule. The first form applies a
// pick at once and says whether it did; the second only returns the value
// picked, for a row whose effect waits until the end of the editor.
bool editor_combo(Project& project, Selection selection, std::string_view row);
std::optional<std::string> editor_combo_value(const Project& project, Selection selection, std::string_view row);

// A card row: a property row in the narrow form, a stacked row in the wide.
template <class Editor>
void card_row(bool wide, std::string_view label, std::optional<std::string_view> help,
              std::uint8_t topic, Editor&& editor) {
    if (wide) {
        stacked_property_row(label, help, topic, editor);
    } else {
        std::optional<HelpLink> link;
        if (topic != kNoHelpTopic) link = help_link(static_cast<HelpTopic>(topic));
        property_row(label, help, link, editor);
    }
}

// Two stacked rows side by side in columns of equal width (a band of the
// wide form); `right` may draw nothing.
template <class Left, class Right>
void two_columns(const char* id, Left&& left, Right&& right) {
    if (!ImGui::BeginTable(id, 2, ImGuiTableFlags_SizingStretchSame)) return;
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    left();
    ImGui::TableNextColumn();
    right();
    ImGui::EndTable();
}

// The pole warning: wrapped, 12.5 px, in the danger colour.
void warning_text(std::string_view text);
// A card's note line: 13 px in the secondary colour, wrapped.
void card_note(std::string_view text);

}  // namespace vd
