/*
 * Wraps ImGui's text editors in the kit's look and returns a Response for each. The single-line
 * fields share one helper, which can run a filter over the text during editing; the search field
 * and the text area set up their own editor. In each of them the response is read, and the item
 * noted under its id, straight after the editor, because both calls concern ImGui's last item.
 * Anything submitted earlier than that would take its place.
 */
#include "widgets/fields.h"

#include <algorithm>
#include <string>

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "widgets/fonts.h"
#include "widgets/item_log.h"
#include "widgets/palette.h"
#include "widgets/text_layout.h"

namespace vd::kit {
namespace {

// ImGui does not display what follows \"##\" but still uses it for the id, so no label appears
// beside the field.
std::string id_label(std::string_view id) { return "##" + std::string(id); }

// Hints are drawn by ImGui in the disabled text colour.
void push_hint_colour() { ImGui::PushStyleColor(ImGuiCol_TextDisabled, to_vec4(pick(colors::kGrey))); }

// Rewrites the editor's whole text through the filter after every edit.
int filter_edit(ImGuiInputTextCallbackData* data) {
    // UserData points at the `filter` parameter of field(), which is still alive because ImGui
    // runs the callback inside the InputText call.
    const TextFilterFn filter = *static_cast<const TextFilterFn*>(data->UserData);
    const std::string kept = filter(std::string_view(data->Buf, static_cast<std::size_t>(data->BufTextLen)));
    // An unchanged text is left alone, so caret and selection stay where they are. A rewrite such
    // as \"ab \" to \"AB\" deletes 3 bytes, inserts 2 and leaves the caret behind them.
    if (kept != std::string_view(data->Buf, static_cast<std::size_t>(data->BufTextLen))) {
        data->DeleteChars(0, data->BufTextLen);
        data->InsertChars(0, kept.data(), kept.data() + kept.size());
    }
    return 0;
}

Response field(std::string_view id, std::string& text, std::string_view hint, TextFilterFn filter) {
    const std::string label = id_label(id);
    // A string_view need not end in a null byte, which ImGui's C strings require, hence the copy.
    const std::string hint_text(hint);
    push_hint_colour();
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(10.0f, 7.0f));
    ImGui::SetNextItemWidth(available_width());
    // The edit callback is requested only with a filter, so filter_edit never gets a null function
    // pointer.
    if (filter != nullptr) {
        ImGui::InputTextWithHint(label.c_str(), hint_text.c_str(), &text, ImGuiInputTextFlags_CallbackEdit,
                                 &filter_edit, &filter);
    } else {
        ImGui::InputTextWithHint(label.c_str(), hint_text.c_str(), &text);
    }
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
    Response r = last_item_response();
    note_last_item(id);
    return r;
}

}  // namespace

Response text_field(std::string_view id, std::string& text, std::string_view hint) {
    return field(id, text, hint, nullptr);
}

Response text_field(std::string_view id, std::string& text, std::string_view hint, TextFilterFn filter) {
    return field(id, text, hint, filter);
}

Response search_field(std::string_view id, std::string& text, std::string_view hint) {
    const float width = available_width();
    ImDrawList* painter = ImGui::GetWindowDrawList();
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const ImVec2 end(start.x + width, start.y + 32.0f);
    ImDrawListSplitter splitter;
    // The box's border colour depends on the editor's response, yet the box must lie under the
    // editor. Glass and editor are therefore drawn first, into the upper channel 1, and the box
    // later into channel 0; Merge puts them in order.
    splitter.Split(painter, 2);
    splitter.SetCurrentChannel(painter, 1);

    const Galley glass = layout_glyph(icons::kMagnifyingGlass, regular(15.0f));
    const float mid = start.y + 16.0f;
    paint_centered_text(painter, glass, start.x + 10.0f, mid, pick(colors::kGrey));

    const std::string label = id_label(id);
    const std::string hint_text(hint);
    const float editor_x = start.x + 10.0f + glass.size.x + 6.0f;
    // This is the height ImGui gives a single-line editor, used to centre it in the 32-high row.
    // Font size 14 with padding 3 gives 20, so the editor starts 6 below the top.
    const float line = ImGui::GetFontSize() + 2.0f * ImGui::GetStyle().FramePadding.y;
    ImGui::SetCursorScreenPos(ImVec2(editor_x, mid - line * 0.5f));
    push_hint_colour();
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
    // The 8 keeps the text off the right border. The floor of 1 matters because ImGui reads a zero
    // or negative width as a different sizing mode.
    ImGui::SetNextItemWidth(std::max(end.x - editor_x - 8.0f, 1.0f));
    ImGui::InputTextWithHint(label.c_str(), hint_text.c_str(), &text);
    ImGui::PopStyleVar();
    // Two colours are popped: the hint colour from push_hint_colour and the frame background.
    ImGui::PopStyleColor(2);
    Response r = last_item_response();
    note_last_item(id);

    splitter.SetCurrentChannel(painter, 0);
    // Focus wins over hover, so a field being edited keeps the accent border under the pointer.
    const ImU32 stroke = r.focused  ? pick(colors::kAccent)
                         : r.hovered ? pick(colors::kControlBorderHovered)
                                     : pick(colors::kControlBorder);
    painter->AddRectFilled(start, end, surface(), 6.0f);
    painter->AddRect(start, end, stroke, 6.0f, ImDrawFlags_None, 1.0f);
    splitter.Merge(painter);

    // The row takes its full 32 points in the layout.
    ImGui::SetCursorScreenPos(start);
    ImGui::Dummy(ImVec2(width, 32.0f));
    return r;
}

Response text_area(std::string_view id, std::string& text, std::string_view hint, int rows) {
    const std::string label = id_label(id);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(10.0f, 7.0f));
    // The 14 is the padding of 7 above and below. Three rows at a line height of 14 give 56; a row
    // count under 1 is treated as 1.
    const float height = static_cast<float>(std::max(rows, 1)) * ImGui::GetTextLineHeight() + 14.0f;
    // Read before the editor moves the cursor, because the hint is painted from this corner.
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    ImGui::InputTextMultiline(label.c_str(), &text, ImVec2(available_width(), height));
    ImGui::PopStyleVar();
    Response r = last_item_response();
    note_last_item(id);
    // ImGui 1.86's multi-line editor has no hint: paint it while the text
    // is empty.
    if (text.empty() && !hint.empty() && r.visible) {
        // The 20 is the side padding of 10 on both sides, so the hint wraps within the same width
        // as typed text.
        const Galley g = layout_in_width(hint, regular(kBodyFontSize), r.width() - 20.0f);
        paint_galley(ImGui::GetWindowDrawList(), g, ImVec2(pos.x + 10.0f, pos.y + 7.0f), pick(colors::kGrey));
    }
    return r;
}

}  // namespace vd::kit
