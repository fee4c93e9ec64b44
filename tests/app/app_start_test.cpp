#include "app/app_start.h"

#include <gtest/gtest.h>

#include "app/url_scheme.h"
#include "model/autosave.h"
#include "model/defaults.h"
#include "model/project_file.h"
#include "platform/file_io.h"
#include "temp_folder.h"

namespace vd {
namespace {

Project named(const std::string& name) {
    Project p = new_project();
    p.info.name = name;
    return p;
}

TEST(AppStart, FirstStartHasTheNewProjectAndTheReadyText) {
    testing::TempFolder folder;
    App app;
    app_start(app, StartPaths{folder.path()}, std::nullopt);
    EXPECT_EQ(app.status, ready_status());
    Prefs expected = default_prefs();
    expected.news_seen = "0.3.17";
    EXPECT_EQ(app.prefs, expected);
    EXPECT_FALSE(app.installer);
    EXPECT_FALSE(app.autosave_restored);
    EXPECT_FALSE(app.changed);
}

TEST(AppStart, RestoresTheAutosaveWhenNoFileIsNamed) {
    testing::TempFolder folder;
    ASSERT_TRUE(write_autosave(named("Vorige"), folder.path() / "autosave.velduran"));
    App app;
    app_start(app, StartPaths{folder.path()}, std::nullopt);
    EXPECT_EQ(app.project.info.name, "Vorige");
    EXPECT_EQ(app.status, "Vorige sessie hersteld.");
    EXPECT_TRUE(app.autosave_restored);
    EXPECT_FALSE(app.file_path);
    EXPECT_TRUE(app.undo.undo_snapshots.empty());
}

TEST(AppStart, ACommandLineFileWinsAndTheAutosaveIsKeptAsideAtExit) {
    testing::TempFolder folder;
    const auto autosave = folder.path() / "autosave.velduran";
    ASSERT_TRUE(write_autosave(named("Vorige"), autosave));
    const auto file = folder.path() / "ander.velduran";
    ASSERT_TRUE(platform::write_file_atomic(file, project_json_text(named("Ander"))));

    App app;
    app_start(app, StartPaths{folder.path()}, file);
    EXPECT_EQ(app.project.info.name, "Ander");
    EXPECT_EQ(app.file_path, file);
    EXPECT_FALSE(app.autosave_restored);

    app.frame_count = 1;
    app_exit(app, StartPaths{folder.path()});
    // The earlier session survives beside the new autosave.
    const auto aside = folder.path() / "autosave-niet-hersteld.velduran";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(restore_autosave_from(aside).project->info.name, "Vorige");
    EXPECT_EQ(restore_autosave_from(autosave).project->info.name, "Ander");
}

TEST(AppStart, AFileThatCannotBeOpenedLeavesTheAutosaveAlone) {
    testing::TempFolder folder;
    ASSERT_TRUE(write_autosave(named("Vorige"), folder.path() / "autosave.velduran"));
    App app;
    app_start(app, StartPaths{folder.path()}, folder.path() / "weg.velduran");
    EXPECT_NE(app.project.info.name, "Vorige");
    EXPECT_EQ(app.status.substr(0, 8), "Kon weg.");
}

TEST(AppStart, ExitBeforeTheFirstFrameWritesNothing) {
    testing::TempFolder folder;
    App app;
    app_start(app, StartPaths{folder.path()}, std::nullopt);
    app.prefs.window = std::array<float, 4>{0, 0, 800, 600};
    app_exit(app, StartPaths{folder.path()});
    // Only the start wrote: the preferences noting the release notes offered.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "autosave.velduran"));
    EXPECT_EQ(read_prefs_at(folder.path() / "voorkeuren.json").window, std::nullopt);
    app.frame_count = 1;
    app_exit(app, StartPaths{folder.path()});
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "autosave.velduran"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "voorkeuren.json"));
}

TEST(AppStart, HandedOverExampleEndsTheRestoredSession) {
    testing::TempFolder folder;
    ASSERT_TRUE(write_autosave(named("Vorige"), folder.path() / "autosave.velduran"));
    App app;
    app_start(app, StartPaths{folder.path()}, std::nullopt);
    ASSERT_TRUE(app.autosave_restored);
    const std::vector<std::string_view> args = {"velduran://open?example=woning"};
    take_handed_over_requests(app, parse_command_line(args));
    EXPECT_FALSE(app.autosave_restored);
    EXPECT_EQ(app.status, "Voorbeeldwoning geopend vanuit de webversie.");
    app.frame_count = 1;
    app_exit(app, StartPaths{folder.path()});
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "autosave-niet-hersteld.velduran"));
}

TEST(UrlScheme, DesktopEntryIsWrittenOnlyWhenMissingOrDifferent) {
    testing::TempFolder folder;
    const auto apps = folder.path() / "applications";
    EXPECT_EQ(register_url_scheme_in(apps, "/opt/velduran/bin/velduran"), Registration::Written);
    EXPECT_EQ(register_url_scheme_in(apps, "/opt/velduran/bin/velduran"), Registration::AlreadyThere);
    EXPECT_EQ(register_url_scheme_in(apps, "/home/x/100% \"nieuw\"/velduran"), Registration::Written);
    const auto text = platform::read_file(apps / kDesktopEntryName);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("Exec=\"/home/x/100%% \\\"nieuw\\\"/velduran\" %u\n"), std::string::npos) << *text;
    EXPECT_NE(text->find("MimeType=x-scheme-handler/velduran;\n"), std::string::npos);
}

}  // namespace
}  // namespace vd
