#include "app/frame.h"

#include <imgui.h>

#include <algorithm>
#include <optional>

#include "app/centre_tabs.h"
#include "app/frame_layout.h"
#include "app/menu_bar.h"
#include "app/news_window.h"
#include "app/status_summary.h"
#include "lang/tr.h"
#include "utf8/utf8.h"

#include "widgets/badges.h"
#include "widgets/buttons.h"
#include "widgets/fonts.h"
#include "widgets/item_log.h"
#include "widgets/palette.h"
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

std::string utf8_of(char32_t cp) {
    std::string out;
    append_utf8(out, static_cast<std::uint32_t>(cp));
    return out;
}

// The status bar: the compliance badges (a click leads to the compliance
// tab), the status text, and the kind of installation at the right.
void draw_status_line(App& app) {
    constexpr float kBadgeHeight = 22.0f;
    const float bottom = ImGui::GetWindowContentRegionMax().y;
    ImGui::SetCursorPosY(bottom - kBadgeHeight);
    for (const StatusBadge& badge : compliance_badges(app.project)) {
        const std::string icon = utf8_of(badge.icon);
        const kit::Response r = kit::tone_badge(icon, badge.text, static_cast<kit::Tone>(badge.tone));
        kit::hover_text(r, tr("panels.naar_arei_controle", "Naar de AREI-controle"));
        if (r.clicked) app.centre_tab = CentreTab::Compliance;
        ImGui::SameLine(0.0f, 8.0f);
    }
    const float line_height = kit::regular_font(kStatusFontSize)->FontSize;
    ImGui::SetCursorPosY(bottom - (kBadgeHeight + line_height) * 0.5f);
    const std::string_view status = app.status.empty() ? ready_status() : std::string_view(app.status);
    draw_text(status, kit::regular_font(kStatusFontSize), kit::text_muted());

    const std::string description = project_description(app.project);
    ImFont* small = kit::regular_font(kDetailFontSize);
    ImGui::PushFont(small);
    const float width = ImGui::CalcTextSize(description.c_str()).x;
    ImGui::PopFont();
    ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - width);
    ImGui::SetCursorPosY(bottom - (kBadgeHeight + small->FontSize) * 0.5f);
    draw_text(description, small, kit::text_muted());
}

// A bar along an edge of the window: a child window over its rectangle.
void begin_bar(const char* id, const PanelRect& r, ImU32 fill, ImVec2 margin) {
    ImGui::SetCursorScreenPos(ImVec2(r.x0, r.y0));
    ImGui::PushStyleColor(ImGuiCol_ChildBg, fill);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, margin);
    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, 0.0f);
    ImGui::BeginChild(id, ImVec2(std::max(r.width(), 1.0f), std::max(r.height(), 1.0f)), false,
                      ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NoScrollbar |
                          ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor();
}

void edge_line(float x0, float x1, float y) {
    ImGui::GetWindowDrawList()->AddLine(ImVec2(x0, y), ImVec2(x1, y), kit::border());
}

// The dark strip at the top: the logo and the menus, centred in height, in
// the bar's own colours.
void draw_top_bar(App& app, const PanelRect& r) {
    begin_bar("##top_bar", r, kit::pick(kit::colors::kNavy), ImVec2(14.0f, 0.0f));
    ImGui::PushStyleColor(ImGuiCol_Text, kit::rgb(0xFFFFFF));
    constexpr float kRowHeight = 30.0f;
    ImGui::SetCursorPosY((r.height() - kRowHeight) * 0.5f);
    draw_text(kProgramName, kit::semibold_font(kTitleFontSize), kit::rgb(0xFFFFFF));
    ImGui::SameLine(0.0f, 16.0f);
    ImGui::SetCursorPosY((r.height() - kRowHeight) * 0.5f);
    menu_bar(app);
    ImGui::PopStyleColor();
    ImGui::EndChild();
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

    begin_bar("##tab_strip", layout.tab_strip, kit::surface(), ImVec2(14.0f, 0.0f));
    ImGui::EndChild();
    edge_line(layout.tab_strip.x0, layout.tab_strip.x1, layout.tab_strip.y1 - 0.5f);

    if (layout.command_bar) {
        begin_bar("##command_bar", *layout.command_bar, kit::pick(kCommandBarFill), ImVec2(12.0f, 4.0f));
        ImGui::EndChild();
        edge_line(layout.command_bar->x0, layout.command_bar->x1, layout.command_bar->y0 + 0.5f);
    }

    begin_bar("##status_bar", layout.status_bar, kit::surface(), ImVec2(12.0f, 0.0f));
    draw_status_line(app);
    ImGui::EndChild();
    edge_line(layout.status_bar.x0, layout.status_bar.x1, layout.status_bar.y0 + 0.5f);

    draw_centre_tab(app, layout);

    news_content(app);

    ImGui::End();
}

}  // namespace vd
