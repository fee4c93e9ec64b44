#include "app/frame.h"

#include <imgui.h>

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

}  // namespace

void draw_frame(App& app) {
    ++app.frame_count;
    const ImGuiViewport& viewport = *ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport.WorkPos);
    ImGui::SetNextWindowSize(viewport.WorkSize);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, kit::surface());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("##velduran", nullptr, kMainWindowFlags);
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor();

    draw_text(kProgramName, kit::semibold_font(kTitleFontSize), kit::text_main());
    ImGui::SameLine(0.0f, 16.0f);
    menu_bar(app);
    draw_status_line(app);
    news_content(app);

    ImGui::End();
}

}  // namespace vd
