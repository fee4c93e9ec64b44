/*
 * Keeps a pointer to the caller's log, which must outlive its time as the active one, and copies
 * ImGui's last-item data into it.
 */
#include "widgets/item_log.h"

#include <imgui_internal.h>

namespace vd::kit {
namespace {

ItemLog* g_item_log = nullptr;

}  // namespace

void set_item_log(ItemLog* log) { g_item_log = log; }
ItemLog* active_item_log() { return g_item_log; }

// Reads the last item's data, so it must run before another item is submitted.
void note_last_item(std::string_view label) {
    if (g_item_log == nullptr) return;
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    ItemRecord record;
    record.label = std::string(label);
    record.id = g.LastItemData.ID;
    record.min = g.LastItemData.Rect.Min;
    record.max = g.LastItemData.Rect.Max;
    record.visible = ImGui::IsItemVisible();
    record.enabled = (g.LastItemData.InFlags & ImGuiItemFlags_Disabled) == 0;
    g_item_log->items.push_back(std::move(record));
}

void note_last_item_selected(bool selected) {
    if (g_item_log == nullptr || g_item_log->items.empty()) return;
    g_item_log->items.back().selected = selected;
}

std::string_view shown_label(std::string_view label) {
    const std::size_t hashes = label.find("##");
    return hashes == std::string_view::npos ? label : label.substr(0, hashes);
}

// Compares `label` unstripped, so one containing "##" never matches. The result points into the
// log's vector and is invalid once items are added or cleared.
const ItemRecord* find_item(const ItemLog& log, std::string_view label, std::size_t occurrence) {
    for (const ItemRecord& item : log.items) {
        if (shown_label(item.label) != label) continue;
        if (occurrence == 0) return &item;
        --occurrence;
    }
    return nullptr;
}

}  // namespace vd::kit
