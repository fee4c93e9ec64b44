#include "panels/top_bar.h"

#include <imgui.h>

#include <algorithm>

#include "app/menu_bar.h"

namespace vd {
namespace {

constexpr float kItemSpacing = 7.0f;
constexpr float kLogoGap = 12.0f;
// The menu titles are the kit's buttons of the default height.
constexpr float kMenuRowHeight = 32.0f;

}  // namespace

void top_bar(App& app) { top_bar(app, builtin_logo_services()); }

void top_bar(App& app, const LogoServices& logos) {
    const float top = ImGui::GetWindowContentRegionMin().y;
    const float bottom = ImGui::GetWindowContentRegionMax().y;
    const float middle = (top + bottom) * 0.5f;
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(kItemSpacing, ImGui::GetStyle().ItemSpacing.y));

    // The variant for dark grounds in both themes: the strip is dark in both.
    ImGui::SetCursorPosY(std::max(middle - kTopBarLogoHeight * 0.5f, top));
    logo_texture(kTopBarLogo, kTopBarLogoHeight, logos);
    ImGui::SameLine(0.0f, kLogoGap);
    ImGui::SetCursorPosY(std::max(middle - kMenuRowHeight * 0.5f, top));
    menu_bar(app);

    // The rest of the row, up to its right end, belongs to the account area,
    // which comes with the account.
    ImGui::PopStyleVar();
}

}  // namespace vd
