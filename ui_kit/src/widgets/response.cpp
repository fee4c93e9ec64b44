#include "widgets/response.h"

#include <string>

#include <imgui_internal.h>

#include "widgets/item_log.h"
#include "widgets/theme.h"

namespace vd::kit {

Response allocate(ImVec2 size, Sense sense, std::string_view id_text) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    Response response;
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, ImVec2(pos.x + size.x, pos.y + size.y));
    response.id = window->GetID(id_text.data(), id_text.data() + id_text.size());
    response.min = bb.Min;
    response.max = bb.Max;
    ImGui::ItemSize(size);
    response.visible = ImGui::ItemAdd(bb, response.id);
    if (response.visible) {
        if (sense == Sense::Click) {
            response.clicked = ImGui::ButtonBehavior(bb, response.id, &response.hovered, &response.held);
        } else {
            response.hovered = ImGui::ItemHoverable(bb, response.id);
        }
    }
    const ImGuiContext& g = *GImGui;
    response.focused = g.NavId == response.id && g.NavDisableHighlight == false;
    note_last_item(id_text);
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
