// A whole run of the App through its frame update, without a window: the
// household example asked for from the web, a tab switch, an edit and its
// undo, a save, and the exit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/app_start.h"
#include "app/command_line.h"
#include "app/file_commands.h"
#include "app/frame_update.h"
#include "app/tree_edit.h"
#include "app/undo.h"
#include "model/examples.h"
#include "model/project_file.h"
#include "platform/file_io.h"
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

}  // namespace
}  // namespace vd
