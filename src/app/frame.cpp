#include "app/frame.h"

#include <imgui.h>

#include "lang/tr.h"

#include "widgets/fonts.h"
#include "widgets/item_log.h"
#include "widgets/palette.h"
#include "widgets/theme.h"

namespace vd {
namespace {

constexpr float kTitleFontSize = 20.0f;
constexpr float kStatusFontSize = 13.0f;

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

void draw_status_line(const App& app) {
    const float line_height = kit::regular_font(kStatusFontSize)->FontSize;
    const float bottom = ImGui::GetWindowContentRegionMax().y;
    ImGui::SetCursorPosY(bottom - line_height);
    const std::string_view status = app.status.empty() ? ready_status() : std::string_view(app.status);
    draw_text(status, kit::regular_font(kStatusFontSize), kit::text_muted());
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
    draw_status_line(app);

    ImGui::End();
}

}  // namespace vd
