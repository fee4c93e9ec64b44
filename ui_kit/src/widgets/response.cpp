#include "widgets/response.h"

#include <string>

#include <imgui_internal.h>

#include "widgets/item_log.h"
#include "widgets/theme.h"

namespace vd::kit {

namespace {

// Keys of a scope's counter in the window's state storage, kept apart from
// the ids of items, which are hashes of their labels or numbers.
constexpr ImU32 kCountSalt = 0x6B697463;  // "kitc"
constexpr ImU32 kFrameSalt = 0x6B697466;  // "kitf"
constexpr ImU32 kDragSalt = 0x6B697464;   // "kitd"

ImGuiID storage_key(ImGuiID seed, ImU32 salt) { return ImHashData(&salt, sizeof salt, seed); }

// A press is told apart from the next one by the time it went down; the
// press that already reported its drag start is kept per widget, so a drag
// starts once and its release is no click.
void sense_drag(Response& response) {
    const ImGuiContext& g = *GImGui;
    ImGuiStorage& storage = ImGui::GetCurrentWindow()->StateStorage;
    const ImGuiID key = storage_key(response.id, kDragSalt);
    const float press_time = static_cast<float>(g.IO.MouseClickedTime[ImGuiMouseButton_Left]);
    const bool dragged_this_press = storage.GetFloat(key, -1.0f) == press_time;
    if (response.held && !dragged_this_press && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
        response.drag_started = true;
        storage.SetFloat(key, press_time);
    }
    if (response.clicked && dragged_this_press) response.clicked = false;
}

}  // namespace

ImGuiID next_widget_id() {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImGuiID seed = window->IDStack.back();
    // The counter lives in the window's own storage beside the frame it
    // counts for, so that it starts at 0 again in every frame without a
    // pass over all scopes; the storage is the context's, so every ImGui
    // context (the window's, each test harness's) counts on its own.
    ImGuiStorage& storage = window->StateStorage;
    const ImGuiID frame_key = storage_key(seed, kFrameSalt);
    const ImGuiID count_key = storage_key(seed, kCountSalt);
    const int frame = ImGui::GetFrameCount();
    if (storage.GetInt(frame_key, -1) != frame) {
        storage.SetInt(frame_key, frame);
        storage.SetInt(count_key, 0);
    }
    int* count = storage.GetIntRef(count_key, 0);
    const int place = (*count)++;
    const ImU32 key[2] = {kCountSalt, static_cast<ImU32>(place)};
    const ImGuiID id = ImHashData(key, sizeof key, seed);
    // ImGui 1.86 keeps a pressed item's id alive in GetID, not in ItemAdd:
    // without this a press would be dropped after one frame.
    ImGui::KeepAliveID(id);
    return id;
}

Response allocate(ImVec2 size, Sense sense, std::string_view label) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    Response response;
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, ImVec2(pos.x + size.x, pos.y + size.y));
    response.id = next_widget_id();
    response.min = bb.Min;
    response.max = bb.Max;
    ImGui::ItemSize(size);
    response.visible = ImGui::ItemAdd(bb, response.id);
    if (response.visible) {
        if (sense == Sense::Click) {
            response.clicked = ImGui::ButtonBehavior(bb, response.id, &response.hovered, &response.held);
            sense_drag(response);
        } else {
            response.hovered = ImGui::ItemHoverable(bb, response.id);
        }
    }
    const ImGuiContext& g = *GImGui;
    response.focused = g.NavId == response.id && g.NavDisableHighlight == false;
    note_last_item(label);
    return response;
}

Response last_item_response() {
    const ImGuiContext& g = *GImGui;
    Response response;
    response.id = g.LastItemData.ID;
    response.min = g.LastItemData.Rect.Min;
    response.max = g.LastItemData.Rect.Max;
    response.visible = ImGui::IsItemVisible();
    response.hovered = ImGui::IsItemHovered();
    response.held = ImGui::IsItemActive() && ImGui::IsMouseDown(ImGuiMouseButton_Left);
    response.clicked = ImGui::IsItemClicked(ImGuiMouseButton_Left);
    response.focused = ImGui::IsItemFocused() || ImGui::IsItemActive();
    response.changed = ImGui::IsItemEdited();
    return response;
}

bool tooltip_due(const Response& response) {
    const ImGuiContext& g = *GImGui;
    if (!response.hovered) return false;
    // Items without an id of their own never become the hovered id; they get
    // the tooltip without delay.
    if (response.id == 0 || g.HoveredId != response.id) return true;
    return g.HoveredIdTimer >= metrics::kTooltipDelaySeconds;
}

float available_width() { return ImGui::GetContentRegionAvail().x; }

}  // namespace vd::kit
