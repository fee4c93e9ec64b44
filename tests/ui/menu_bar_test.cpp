// The menu bar and the what's-new window, clicked with the harness.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/examples_flow.h"
#include "app/menu_bar.h"
#include "app/menu_commands.h"
#include "app/news_window.h"
#include "app/data_dir.h"
#include "app/prefs.h"
#include "app/temp_folder.h"
#include "app/tree_edit.h"
#include "model/defaults.h"
#include "model/lookup.h"
#include "platform/file_io.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

// Joins the app, a scripted file dialog and the harness for each menu test. The draw callback
// captures this, so a fixture must stay where it was built: a copy's callback would still work on
// the first one.
struct MenuFixture {
    test::UiHarness ui;
    App app;
    ScriptedFileDialog dialog;
    // The bar and the window drawn into the harness's own window, the
    // requests carried out after them as the frame update does.
    test::DrawFn draw = [this] {
        // Requests are cleared at the start of every frame, so one click is carried out once and
        // not again in each later frame.
        app.menu_requests = MenuRequests{};
        menu_bar(app);
        news_content(app);
        carry_out_menu_requests(app, dialog);
    };

    // Opens a menu by its title and returns the record of one row, or null if the row is not
    // offered. The frame after the click lets the opened menu record its rows. Use the result
    // before drawing again, since records are those of the last frame. The menu stays open for the
    // caller.
    const kit::ItemRecord* open_menu_row(std::string_view menu, std::string_view row) {
        ui.frame(draw);
        EXPECT_TRUE(ui.click(menu, draw)) << menu;
        ui.frame(draw);
        return ui.find(row);
    }
};

TEST(MenuBar, UndoIsGreyedOutUntilThereIsSomethingToUndo) {
    MenuFixture f;  // a fresh start: nothing to undo or redo
    const kit::ItemRecord* undo_row = f.open_menu_row("Bewerken", "Ongedaan maken");
    ASSERT_NE(undo_row, nullptr);
    EXPECT_FALSE(undo_row->enabled);
    ASSERT_NE(f.ui.find("Opnieuw"), nullptr);
    EXPECT_FALSE(f.ui.find("Opnieuw")->enabled);

    add_rcd(f.app);
    // The menu is still open from above, so one frame is enough to see its rows in their new
    // state.
    f.ui.frame(f.draw);
    ASSERT_NE(f.ui.find("Ongedaan maken"), nullptr);
    EXPECT_TRUE(f.ui.find("Ongedaan maken")->enabled);
    // Counted after the addition, so undo must bring the project back to one less.
    const std::size_t groups = f.app.project.rcds.size();
    ASSERT_TRUE(f.ui.click("Ongedaan maken", f.draw));
    EXPECT_EQ(f.app.project.rcds.size(), groups - 1);
}

TEST(MenuBar, OwnProjectRowOnlyForAnExample) {
    MenuFixture f;
    start_project(f.app, false);
    // Besides checking that the row is absent, this leaves the Bestand menu open for the next
    // click.
    EXPECT_EQ(f.open_menu_row("Bestand", "Bewaar als eigen project"), nullptr);
    ASSERT_TRUE(f.ui.click("Voorbeeldwoning", f.draw));
    EXPECT_TRUE(f.app.project.example);
    ASSERT_NE(f.open_menu_row("Bestand", "Bewaar als eigen project"), nullptr);
    f.dialog.answers.push_back(std::nullopt);  // the save-as dialog is cancelled
    // The answer had to be queued first: the dialog is shown during this click, when the draw
    // callback carries out the request.
    ASSERT_TRUE(f.ui.click("Bewaar als eigen project", f.draw));
    // Cancelling the dialog does not undo the step: the project is already the user's own and
    // counts as changed.
    EXPECT_FALSE(f.app.project.example);
    EXPECT_EQ(f.dialog.shown.size(), 1u);
    EXPECT_TRUE(f.app.changed);
}

TEST(MenuBar, RowsOfLaterScreensAreShownGreyedOut) {
    MenuFixture f;
    const kit::ItemRecord* symbols = f.open_menu_row("Beeld", "Alle symbolen");
    ASSERT_NE(symbols, nullptr);
    EXPECT_FALSE(symbols->enabled);
}

TEST(MenuBar, InsertPointOpensTheKindsAndAddsOneClosingTheMenus) {
    MenuFixture f;
    f.app.project = new_project();
    const kit::ItemRecord* punt = f.open_menu_row("Invoegen", "Punt");
    ASSERT_NE(punt, nullptr);
    EXPECT_TRUE(punt->enabled);
    ASSERT_TRUE(f.ui.click("Punt", f.draw));
    // The kinds are rows of a submenu that has just opened, so a frame is drawn before one of them
    // is clicked.
    f.ui.frame(f.draw);
    ASSERT_TRUE(f.ui.click("Wandverlichting", f.draw));
    // The new point becomes the selection, which is how the test learns its id.
    ASSERT_EQ(f.app.selection.kind, SelectionKind::Point);
    const Point* pt = find_point(f.app.project, f.app.selection.id);
    ASSERT_NE(pt, nullptr);
    EXPECT_EQ(pt->kind, PointKind::Wandlicht);
    f.ui.frames(2, f.draw);
    // The parent row is gone as well, so both menu levels have closed and not just the submenu.
    EXPECT_EQ(f.ui.find("Punt"), nullptr);
}

