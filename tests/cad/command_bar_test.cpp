// The command bar driven with the harness: a typed command, the toggles and
// the zoom buttons act on the view of the current tab.
#include "cad/command_bar.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "cad/active_view.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

// Draws the command bar without a canvas and checks what typed commands, toggles and buttons do to
// the app. Input goes through the harness into command_bar, which changes the canvas view of the
// current tab and the status text; the tests read both back. As no canvas sets up the views, the
// fixture gives each of them a size of 1000 by 700 and a zoom of 0.4, the base of the expected
// zooms.
struct BarFixture {
    test::UiHarness ui;
    App app;
    test::DrawFn draw = [this] { command_bar(app, true); };

    BarFixture() {
        for (CanvasView& view : app.canvas_views) {
            view.rect = Rect4{0.0f, 0.0f, 1000.0f, 700.0f};
            view.zoom = 0.4f;
        }
        app.centre_tab = CentreTab::Plan;
    }
    CanvasView& plan() { return app.canvas_views[static_cast<std::size_t>(CanvasSlot::Plan)]; }
};

TEST(CommandBar, EnterRunsTheTypedCommandEmptiesTheFieldAndKeepsTheCursorInIt) {
    BarFixture f;
    // The factor is typed with a decimal comma: 0.4 times 1,5 gives the 0.6 below.
    ASSERT_TRUE(f.ui.type_text("opdracht", "1,5x", f.draw));
    EXPECT_EQ(f.app.command_text, "1,5x");
    f.ui.press_key(ImGuiKey_Enter, f.draw);
    EXPECT_NEAR(f.plan().zoom, 0.6f, 1e-6f);
    EXPECT_EQ(f.app.status, "Zoom x1,5");
    EXPECT_EQ(f.app.command_text, "");
    // The field must be active again in the frame after Enter, or the text queued below would go
    // nowhere.
    f.ui.frame(f.draw);
    const kit::ItemRecord* field = f.ui.find("opdracht");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(ImGui::GetActiveID(), field->id);

    // The next command can be typed at once.
    f.ui.queue_text("F9");
    f.ui.frame(f.draw);
    f.ui.press_key(ImGuiKey_Enter, f.draw);
    EXPECT_EQ(f.app.status, "Snap aan (5 mm)");
    EXPECT_TRUE(f.plan().snap);
}

TEST(CommandBar, CommandsGoToTheViewOfTheCurrentTab) {
    BarFixture f;
    f.app.centre_tab = CentreTab::Evacuation;
    ASSERT_TRUE(f.ui.type_text("opdracht", "2x", f.draw));
    f.ui.press_key(ImGuiKey_Enter, f.draw);
    EXPECT_NEAR(f.app.canvas_views[static_cast<std::size_t>(CanvasSlot::Evacuation)].zoom, 0.8f, 1e-6f);
    // Compared exactly, since the plan view must not be touched at all.
    EXPECT_EQ(f.plan().zoom, 0.4f);
}

TEST(CommandBar, TogglesFlipTheirFlagWithoutAMessage) {
    BarFixture f;
    ASSERT_TRUE(f.ui.click("Ortho", f.draw));
    EXPECT_TRUE(f.plan().ortho);
    ASSERT_TRUE(f.ui.click("Raster", f.draw));
    EXPECT_TRUE(f.plan().grid);
    // Unlike the typed F9 command, which does set a status.
    EXPECT_EQ(f.app.status, "");

    f.plan().no_grid = true;
    f.ui.frame(f.draw);
    EXPECT_EQ(f.ui.find("Raster"), nullptr);
}

TEST(CommandBar, ShowsThePointerInMillimetres) {
    BarFixture f;
    f.ui.frame(f.draw);
    EXPECT_EQ(f.ui.find("123,4 ; 56,0 mm"), nullptr);
    // Sheet units are tenths of a millimetre, so 1234 reads as 123,4 and 560 as 56,0.
    f.plan().hover_pos = Vec2{1234.0f, 560.0f};
    f.ui.frame(f.draw);
    EXPECT_NE(f.ui.find("123,4 ; 56,0 mm"), nullptr);
}

TEST(CommandBar, ZoomButtonsRunTheirCommands) {
    BarFixture f;
    ASSERT_TRUE(f.ui.click("Venster", f.draw));
    EXPECT_TRUE(f.plan().window_armed);
    EXPECT_EQ(f.app.status, "Zoom venster: sleep een rechthoek met de linkermuisknop");
    ASSERT_TRUE(f.ui.click("Vorige", f.draw));
    EXPECT_EQ(f.app.status, "Vorige zoom");

    // With false as the second argument the zoom buttons and the scale list are left out.
    f.ui.frame([&] { command_bar(f.app, false); });
    EXPECT_EQ(f.ui.find("Passend"), nullptr);
    EXPECT_EQ(f.ui.find("schaal"), nullptr);
}

TEST(CommandBar, AScalePresetRunsAsACommand) {
    BarFixture f;
    ASSERT_TRUE(f.ui.click("schaal", f.draw));
    // The list opens on the first click and needs a frame before its entries can be found.
    f.ui.frame(f.draw);
    ASSERT_TRUE(f.ui.click("1:5", f.draw));
    // 0.37795275 is the zoom at 1:1, so 1:5 is a fifth of it, about 0.0756.
    EXPECT_NEAR(f.plan().zoom, 0.37795275f / 5.0f, 1e-6f);
    EXPECT_EQ(f.app.status, "Schaal 1:5,0");
}

}  // namespace
}  // namespace vd
