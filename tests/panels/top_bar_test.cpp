// The top bar's content: the dark-ground logo, then the menus after a gap.
#include <gtest/gtest.h>

#include "panels/top_bar.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

std::string g_loaded;

std::optional<RgbaImage> load(std::string_view name) {
    g_loaded = std::string(name);
    return RgbaImage{200, 50, std::vector<std::uint8_t>(200 * 50 * 4, 255)};
}

ImTextureID upload(const RgbaImage&, const std::string&) {
    static int handle = 0;
    return &handle;
}

TEST(TopBar, LogoThenMenusCentredInTheStrip) {
    test::UiHarness ui;
    App app;
    const LogoServices logos{&load, &upload};
    float strip_left = 0.0f;
    float strip_middle = 0.0f;
    const test::DrawFn draw = [&] {
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(14.0f, 0.0f));
        ImGui::BeginChild("##strip", ImVec2(900.0f, 48.0f), false, ImGuiWindowFlags_AlwaysUseWindowPadding);
        ImGui::PopStyleVar();
        strip_left = ImGui::GetWindowPos().x + 14.0f;
        strip_middle = ImGui::GetWindowPos().y + 24.0f;
        top_bar(app, logos);
        ImGui::EndChild();
    };
    ui.frames(2, draw);
    EXPECT_EQ(g_loaded, "velduran-logo-donker.png");
    const kit::ItemRecord* file = ui.find("Bestand");
    ASSERT_NE(file, nullptr);
    // The logo is 104 wide at a height of 26, then a gap of 12.
    EXPECT_FLOAT_EQ(file->min.x, strip_left + 104.0f + 12.0f);
    EXPECT_NEAR((file->min.y + file->max.y) * 0.5f, strip_middle, 0.5f);
    ASSERT_NE(ui.find("Help"), nullptr);
    EXPECT_NEAR(ui.find("Help")->min.y, file->min.y, 0.5f);  // one row
}

}  // namespace
}  // namespace vd
