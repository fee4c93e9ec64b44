// When the App or ImGui ask for another frame although nothing happens: a
// window left alone draws nothing, so what they ask for here is all that
// brings frames without input.
#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_stdlib.h>

#include <optional>
#include <string>

#include "app/frame_update.h"
#include "app/window.h"
#include "model/examples.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

TEST(Repaint, TheCafeLeftAloneAsksForNoFrame) {
    test::UiHarness ui;
    App app;
    app.project = cafe_example();
    app.frame_copy = app.project;
    ScriptedFileDialog dialog;
    const auto draw = [&] { update_app(app, dialog); };
    for (unsigned t = 0; t <= 8; ++t) {
        app.centre_tab = static_cast<CentreTab>(t);
        ui.frames(3, draw);
        EXPECT_FALSE(app.repaint_at) << "tab " << t;
        EXPECT_FALSE(imgui_repaint_at()) << "tab " << t;
    }
}

TEST(Repaint, AnActiveTextFieldAsksForItsCursorToBlink) {
    test::UiHarness ui;
    std::string text;
    const auto draw = [&] {
        ImGui::InputText("proef", &text);
        kit::note_last_item("proef");
    };
    ui.frame(draw);
    EXPECT_FALSE(imgui_repaint_at());
    ASSERT_TRUE(ui.click("proef", draw));
    ui.frame(draw);
    const std::optional<double> at = imgui_repaint_at();
    ASSERT_TRUE(at);
    // Typing keeps the cursor on for a while; then it hides at 0.8 s.
    const double wait = *at - ImGui::GetTime();
    EXPECT_GT(wait, 0.0);
    EXPECT_LE(wait, 0.3 + 0.8 + 0.02);
    // Once the field is left, nothing blinks.
    ui.move_mouse(ImVec2(ui.display_size().x - 5.0f, ui.display_size().y - 5.0f));
    ui.set_mouse_button(ImGuiMouseButton_Left, true);
    ui.frame(draw);
    ui.set_mouse_button(ImGuiMouseButton_Left, false);
    ui.frame(draw);
    EXPECT_FALSE(imgui_repaint_at());
}

}  // namespace
}  // namespace vd
