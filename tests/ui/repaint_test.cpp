// When the frame asks for another frame although nothing happens: a window
// left alone draws nothing, so what the frame asks for here is all that
// brings frames without input.
#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

#include "app/frame_pacing.h"
#include "app/frame_update.h"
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
    }
}

TEST(Repaint, AnActiveTextFieldAsksForItsCursorToBlink) {
    test::UiHarness ui;
    App app;
    ScriptedFileDialog dialog;
    // A text field of the harness's own window, drawn before the frame
    // (whose windows lie behind the harness's and take no clicks there).
    std::string text;
    const auto draw = [&] {
        ImGui::InputText("proef", &text);
        kit::note_last_item("proef");
        update_app(app, dialog);
    };
    ui.frame(draw);
    EXPECT_FALSE(app.repaint_at);
    ASSERT_TRUE(ui.click("proef", draw));
    ui.frame(draw);
    ASSERT_TRUE(app.repaint_at);
    // Typing keeps the cursor on for a while; then it hides at 0.8 s.
    const double wait = *app.repaint_at - ImGui::GetTime();
    EXPECT_GT(wait, 0.0);
    EXPECT_LE(wait, 0.3 + 0.8 + 0.02);
}

}  // namespace
}  // namespace vd
