#include "app/frame.h"

#include <imgui.h>

#include <algorithm>
#include <optional>

#include "app/centre_tabs.h"
#include "app/frame_layout.h"
#include "app/menu_bar.h"
#include "app/news_window.h"
#include "app/status_summary.h"
#include "safety/arei.h"
#include "cad/command_bar.h"
#include "panels/document_tab_bar.h"
#include "panels/top_bar.h"
#include "plan_ui/circuits_tip.h"
#include "lang/tr.h"
#include "utf8/utf8.h"

#include "widgets/badges.h"
#include "widgets/buttons.h"
#include "widgets/fonts.h"
#include "widgets/item_log.h"
#include "widgets/palette.h"
#include "widgets/text_layout.h"
#include "widgets/theme.h"

namespace vd {
namespace {

constexpr float kTitleFontSize = 20.0f;
constexpr float kStatusFontSize = 13.0f;
constexpr float kDetailFontSize = 12.0f;
// The command bar holds one row of controls.
constexpr float kCommandBarHeight = 36.0f;

// The one window that fills the program's window; the top bar, the panels
// and the centre tab are drawn into it.
constexpr ImGuiWindowFlags kMainWindowFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNavFocus;

void draw_text(std::string_view text, ImFont* font, ImU32 color) {
    ImGui::PushFont(font);
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    ImGui::PopFont();
    kit::note_last_item(text);
}

// The status bar: the compliance badges (a click leads to the compliance
// tab), the status text, and the kind of installation at the right.
void draw_status_line(App& app, const std::vector<AreiFinding>& findings) {
    constexpr float kBadgeHeight = 22.0f;
    const float bottom = ImGui::GetWindowContentRegionMax().y;
    ImGui::SetCursorPosY(bottom - kBadgeHeight);
    for (const StatusBadge& badge : compliance_badges(app.project, findings)) {
        const std::string icon = utf8_of(badge.icon);
        const kit::Response r =
            kit::tone_badge(icon, badge.text, static_cast<kit::Tone>(badge.tone), kit::Sense::Click);
        kit::hover_text(r, tr("panels.naar_arei_controle", "Naar de AREI-controle"));
        if (r.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
        if (r.clicked) app.centre_tab = CentreTab::Compliance;
        ImGui::SameLine(0.0f, 8.0f);
    }
    // The kind of installation at the right end, the status text in the
    // room between: cut short when it does not fit, whole as hover text.
    const std::string description = project_description(app.project);
    const kit::Galley details = kit::layout_glyph(description, kit::regular(kDetailFontSize));
    const float right = ImGui::GetWindowContentRegionMax().x;
    const float details_x = right - details.size.x;
    const std::string_view status = app.status.empty() ? ready_status() : std::string_view(app.status);
    const float status_x = ImGui::GetCursorPosX();
    const float room = std::max(details_x - 8.0f - status_x, 0.0f);
    const kit::Galley whole = kit::layout_glyph(status, kit::regular(kStatusFontSize));
    const bool cut = whole.size.x > room;
    const kit::Galley text = cut ? kit::layout_wrapped(status, kit::regular(kStatusFontSize), room) : whole;
    const float line_height = kit::regular_font(kStatusFontSize)->FontSize;
    ImGui::SetCursorPosY(bottom - (kBadgeHeight + line_height) * 0.5f);
    const std::string id = std::string(status) + "##status";
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::InvisibleButton(id.c_str(), ImVec2(std::max(text.size.x, 1.0f), std::max(text.size.y, 1.0f)));
    kit::note_last_item(status);
    if (cut && ImGui::IsItemHovered()) {
        ImGui::SetTooltip("%.*s", static_cast<int>(status.size()), status.data());
    }
    kit::paint_galley(ImGui::GetWindowDrawList(), text, at, kit::text_muted());

    ImGui::SameLine(details_x);
    ImGui::SetCursorPosY(bottom - (kBadgeHeight + kit::regular_font(kDetailFontSize)->FontSize) * 0.5f);
    draw_text(description, kit::regular_font(kDetailFontSize), kit::pick(kit::colors::kGrey));
}

void edge_line(float x0, float x1, float y) {
    ImGui::GetWindowDrawList()->AddLine(ImVec2(x0, y), ImVec2(x1, y), kit::border());
}

// The dark strip at the top: the logo and the menus, in the bar's own
// colours (white texts and icons in both themes).
void draw_top_bar(App& app, const PanelRect& r) {
    begin_window_part("##top_bar", r, kit::pick(kit::colors::kNavy), 14.0f, 0.0f);
    ImGui::PushStyleColor(ImGuiCol_Text, kit::rgb(0xFFFFFF));
    top_bar(app);
    ImGui::PopStyleColor();
    end_window_part();
}

// The circuit sorting window, movable and not modal, while its flag is set;
// its title bar's cross or either of its buttons closes it.
void sort_tip_window(App& app) {
    if (!app.show_sort_tip) return;
    bool open = true;
    const std::string title = std::string(tr("panels.kringen_uitzoeken", "Kringen uitzoeken")) + "##sort_tip";
    if (ImGui::Begin(title.c_str(), &open, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
        bool dismiss = false;
        circuits_tip_content(dismiss);
        if (dismiss) open = false;
    }
    ImGui::End();
    if (!open) app.show_sort_tip = false;
}

constexpr kit::ColorPair kCommandBarFill = kit::pair(0xF5F7FA, 0x1C263A);

}  // namespace

void draw_frame(App& app) {
    const ImGuiViewport& viewport = *ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport.WorkPos);
    ImGui::SetNextWindowSize(viewport.WorkSize);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, kit::surface());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::Begin("##velduran", nullptr, kMainWindowFlags);
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor();

