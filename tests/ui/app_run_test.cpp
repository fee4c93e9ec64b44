// A whole run of the App through its frame update, without a window: the
// household example asked for from the web, a tab switch, an edit and its
// undo, a save, and the exit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <GLFW/glfw3.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/app_start.h"
#include "app/data_dir.h"
#include "app/prefs.h"
#include "app/command_line.h"
#include "app/file_commands.h"
#include "app/frame_update.h"
#include "app/tree_edit.h"
#include "app/undo.h"
#include "model/examples.h"
#include "model/project_file.h"
#include "platform/file_io.h"
#include "app/temp_folder.h"
#include "ui_harness/ui_harness.h"

namespace vd {
namespace {

TEST(AppRun, HouseholdExampleFromTheWebThenEditUndoSaveAndExit) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velduran-app-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const StartPaths paths{folder};

    test::UiHarness ui;
    App app;
    ScriptedFileDialog dialog;
    const auto draw = [&] { update_app(app, dialog); };

    apply_start_requests(parse_command_line(std::vector<std::string_view>{"velduran://open?example=woning"}));
    app_start(app, paths, std::nullopt);
    ui.frame(draw);
    EXPECT_EQ(app.status, "Voorbeeldwoning geopend vanuit de webversie.");
    EXPECT_TRUE(is_unchanged_example(app.project));
    EXPECT_FALSE(app.changed);  // a project just loaded is not shown as changed
    ASSERT_NE(ui.find("Voorbeeldwoning geopend vanuit de webversie."), nullptr);

    app.centre_tab = CentreTab::FuseList;
    ui.frame(draw);
    const std::size_t groups = app.project.rcds.size();
    add_rcd(app);
    ui.frame(draw);
    EXPECT_EQ(app.project.rcds.size(), groups + 1);
    undo(app);
    ui.frame(draw);
    EXPECT_EQ(app.project.rcds.size(), groups);
    EXPECT_NE(ui.find("Ongedaan gemaakt"), nullptr);

    dialog.answers.push_back((folder / "woning").string());
    save_project(app, dialog, false);
    ui.frame(draw);
    const auto saved = folder / "woning.velduran";
    EXPECT_EQ(app.file_path, saved);
    EXPECT_FALSE(app.from_example);  // it has a file of its own now
    const auto text = platform::read_file(saved);
    ASSERT_TRUE(text);
    EXPECT_TRUE(project_from_json(*text));

    app_exit(app, paths);
    EXPECT_TRUE(std::filesystem::exists(folder / "autosave.velduran"));
    std::filesystem::remove_all(folder);
}

// Every write of the preferences goes to the run's own data folder: an
// unattended run, which has none, writes none, also not into the folder the
// environment names for the user (where F7 used to put the defaults over
// the user's own choices).
TEST(AppRun, PreferencesAreWrittenOnlyIntoTheRunsOwnDataFolder) {
    for (const bool own_folder : {false, true}) {
        SCOPED_TRACE(own_folder ? "own data folder" : "no data folder");
        const testing::TempFolder user;
        const testing::TempFolder own;
        testing::EnvGuard env;
        env.set("XDG_DATA_HOME", user.path().string());
        const std::filesystem::path user_prefs = user.path() / kUserFolderName / kDataSubfolderName / kPrefsFileName;
        const std::filesystem::path own_prefs = own.path() / kPrefsFileName;

        test::UiHarness ui;
        App app;
        ScriptedFileDialog dialog;
        const auto draw = [&] { update_app(app, dialog); };
        app_start(app, StartPaths{own_folder ? std::optional(own.path()) : std::nullopt}, std::nullopt);
        ui.frame(draw);

        // F7 on the plan: the grid preference follows the view and is saved.
        const bool grid = app.prefs.grid;
        ui.press_key_code(GLFW_KEY_F7, draw);
        EXPECT_NE(app.prefs.grid, grid);
        EXPECT_FALSE(std::filesystem::exists(user_prefs));
        const std::optional<std::string> text = platform::read_file(own_prefs);
        EXPECT_EQ(text.has_value(), own_folder);
        if (!text) continue;
        const std::optional<Prefs> saved = prefs_from_text(*text);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->grid, app.prefs.grid);
    }
}

}  // namespace
}  // namespace vd
