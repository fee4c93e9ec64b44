/*
 * Runs whole frames of the App through update_app and checks where the main parts lie, the sorting
 * window, the centre tabs and the theme at start. Tests set fields of App, draw, and then read the
 * items the harness recorded or the fields again; a change to App shows only in a frame drawn
 * after it. The theme test draws no frame and goes through the start code with a preferences file
 * in a temporary folder.
 */
#include "app/frame_update.h"

#include <gtest/gtest.h>

#include "app/prefs.h"
#include "app/temp_folder.h"
#include "model/examples.h"
#include "ui_harness/ui_harness.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/theme.h"

namespace vd {
namespace {

TEST(Frame, ShowsTheMenusAtTheTopAndTheStatusAtTheBottom) {
    test::UiHarness ui;
    App app;
    ScriptedFileDialog dialog;
    const auto draw = [&] { update_app(app, dialog); };
    ui.frames(2, draw);
    EXPECT_EQ(app.frame_count, 2u);

    // The menus lie in the 48-point top bar, centred in its height.
    const kit::ItemRecord* file_menu = ui.find("Bestand");
    ASSERT_NE(file_menu, nullptr);
    EXPECT_GT(file_menu->min.y, 0.0f);
    EXPECT_LT(file_menu->max.y, 48.0f);
    EXPECT_NEAR((file_menu->min.y + file_menu->max.y) * 0.5f, 24.0f, 1.0f);
    // The document tabs lie under it.
    const kit::ItemRecord* customer = ui.find("Klant & gebouw");
    ASSERT_NE(customer, nullptr);
    EXPECT_GE(customer->min.y, 48.0f);
    EXPECT_LE(customer->max.y, 100.0f);

    const kit::ItemRecord* status = ui.find(ready_status());
    ASSERT_NE(status, nullptr);
    EXPECT_GT(status->min.y, ui.display_size().y - 60.0f);
    EXPECT_LE(status->max.y, ui.display_size().y);

    app.status = "Project geopend.";
    ui.frame(draw);
    EXPECT_NE(ui.find("Project geopend."), nullptr);
    // The status bar shows one text at a time: a message takes the place of the ready text.
    EXPECT_EQ(ui.find(ready_status()), nullptr);
}

TEST(Frame, TheCircuitSortingWindowStaysUntilItIsDismissed) {
    test::UiHarness ui;
    App app;
    ScriptedFileDialog dialog;
    const auto draw = [&] { update_app(app, dialog); };
    ui.frame(draw);
    EXPECT_EQ(ui.find("Later"), nullptr);
    app.show_sort_tip = true;
    // The flag is set once and the window must still be there in the second frame, so drawing it
    // does not clear the flag.
    ui.frames(2, draw);
    ASSERT_NE(ui.find("Later"), nullptr);
    ASSERT_TRUE(ui.click("Later", draw));
    EXPECT_FALSE(app.show_sort_tip);
    // A further frame is needed, since the items of the frame that handled the click may still
    // include the button.
    ui.frame(draw);
    EXPECT_EQ(ui.find("Later"), nullptr);
}

TEST(Frame, EveryTabOfTheExampleDrawsWithoutFallingBack) {
    test::UiHarness ui;
    App app;
    app.project = household_example();
    app.project.info.household = false;
    app.project.supply.net = NetKind::N3x400;
    // Copied after the two settings above, so that project and frame_copy are equal when the first
    // frame runs.
    app.frame_copy = app.project;
    ScriptedFileDialog dialog;
    const auto draw = [&] { update_app(app, dialog); };
    // The upper bound is written by hand: a tab with a value above 8 is not drawn here until the
    // bound is raised.
    for (unsigned t = 0; t <= 8; ++t) {
        app.centre_tab = static_cast<CentreTab>(t);
        ui.frames(2, draw);
        EXPECT_EQ(app.centre_tab, static_cast<CentreTab>(t));
    }
    // A plan without floors says so instead of drawing past the end.
    app.project.plan.floors.clear();
    app.centre_tab = CentreTab::Plan;
    ui.frames(2, draw);
    EXPECT_NE(ui.find("Nog geen verdieping"), nullptr);
    EXPECT_FALSE(app.changed) << "drawing edits nothing";
}

// The theme the user chose is the one the first frame shows, and a start
// without that choice stays light.
TEST(Frame, StartsInTheThemeThePreferencesKeep) {
    for (const bool dark : {true, false}) {
        testing::TempFolder folder;
        Prefs prefs;
        prefs.dark = dark;
        // The dark pass depends on the start reading this very file, because without a stored
        // choice it would stay light.
        ASSERT_TRUE(save_prefs_at(folder.path() / "voorkeuren.json", prefs));
        test::UiHarness ui;
        // The opposite mode is set first, so neither pass can succeed merely because the wanted
        // mode was already on.
        kit::write_dark_mode(!dark);
        App app;
        app_start_with_theme(app, StartPaths{folder.path()}, std::nullopt);
        EXPECT_EQ(kit::dark_mode(), dark);
        const ImVec4 want = kit::build_style(dark).Colors[ImGuiCol_WindowBg];
        const ImVec4 got = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
        // Compared by component, since ImVec4 has no equality operator by default. Exact equality
        // fits, as both colours should come from the same style.
        EXPECT_TRUE(want.x == got.x && want.y == got.y && want.z == got.z && want.w == got.w) << dark;
    }
}

}  // namespace
}  // namespace vd