    // A tab the project cannot show falls back before anything is drawn.
    app.centre_tab = corrected_tab(app.project, app.centre_tab);
    const ImVec2 origin = viewport.WorkPos;
    FrameLayout layout = frame_layout(viewport.WorkSize.x, viewport.WorkSize.y,
                                      app.prefs.expert ? std::optional<float>(kCommandBarHeight) : std::nullopt,
                                      side_panel_ids(app.centre_tab));
    for (PanelRect* r : {&layout.top_bar, &layout.tab_strip, &layout.status_bar, &layout.centre}) {
        r->x0 += origin.x, r->x1 += origin.x, r->y0 += origin.y, r->y1 += origin.y;
    }
    for (std::optional<PanelRect>* r : {&layout.command_bar, &layout.left_panel, &layout.right_panel}) {
        if (*r) (*r)->x0 += origin.x, (*r)->x1 += origin.x, (*r)->y0 += origin.y, (*r)->y1 += origin.y;
    }

    draw_top_bar(app, layout.top_bar);
    // One compliance check for everything this frame shows of it, after the
    // menus, which may have replaced the project.
    const std::vector<AreiFinding> findings = arei_check(app.project);

    begin_window_part("##tab_strip", layout.tab_strip, kit::surface(), 14.0f, 0.0f);
    document_tab_bar(app, findings);
    end_window_part();
    edge_line(layout.tab_strip.x0, layout.tab_strip.x1, layout.tab_strip.y1 - 0.5f);

    if (layout.command_bar) {
        begin_window_part("##command_bar", *layout.command_bar, kit::pick(kCommandBarFill), 12.0f, 4.0f);
        command_bar(app, is_canvas_tab(app.centre_tab));
        end_window_part();
        edge_line(layout.command_bar->x0, layout.command_bar->x1, layout.command_bar->y0 + 0.5f);
    }

    begin_window_part("##status_bar", layout.status_bar, kit::surface(), 12.0f, 0.0f);
    draw_status_line(app, findings);
    end_window_part();
    edge_line(layout.status_bar.x0, layout.status_bar.x1, layout.status_bar.y0 + 0.5f);

    draw_centre_tab(app, layout, findings);

    news_content(app);
    sort_tip_window(app);

    ImGui::End();
}

}  // namespace vd
