/*
 * Draws the centre view of a diagram tab: the canvas first, then the selection taken from its
 * result, then the page bar and the zoom box on top. The page bar measures a label for each sheet,
 * shows the run of buttons chosen for the width and puts the other sheets behind an overflow
 * popup. The page number is kept in the app, one per diagram, and page_bar both clamps it and
 * writes a new choice to it. As the sheet is handed in ready made, a new page shows on the canvas
 * from a later frame.
 */
#include "panels/sheets_panel.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cad/canvas.h"
#include "dialogs/other_sheets.h"
#include "lang/tr.h"
#include "panels/multi_selection.h"
#include "panels/page_bar.h"

#include "widgets/buttons.h"
#include "widgets/labels.h"
#include "widgets/palette.h"
#include "widgets/tabs.h"
#include "widgets/text_layout.h"

namespace vd {
namespace {

constexpr std::string_view kCaretDown = "\xEE\x84\xB6";  // U+E136
constexpr const char* kOverflowPopup = "andere_bladen";

// Where the bar lies in the view: room for the zoom box at the right.
constexpr float kBarLeftInset = 16.0f;
constexpr float kBarRightInset = 190.0f;
// This and the next distance are measured up from the bottom of the view, so the bar is 50 - 14 =
// 36 points high.
constexpr float kBarTopAboveBottom = 50.0f;
constexpr float kBarBottomAboveBottom = 14.0f;
constexpr float kBarPaddingX = 8.0f;
constexpr float kOverflowButtonHeight = 26.0f;
constexpr float kPageRowHeight = 28.0f;

// The overflow button: a click opens the list, a second click closes it.
// The press that closes the open list (a click outside it) must not open
// it again on release, so whether the list was open at the press is kept.
bool overflow_button(std::size_t hidden) {
    const std::string text = tr_values("plan_ui.meer", "{} meer", hidden);
    kit::ButtonSpec spec;
    spec.icon = kCaretDown;
    spec.label = text;
    spec.height = kOverflowButtonHeight;
    spec.style = kit::ButtonStyle::Secondary;
    const kit::Response r = kit::tone_button(spec);
    kit::hover_text(r, tr("panels.andere_bladen", "Andere bladen"));
    // The press and the release usually fall in different frames, so the flag is kept in the
    // window's storage and not in a local variable.
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const ImGuiID open_at_press = ImGui::GetID("overflow_open_at_press");
    if (r.hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left))
        storage->SetBool(open_at_press, ImGui::IsPopupOpen(kOverflowPopup));
    if (r.clicked && !storage->GetBool(open_at_press, false)) ImGui::OpenPopup(kOverflowPopup);
    // The flag serves one click; cleared here, it cannot block a later one.
    if (r.clicked) storage->SetBool(open_at_press, false);
    // Above the button, at its left edge.
    ImGui::SetNextWindowPos(r.min, ImGuiCond_Always, ImVec2(0.0f, 1.0f));
    return r.visible;
}

}  // namespace

