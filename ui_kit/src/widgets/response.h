// What a kit widget hands back: its rectangle and what the pointer and the
// keyboard did to it in this frame.
//
// ImGui 1.86 answers these questions one item at a time through IsItem*()
// calls that only look at the last item; a widget made of several items (a
// callout with two buttons) could not hand both answers back. A Response is
// taken right after the item is added and can be kept, compared and passed on.
#pragma once

#include <string_view>

#include <imgui.h>

namespace vd::kit {

// Whether an allocated rectangle reacts to clicks or only to hovering.
enum class Sense : unsigned char { Hover, Click };

struct Response {
    ImGuiID id = 0;
    ImVec2 min;
    ImVec2 max;
    bool visible = false;  // inside the current clip rectangle
    bool hovered = false;  // the pointer is over it (and it is enabled)
    bool held = false;     // the primary button went down on it and is still down
    bool clicked = false;  // the kit's click rule held in this frame
    // The primary button went down on it and the pointer has now moved past
    // ImGui's drag threshold: true in that one frame. A press that became a
    // drag is no click when it is released.
    bool drag_started = false;
    bool focused = false;  // keyboard focus (navigation or a text editor)
    bool changed = false;  // the widget changed the caller's value in this frame

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    ImVec2 center() const { return ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f); }
};

// Allocates exactly `size` at the layout cursor and answers for it. With
// Sense::Click a press and release of the primary button on the rectangle,
// or an activation from the keyboard, counts as a click; a right or middle
// click never does. Inside a disabled block nothing is hovered or clicked.
// The item is noted in the item log under `label`.
//
// The item's id is next_widget_id(): it does not depend on the label, so two
// rows both called "Verlichting" are two widgets.
Response allocate(ImVec2 size, Sense sense, std::string_view label);

// The id of the next kit widget: the current id scope (ImGui's id stack)
// and the widget's place among the kit widgets drawn in that scope in this
// frame. A widget keeps its id, and with it hover, press and focus, as long
// as it is drawn at the same place in the same order; a list whose items
// come and go pushes an id per item (ImGui::PushID) so that the others keep
// theirs.
ImGuiID next_widget_id();

// The response of the item ImGui added last (a text editor, a combo box),
// with `changed` taken from its edited flag.
Response last_item_response();

// Whether the hover of `response` has lasted long enough for its tooltip:
// ImGui 1.86 shows tooltips at once, the kit waits a little first so that a
// pointer passing over a row of buttons does not flash a tooltip per button.
bool tooltip_due(const Response& response);

// Available width of the current layout, and whether it is bounded.
float available_width();

}  // namespace vd::kit
