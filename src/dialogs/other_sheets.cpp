/*
 * Draws a clickable row for each sheet outside a given run and hands the clicked row's index back
 * through the caller's struct, and separately draws the placeholder for a project without sheets.
 */
#include "dialogs/other_sheets.h"

#include <imgui.h>

#include <algorithm>

#include "lang/tr.h"

#include "widgets/buttons.h"
#include "widgets/composite.h"
#include "widgets/labels.h"

namespace vd {
namespace {

constexpr std::string_view kCaretLeft = "\xEE\x84\xB8";   // U+E138
constexpr std::string_view kCaretRight = "\xEE\x84\xBA";  // U+E13A
constexpr std::string_view kNoSheetsGlyph = "\xEE\x88\xB0";  // U+E230

}  // namespace

void other_sheets_list(float min_width, std::string_view title, const std::vector<std::string>& labels,
                       std::size_t first, std::size_t last, PickedSheet& picked) {
    ImGui::PushID("other_sheets");
    ImGui::BeginGroup();
    // An item of no height that only sets the group's minimum width.
    ImGui::Dummy(ImVec2(std::max(min_width, kOtherSheetsMinWidth), 0.0f));
    kit::muted_label(title);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Skipping keeps the numbering of `labels`, so the picked index fits that list directly:
        // with 6 labels and a run of 2..4, rows 0, 1 and 5 appear.
        if (i >= first && i <= last) continue;
        // The index as ID keeps rows with equal labels apart.
        ImGui::PushID(static_cast<int>(i));
        if (kit::tile_button(i < first ? kCaretLeft : kCaretRight, labels[i], {}).clicked) {
            picked.picked = true;
            picked.index = i;
        }
        ImGui::PopID();
    }
    ImGui::EndGroup();
    ImGui::PopID();
}

void empty_sheets_tab() {
    ImGui::Dummy(ImVec2(0.0f, 12.0f));
    kit::empty_state(kNoSheetsGlyph, tr("tabs.geen_bladen", "Geen bladen"),
                     tr("tabs.dit_project_heeft_geen", "Dit project heeft geen bladen."), std::nullopt);
}

}  // namespace vd
