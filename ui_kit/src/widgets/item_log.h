// The item log: where the kit's widgets tell a test which item carries which
// label, so that a headless test can find a button by its text and click it.
//
// ImGui 1.86 has no test-engine hooks, so the kit records items itself: every
// widget calls note_last_item(label) right after its ImGui item. Without an
// active log that is one pointer test; the UI test harness
// (tests/ui_harness) activates a log for the frames it runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

namespace vd::kit {

struct ItemRecord {
    std::string label;  // as given, "##id" part included
    ImGuiID id = 0;
    ImVec2 min;  // the item's rectangle in screen coordinates
    ImVec2 max;
    bool visible = false;  // not clipped away
    bool enabled = true;   // not inside a disabled block
    // Checked or selected, for the kit's checkboxes, rows, tiles and
    // segments; none for items without such a state.
    std::optional<bool> selected;
};

// The items noted since the log was last cleared, in drawing order.
struct ItemLog {
    std::vector<ItemRecord> items;
};

// Makes `log` the active log (nullptr: none). One log for the process: the
// UI runs on one thread, and only tests activate one.
void set_item_log(ItemLog* log);
ItemLog* active_item_log();

// Records ImGui's last item under `label` in the active log, if any.
void note_last_item(std::string_view label);

// Gives the item noted last its checked or selected state.
void note_last_item_selected(bool selected);

// The part of a label that is shown: everything before the first "##".
std::string_view shown_label(std::string_view label);

// The first item whose shown label is exactly `label` (with `occurrence`
// 1 the second such item, and so on); null when there is none.
const ItemRecord* find_item(const ItemLog& log, std::string_view label, std::size_t occurrence = 0);

}  // namespace vd::kit
