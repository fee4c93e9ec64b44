/*
 * Measures the document tabs, chooses long or short labels, draws the strip and turns a click into
 * a new centre tab. Marks, widths, items and responses run parallel to the list from
 * document_tabs, so one index serves them all. A click is first kept in chosen and applied after
 * all drawing, so the whole bar shows one state per frame. The overload without findings runs
 * arei_check on each call; a caller that already has the findings should pass them.
 */
#include "panels/document_tab_bar.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "panels/document_tabs.h"
#include "safety/arei.h"

#include "widgets/buttons.h"
#include "widgets/tabs.h"
#include "widgets/text_layout.h"

namespace vd {
namespace {

constexpr float kMinStripWidth = 200.0f;
constexpr float kMaxStripHeight = 64.0f;
constexpr float kListrikGap = 12.0f;
// A thin scrollbar, so that it leaves the tabs visible above it.
constexpr float kScrollbarSize = 6.0f;

// Keeps the tab within the visible part of the scroll area.
void scroll_into_view(const kit::Response& tab) {
    // Window and tab edges are both screen coordinates. With the right edge at 500, a tab ending
    // at 530 scrolls 30 further. ImGui applies the new scroll in the next frame.
    const float left = ImGui::GetWindowPos().x;
    const float right = left + ImGui::GetWindowWidth();
    if (tab.min.x < left) {
        ImGui::SetScrollX(ImGui::GetScrollX() - (left - tab.min.x));
    } else if (tab.max.x > right) {
        ImGui::SetScrollX(ImGui::GetScrollX() + (tab.max.x - right));
    }
}

}  // namespace

void document_tab_bar(App& app, const std::optional<ListrikTabState>& listrik) {
    document_tab_bar(app, arei_check(app.project), listrik);
}

void document_tab_bar(App& app, const std::vector<AreiFinding>& findings, const std::optional<ListrikTabState>& listrik) {
    const Project& project = app.project;
    const std::uint32_t count = open_finding_count(findings);
    const std::vector<DocumentTab> tabs = document_tabs(project);

    std::vector<TabMark> marks;
    std::vector<float> long_widths;
    marks.reserve(tabs.size());
    long_widths.reserve(tabs.size());
    for (const DocumentTab& tab : tabs) {
        marks.push_back(document_tab_mark(project, tab.code, findings, count));
        // The long label is measured even when short ones end up drawn, so the choice does not
        // depend on its own outcome and cannot flip between frames.
        long_widths.push_back(kit::layout_glyph(tab.long_label, kit::medium(14.0f)).size.x);
    }

    const std::optional<std::string> listrik_text =
        listrik ? listrik_tab_text(listrik->path, listrik->changed) : std::nullopt;
    const float reserve = listrik_text ? kListrikTabReserve : 0.0f;
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    // Takes the full width, because use_short_labels subtracts the Listrik reserve itself; passing
    // the reduced width would count it twice.
    const bool short_labels = use_short_labels(long_widths, marks, count, avail.x, listrik_text.has_value());

    std::vector<kit::TabItem> items;
    items.reserve(tabs.size());
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        items.push_back(kit::TabItem{static_cast<std::uint32_t>(marks[i]), count,
                                     short_labels ? tabs[i].short_label : tabs[i].long_label});
    }
    const std::optional<std::size_t> selected = selected_document_tab(tabs, app.centre_tab);

    std::optional<CentreTab> chosen;
    // BeginChild reads a size of zero or less as a request to fill the remaining space, so both
    // sizes are kept above zero.
    const float strip_height = std::min(std::max(avail.y, 1.0f), kMaxStripHeight);
    const float strip_width = std::max(avail.x - reserve, kMinStripWidth);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, kScrollbarSize);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(0, 0, 0, 0));
    ImGui::BeginChild("##document_tabs", ImVec2(strip_width, strip_height), false,
                      ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    // These styles are meant for BeginChild alone and are popped at once, so the tabs drawn inside
    // do not inherit them.
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(2);
    // Centres a row of 36: in a strip of 64 it starts at 14.
    ImGui::SetCursorPosY(std::max((strip_height - 36.0f) * 0.5f, 0.0f));
    const std::vector<kit::Response> responses = kit::toolbar_row(items, selected);
    for (std::size_t i = 0; i < responses.size(); ++i) {
        kit::hover_text(responses[i], document_tab_hover(tabs[i].code));
        if (responses[i].clicked) chosen = tabs[i].code;
    }
    // Long labels are used only when they are estimated to fit, so just the short ones need this.
    // selected is empty when the centre tab is not in the strip, as with Listrik.
    if (short_labels && selected && *selected < responses.size()) scroll_into_view(responses[*selected]);
    ImGui::EndChild();

    if (listrik_text) {
        ImGui::SameLine(0.0f, kListrikGap);
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + std::max((strip_height - 28.0f) * 0.5f, 0.0f));
        const kit::Response r = kit::selectable_row(*listrik_text, app.centre_tab == CentreTab::Listrik);
        kit::hover_text(r, document_tab_hover(CentreTab::Listrik));
        if (r.clicked) chosen = CentreTab::Listrik;
    }

    if (chosen && *chosen != app.centre_tab) app.centre_tab = *chosen;
}

}  // namespace vd
