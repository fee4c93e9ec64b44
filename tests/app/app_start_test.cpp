/*
 * Runs whole program sessions against a temporary data folder and checks which project, status
 * text and files come out of them. A session is app_start, perhaps a change to the App, then
 * app_exit; the App is thrown away, so only the files in the folder carry state to the next
 * session. The main subject is the autosave: a start without a file takes it up, while a start
 * that opens something else leads the exit to keep the earlier session beside the new autosave.
 * The tests that need exit to write set frame_count to 1 themselves, because exit writes nothing
 * before the first frame. One test at the end checks the desktop entry for the URL scheme.
 */
#include "app/app_start.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/url_scheme.h"
#include "lang/language_files.h"
#include "material/material_rows.h"
#include "model/autosave.h"
#include "model/defaults.h"
#include "model/project_file.h"
#include "platform/file_io.h"
#include "foreign_price.h"
#include "temp_folder.h"

namespace vd {
namespace {

// The name is the only thing that sets these projects apart from a new one, so a test can tell
// from info.name alone which project a start picked up.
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
    // The whole struct is compared, so the one field that a first start fills in has to be set
    // here; any other preference that differs from its default fails the test.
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
    // A restored session is not tied to a project file, and the restore is no undo step: undo
    // cannot lead back to the empty project from before it.
    EXPECT_FALSE(app.file_path);
    EXPECT_TRUE(app.undo.undo_snapshots.empty());
}

TEST(AppStart, ARestoredAutosaveHasItsOwnPricesMatchedToTheDutchRows) {
    Project p = named("Vorige");
    // The tree is filled from the inside out, because push_back stores a copy: a point added to
    // circuit after the circuit went into the group would not reach the project. The ids come from
    // next_id, which keeps them unique within the project.
    Rcd group;
    group.id = p.next_id++;
    Kring circuit;
    circuit.id = p.next_id++;
    Point socket;
    socket.id = p.next_id++;
    socket.power_w = 300.0f;
    circuit.points.push_back(socket);
    group.kringen.push_back(circuit);
    p.rcds.push_back(group);
    const auto [french, dutch] = testing::add_price_under_french_text(p);
    // With an empty key the count check further down could pass without proving anything, so the
    // test stops here.
    ASSERT_FALSE(french.empty());

    testing::TempFolder folder;
    ASSERT_TRUE(write_autosave(p, folder.path() / "autosave.velduran"));
    App app;
    app_start(app, StartPaths{folder.path()}, std::nullopt);
    ASSERT_EQ(app.status, "Vorige sessie hersteld.");
    // The price has moved rather than been copied: the French key is gone and the pair 30 and 20
    // now stands under the Dutch text.
    EXPECT_EQ(app.project.prices.count(french), 0u);
    EXPECT_EQ(app.project.prices.at(dutch), (PricePair{30.0f, 20.0f}));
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

    // No window runs in this test, so the counter stands in for a drawn frame; at 0 the exit would
    // write nothing and there would be no files to check.
    app.frame_count = 1;
    app_exit(app, StartPaths{folder.path()});
    // The earlier session survives beside the new autosave.
    const auto aside = folder.path() / "autosave-niet-hersteld.velduran";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(restore_autosave_from(aside).project->info.name, "Vorige");
    EXPECT_EQ(restore_autosave_from(autosave).project->info.name, "Ander");
}

// The aside copies in the folder, by name.
std::vector<std::string> aside_copies_in(const std::filesystem::path& folder) {
    // A directory iterator gives entries in no fixed order, so the names are sorted before they
    // are compared with a list.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test; it accepts both the plain name and the numbered ones.
        if (name.rfind("autosave-niet-hersteld", 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// One run of the program: start with `file` (or none), change the project
// when asked, close after a frame.
void run_once(const std::filesystem::path& folder, const std::optional<std::filesystem::path>& file,
              const char* change = nullptr) {
    App app;
    app_start(app, StartPaths{folder}, file);
    // The rename comes after the start and is not saved to the project file, so it is work that
    // only the autosave written at exit holds.
    if (change != nullptr) app.project.info.name = change;
    app.frame_count = 1;
    app_exit(app, StartPaths{folder});
}

TEST(AppStart, ReopeningTheSameFileKeepsNoNewCopyOfTheAutosave) {
    testing::TempFolder folder;
    const auto autosave = folder.path() / "autosave.velduran";
    ASSERT_TRUE(write_autosave(named("Vorige"), autosave));
    const auto file = folder.path() / "ander.velduran";
    ASSERT_TRUE(platform::write_file_atomic(file, project_json_text(named("Ander"))));

    // The first run did not take up the earlier session: that one is kept.
    run_once(folder.path(), file);
    EXPECT_EQ(aside_copies_in(folder.path()), std::vector<std::string>{"autosave-niet-hersteld.velduran"});
    // Opening the same file again, unchanged, takes up the last session.
    for (int i = 0; i < 3; ++i) run_once(folder.path(), file);
    // After the first run the autosave holds the same project as the file, so three more starts
    // with that file lose nothing and add no name to the list.
    EXPECT_EQ(aside_copies_in(folder.path()), std::vector<std::string>{"autosave-niet-hersteld.velduran"});

    // Work left unsaved in the file's session is kept when the file is
    // opened again without it.
    run_once(folder.path(), file, "Niet bewaard");
    // The previous run left "Niet bewaard" in the autosave, while the file still says "Ander".
    // Opening the file drops that work from the session, so the autosave is put aside under the
    // next free name, the one with number 2.
    run_once(folder.path(), file);
    // The numbered name sorts first because "-" comes before "." in ASCII, so kept[0] is the newer
    // copy.
    const std::vector<std::string> kept = {"autosave-niet-hersteld-2.velduran", "autosave-niet-hersteld.velduran"};
    EXPECT_EQ(aside_copies_in(folder.path()), kept);
    EXPECT_EQ(read_autosave_from(folder.path() / kept[0]).project->info.name, "Niet bewaard");
}

TEST(AppStart, AtMostTheNewestCopiesOfUnrestoredSessionsAreKept) {
    testing::TempFolder folder;
    const auto file = folder.path() / "ander.velduran";
    ASSERT_TRUE(platform::write_file_atomic(file, project_json_text(named("Ander"))));
    // Each session has work of its own that the next one does not take up.
    for (int i = 1; i <= 14; ++i) {
        // Without a file this run takes up the "Ander" session of the previous pass and renames
        // it, so it sets nothing aside itself. The next run opens the file instead, and that puts
        // "Sessie i" aside: one copy for each pass.
        run_once(folder.path(), std::nullopt, ("Sessie " + std::to_string(i)).c_str());
        run_once(folder.path(), file);
    }
    const std::vector<std::string> names = aside_copies_in(folder.path());
    // Fourteen sessions were put aside, but only the permitted number of copies may be left; the
    // count is asserted first, so that the loop below then names which ones they are.
    ASSERT_EQ(names.size(), kAutosaveCopiesKept);
    // The oldest went; the newest, numbered on, stayed.
    for (int n = 5; n <= 14; ++n) {
        // Copy n holds session n, since the first copy has no number and the second gets 2.
        // Numbers of deleted copies are not used again, so a higher number still means a newer
        // session.
        const auto copy = folder.path() / ("autosave-niet-hersteld-" + std::to_string(n) + ".velduran");
        ASSERT_TRUE(std::filesystem::exists(copy)) << n;
        EXPECT_EQ(read_autosave_from(copy).project->info.name, "Sessie " + std::to_string(n));
    }
}

TEST(AppStart, AFileThatCannotBeOpenedLeavesTheAutosaveAlone) {
    testing::TempFolder folder;
    ASSERT_TRUE(write_autosave(named("Vorige"), folder.path() / "autosave.velduran"));
    App app;
    app_start(app, StartPaths{folder.path()}, folder.path() / "weg.velduran");
    EXPECT_NE(app.project.info.name, "Vorige");
    // The message names the file that failed: its first eight characters are "Kon " followed by
    // "weg.", the start of weg.velduran.
    EXPECT_EQ(app.status.substr(0, 8), "Kon weg.");
}

TEST(AppStart, ExitBeforeTheFirstFrameWritesNothing) {
    testing::TempFolder folder;
    App app;
    app_start(app, StartPaths{folder.path()}, std::nullopt);
    // A window position that the start did not store, so that a write of the preferences by the
    // exit would show in the file.
    app.prefs.window = std::array<float, 4>{0, 0, 800, 600};
    app_exit(app, StartPaths{folder.path()});
    // Only the start wrote: the preferences noting the release notes offered.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "autosave.velduran"));
    // The preferences file already exists from the start, so its presence says nothing; the
    // missing window shows that the exit did not write it again.
    EXPECT_EQ(read_prefs_at(folder.path() / "voorkeuren.json").window, std::nullopt);
    // The same App closes once more, now with one frame counted, to show that the frame count
    // alone held back the writing.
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
    // The request arrives while the restored session is open, as when a second start hands its
    // arguments to the running program. Replacing the project has to clear autosave_restored,
    // because otherwise the exit would take the earlier session as continued and overwrite it
    // without an aside copy.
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
    const auto config = folder.path() / "config";
    EXPECT_EQ(register_url_scheme_in(apps, config, "/opt/velduran/bin/velduran"), Registration::Written);
    EXPECT_EQ(register_url_scheme_in(apps, config, "/opt/velduran/bin/velduran"), Registration::AlreadyThere);
    // A changed program path makes the stored entry differ, so it is written again; the path also
    // holds the characters that need escaping in the Exec line.
    EXPECT_EQ(register_url_scheme_in(apps, config, "/home/x/100% \"nieuw\"/velduran"), Registration::Written);
    const auto text = platform::read_file(apps / kDesktopEntryName);
    ASSERT_TRUE(text);
    // In a desktop entry "%" starts a field code, so a literal one is doubled, and quotes inside
    // the quoted path get a backslash. The closing %u stays outside the quotes, since the launcher
    // replaces it with the URL.
    EXPECT_NE(text->find("Exec=\"/home/x/100%% \\\"nieuw\\\"/velduran\" %u\n"), std::string::npos) << *text;
    EXPECT_NE(text->find("MimeType=x-scheme-handler/velduran;\n"), std::string::npos);
}

}  // namespace
}  // namespace vd