void page_bar(std::size_t& page, std::size_t sheet_count, int diagram, ImVec2 view_min, ImVec2 view_max) {
    // With at least one sheet the subtraction below cannot wrap around, and a page left from a
    // longer plan falls back to the last: page 7 of 3 sheets becomes 2.
    sheet_count = std::max<std::size_t>(sheet_count, 1);
    page = std::min(page, sheet_count - 1);
    const ImVec2 min(view_min.x + kBarLeftInset, view_max.y - kBarTopAboveBottom);
    // Held at 1 or more because ImGui takes a child width of zero or less as a request to fill the
    // remaining space.
    const ImVec2 size(std::max(view_max.x - kBarRightInset - min.x, 1.0f),
                      kBarTopAboveBottom - kBarBottomAboveBottom);
    // The bar lies over the view, so the cursor is put back at the end and the bar takes no room
    // in the caller's layout.
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(min);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(kBarPaddingX, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, 8.0f);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, kit::with_alpha(kit::surface(), 235));
    ImGui::BeginChild("bladen", size, false,
                      ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NoScrollbar |
                          ImGuiWindowFlags_NoScrollWithMouse);
    // BeginChild has already taken these styles. Popping them now keeps the bar's zero vertical
    // padding out of the overflow popup, which is opened inside this child.
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(2);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(kPageButtonGap, kPageButtonGap));

    const float middle = size.y * 0.5f;
    const std::string_view blad_text = tr("panels.blad", "Blad");
    const kit::Galley blad = kit::layout_glyph(blad_text, kit::regular(14.0f));
    ImGui::SetCursorPosY(middle - blad.size.y * 0.5f);
    kit::label(blad_text, kit::regular(14.0f), kit::text_muted());
    ImGui::SameLine();
    // Read after the word has been placed, so its width and the gap are already taken off.
    const float budget = ImGui::GetContentRegionAvail().x;

    std::vector<std::string> labels;
    std::vector<float> widths;
    labels.reserve(sheet_count);
    widths.reserve(sheet_count);
    for (std::size_t i = 0; i < sheet_count; ++i) {
        labels.push_back(sheet_label(diagram, i));
        widths.push_back(kit::selectable_row_width(labels.back()));
    }
    // The widths are those of the real buttons, in sheet order, so an index in the run is also a
    // sheet index.
    const PageRun run = page_run(widths, page, budget);

    std::optional<std::size_t> chosen;
    for (std::size_t i = run.first; i <= run.last; ++i) {
        if (i > run.first) ImGui::SameLine();
        // SameLine returns to the height of the previous item, so each button is centred again
        // after it.
        ImGui::SetCursorPosY(middle - kPageRowHeight * 0.5f);
        const kit::Response r = kit::selectable_row(labels[i], i == page);
        kit::hover_text(r, tr_values("limport.blad", "Blad {}", labels[i]));
        if (r.clicked) chosen = i;
    }
    if (!run.all) {
        ImGui::SameLine();
        ImGui::SetCursorPosY(middle - kOverflowButtonHeight * 0.5f);
        // The button's width depends on its translated text and count. It is taken from the left
        // edge before drawing and the right edge after, and handed to the list.
        const float button_x = ImGui::GetCursorScreenPos().x;
        overflow_button(hidden_pages(run, sheet_count));
        const float button_width = ImGui::GetItemRectMax().x - button_x;
        // The position set at the end of overflow_button is meant for this popup; a window begun
        // between the two would take it instead.
        if (ImGui::BeginPopup(kOverflowPopup)) {
            PickedSheet picked;
            other_sheets_list(button_width, tr("panels.andere_bladen", "Andere bladen"), labels, run.first, run.last,
                              picked);
            if (picked.picked) {
                chosen = picked.index;
                ImGui::CloseCurrentPopup();
            }
            ImGui::EndPopup();
        }
    }
    // Written only now, because the run and the highlighted button were worked out for the old
    // page.
    if (chosen) page = *chosen;

    ImGui::PopStyleVar();
    ImGui::EndChild();
    ImGui::SetCursorScreenPos(cursor);
}

void sheets_panel(App& app, const Sheet& sheet, bool multi_wire, std::size_t sheet_count, int diagram) {
    const ImVec2 view_min = ImGui::GetCursorScreenPos();
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const ImVec2 view_max(view_min.x + std::max(avail.x, 1.0f), view_min.y + std::max(avail.y, 1.0f));

    // Pictures of the sheet are made into textures by the frame before this.
    const CanvasSlot slot = multi_wire ? CanvasSlot::MultiWire : CanvasSlot::SingleLine;
    CanvasResult result;
    cad_canvas(result, app.canvas_views[static_cast<std::size_t>(slot)], sheet, app.textures, {}, false);
    select_from_sheet(app, result, ImGui::GetIO().KeyCtrl);

    // Comes after the canvas so that the bar is drawn over the sheet.
    page_bar(app.diagram_sheet[multi_wire ? 1 : 0], sheet_count, diagram, view_min, view_max);
    zoom_overlay(app, view_max);
}

}  // namespace vd