TEST(MenuBar, ViewRowsCommandTheCurrentCanvasAndItsSwitchesKeepTheMenuOpen) {
    MenuFixture f;
    f.app.centre_tab = CentreTab::Plan;
    // A reference into the app's own array, so the checks below see what the menu changes. The
    // slot has to match the centre tab set above, because the rows act on the canvas in view.
    CanvasView& view = f.app.canvas_views[static_cast<std::size_t>(CanvasSlot::Plan)];
    view.grid = false;
    ASSERT_NE(f.open_menu_row("Beeld", "Raster (F7)"), nullptr);
    ASSERT_TRUE(f.ui.click("Raster (F7)", f.draw));
    EXPECT_TRUE(view.grid);
    f.ui.frame(f.draw);
    ASSERT_NE(f.ui.find("Heel blad"), nullptr) << "the menu stays open";
    ASSERT_TRUE(f.ui.click("Heel blad", f.draw));
    EXPECT_EQ(f.app.status, "Heel blad");
    f.ui.frame(f.draw);
    EXPECT_EQ(f.ui.find("Heel blad"), nullptr) << "a command row closes the menu";

    // A view without a grid offers no grid switch.
    view.no_grid = true;
    EXPECT_EQ(f.open_menu_row("Beeld", "Raster (F7)"), nullptr);
    // Finding the neighbouring switch proves that the menu did open, so the missing grid row is
    // not just a closed menu.
    EXPECT_NE(f.ui.find("Snap 5 mm (F9)"), nullptr);
}

TEST(MenuBar, TurningAutoNumberingOffShowsTheSortingWindowOnce) {
    MenuFixture f;
    // Set explicitly, because the row is a toggle: the click must turn numbering off for the
    // sorting tip to appear.
    f.app.prefs.auto_kring = true;
    ASSERT_NE(f.open_menu_row("Instellingen", "Automatisch nummeren"), nullptr);
    ASSERT_TRUE(f.ui.click("Automatisch nummeren", f.draw));
    EXPECT_FALSE(f.app.prefs.auto_kring);
    EXPECT_TRUE(f.app.show_sort_tip);
}

// The settings switch saves the preferences into the run's own data
// folder, and without one nowhere, not in the user's folder either.
TEST(MenuBar, TheSettingsSwitchSavesOnlyIntoTheRunsOwnDataFolder) {
    // The same click is run without and with a data folder of its own; only the second run may
    // leave a file.
    for (const bool own_folder : {false, true}) {
        SCOPED_TRACE(own_folder ? "own data folder" : "no data folder");
        const testing::TempFolder user;
        const testing::TempFolder own;
        testing::EnvGuard env;
        // Points the user's data folder at a temporary one before the app is built, so a wrongly
        // placed save shows up there and the real folder stays untouched.
        env.set("XDG_DATA_HOME", user.path().string());
        MenuFixture f;
        if (own_folder) f.app.data_folder = own.path();
        f.app.prefs.auto_kring = false;
        ASSERT_NE(f.open_menu_row("Instellingen", "Automatisch nummeren"), nullptr);
        ASSERT_TRUE(f.ui.click("Automatisch nummeren", f.draw));
        EXPECT_TRUE(f.app.prefs.auto_kring);

        EXPECT_FALSE(std::filesystem::exists(user.path() / kUserFolderName / kDataSubfolderName / kPrefsFileName));
        const std::optional<std::string> text = platform::read_file(own.path() / kPrefsFileName);
        // The own folder exists in both runs but is handed to the app only in the second, so the
        // file must be there exactly then.
        EXPECT_EQ(text.has_value(), own_folder);
        if (text) {
            // Reading the file back through the parser shows that the new value was saved, not
            // merely that some file was written.
            const std::optional<Prefs> saved = prefs_from_text(*text);
            ASSERT_TRUE(saved);
            EXPECT_TRUE(saved->auto_kring);
        }
    }
}

TEST(MenuBar, WhatsNewOpensFromHelpAndCloses) {
    MenuFixture f;
    ASSERT_NE(f.open_menu_row("Help", "Wat is er nieuw"), nullptr);
    ASSERT_TRUE(f.ui.click("Wat is er nieuw", f.draw));
    EXPECT_TRUE(f.app.show_news);
    // The window is drawn by the same callback once show_news is set, so frames must pass before
    // its texts can be found.
    f.ui.frames(2, f.draw);
    EXPECT_NE(f.ui.find("Versie 0.3.17"), nullptr);
    EXPECT_NE(f.ui.find("Je gebruikt versie 0.3.17."), nullptr);
    ASSERT_TRUE(f.ui.click("Sluiten", f.draw));
    EXPECT_FALSE(f.app.show_news);
}

}  // namespace
}  // namespace vd
