// The settings menu's panel, drawn in the harness with a data folder and a
// user folder of its own for every test.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/data_dir.h"
#include "app/prefs.h"
#include "app/temp_folder.h"
#include "app/undo.h"
#include "lang/language_files.h"
#include "panels/settings_panel.h"
#include "panels/settings_rules.h"
#include "platform/file_io.h"
#include "ui_harness/ui_harness.h"
#include "widgets/palette.h"
#include "widgets/theme.h"

namespace vd {
namespace {

// Joins two temporary folders, the harness and an App, so that a test can click in the panel and
// then read what reached the disk. The preferences file goes in the own folder, and user data is
// looked up under the user folder.
struct SettingsFixture {
    testing::TempFolder user;
    testing::TempFolder own;
    testing::EnvGuard env;
    test::UiHarness ui{ImVec2(1440.0f, 1600.0f)};
    App app;
    // The lambda keeps a pointer to this fixture, so the fixture must stay where it was built; a
    // copy would still draw the first one's app.
    test::DrawFn draw = [this] { settings_panel(app); };

    SettingsFixture() {
        // Set before the first frame, so that lookups of user files go to the temporary folder and
        // not to the account running the tests.
        env.set("XDG_DATA_HOME", user.path().string());
        app.data_folder = own.path();
    }
    ~SettingsFixture() {
        // Dark mode and language are process-wide and not part of App. Without this reset, a test
        // that ends in dark mode or French would change the start of the next one.
        kit::set_dark_mode(false);
        set_language("nl");
    }

    std::filesystem::path prefs_file() const { return own.path() / kPrefsFileName; }
    // Reads the disk on each call, so it shows what was really written. The result is empty both
    // when the file is absent and when its text cannot be parsed, so tests assert it before they
    // use a field.
    std::optional<Prefs> saved() const {
        const std::optional<std::string> text = platform::read_file(prefs_file());
        return text ? prefs_from_text(*text) : std::nullopt;
    }
    bool shown(std::string_view label) {
        // The harness finds items in the frame drawn last, so a fresh frame is needed to see the
        // effect of a change made just before.
        ui.frame(draw);
        return ui.find(label) != nullptr;
    }
};

TEST(SettingsPanel, TheThemeChangesAtOnceAndIsSaved) {
    SettingsFixture f;
    ASSERT_TRUE(f.ui.click("Donker", f.draw));
    EXPECT_TRUE(f.app.prefs.dark);
    // The choice has to reach three places: the preferences in memory, the theme in use and the
    // file. Each is checked, because any one could be missed while the others are right.
    EXPECT_TRUE(kit::dark_mode());
    ASSERT_TRUE(f.saved());
    EXPECT_TRUE(f.saved()->dark);

    ASSERT_TRUE(f.ui.click("Licht", f.draw));
    EXPECT_FALSE(f.app.prefs.dark);
    EXPECT_FALSE(kit::dark_mode());
    EXPECT_FALSE(f.saved()->dark);
}

TEST(SettingsPanel, LanguageComboOffersAnUnlistedCurrentLanguageFirst) {
    const std::vector<LanguageChoice> list = {{"nl", "Nederlands"}, {"fr", "Fran\u00e7ais"}};
    struct Case {
        const char* current;
        unsigned picked;
        std::vector<std::string> labels;
        unsigned selected;
        std::optional<std::string> asked;
    };
    const Case cases[] = {
        {"nl", 1, {"Nederlands", "Fran\u00e7ais"}, 0, "fr"},
        {"nl", 0, {"Nederlands", "Fran\u00e7ais"}, 0, std::nullopt},  // the current one again
        {"fr", 0, {"Nederlands", "Fran\u00e7ais"}, 1, "nl"},
        {"de", 0, {"de", "Nederlands", "Fran\u00e7ais"}, 0, std::nullopt},  // the extra entry keeps it
        {"de", 2, {"de", "Nederlands", "Fran\u00e7ais"}, 0, "fr"},
        {"", 1, {"-", "Nederlands", "Fran\u00e7ais"}, 0, "nl"},
        {"nl", 7, {"Nederlands", "Fran\u00e7ais"}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " pick " + std::to_string(c.picked));
        // An unlisted language gets an extra entry in front, which moves the rest down by one.
        // With "de" current, pick 2 is therefore list[1], "fr"; with "nl" current, pick 1 is. That
        // is why picked_language needs the combo as well as the list.
        const LanguageCombo combo = language_combo(list, c.current);
        EXPECT_EQ(combo.labels, c.labels);
        EXPECT_EQ(combo.selected, c.selected);
        EXPECT_EQ(picked_language(combo, list, c.picked, c.current), c.asked);
    }
    EXPECT_EQ(language_display_name(list, "fr"), "Fran\u00e7ais");
    // An unknown code is shown as it stands, so there is text even for a language that is not in
    // the list.
    EXPECT_EQ(language_display_name(list, "xx"), "xx");
}

TEST(SettingsPanel, ChoosingALanguageStoresItAndDutchStoresNone) {
    SettingsFixture f;
    const std::vector<LanguageChoice>& list = init_language_list();

    EXPECT_EQ(choose_language(f.app, list, "fr"), LanguageOutcome::Changed);
    EXPECT_EQ(current_language_code(), "fr");
    EXPECT_EQ(f.app.prefs.lang, "fr");
    ASSERT_TRUE(f.saved());
    EXPECT_EQ(f.saved()->lang, "fr");

    // The language already in use: nothing happens, nothing is written.
    std::filesystem::remove(f.prefs_file());
    // The file was removed first: rewriting the same content would otherwise look the same as
    // writing nothing.
    EXPECT_EQ(choose_language(f.app, list, "fr"), LanguageOutcome::Kept);
    EXPECT_FALSE(std::filesystem::exists(f.prefs_file()));

    EXPECT_EQ(choose_language(f.app, list, "nl"), LanguageOutcome::Changed);
    EXPECT_EQ(current_language_code(), "nl");
    // Dutch is the default and is kept as an empty field, in memory and in the file, not as "nl".
    EXPECT_FALSE(f.app.prefs.lang);
    ASSERT_TRUE(f.saved());
    EXPECT_FALSE(f.saved()->lang);
}

TEST(SettingsPanel, TheLanguageComboSwitchesAndStores) {
    SettingsFixture f;
    const std::vector<LanguageChoice>& list = init_language_list();
    ASSERT_GE(list.size(), 2u);
    ASSERT_TRUE(f.ui.click("instellingen_taal", f.draw));
    // The first click opens the combo. Its entries are drawn in a later frame, and only then can
    // the next click find one by name.
    f.ui.frame(f.draw);
    ASSERT_TRUE(f.ui.click(list[1].name, f.draw));
    // The test relies on the list's order, Dutch first and French second.
    EXPECT_EQ(current_language_code(), "fr");
    ASSERT_TRUE(f.saved());
    EXPECT_EQ(f.saved()->lang, "fr");

    ASSERT_TRUE(f.ui.click("instellingen_taal", f.draw));
    f.ui.frame(f.draw);
    ASSERT_TRUE(f.ui.click(list[0].name, f.draw));
    EXPECT_EQ(current_language_code(), "nl");
    EXPECT_FALSE(f.app.prefs.lang);
}

TEST(SettingsPanel, ALanguageThatCannotBeLoadedChangesNothingAndSaysSo) {
    SettingsFixture f;
    const std::filesystem::path folder = f.user.path() / kUserFolderName / kDataSubfolderName / "talen";
    std::filesystem::create_directories(folder);
    // The text stops after the colon, so the file is found by its code but is not valid JSON.
    ASSERT_TRUE(platform::write_file_atomic(folder / "zz.json", "{\"taal.naam\": "));
    // Start from French, not the default, so that a fallback to Dutch after the failed load would
    // be noticed.
    ASSERT_TRUE(set_language("fr"));
    f.app.prefs.lang = "fr";

    EXPECT_EQ(choose_language(f.app, init_language_list(), "zz"), LanguageOutcome::Failed);
    EXPECT_EQ(current_language_code(), "fr");
    EXPECT_EQ(f.app.prefs.lang, "fr");
    // The field was set directly above, without a save, so a file here could only come from the
    // failed choice.
    EXPECT_FALSE(std::filesystem::exists(f.prefs_file()));
    EXPECT_NE(f.app.status.find("zz"), std::string::npos) << f.app.status;
}

TEST(SettingsPanel, TheUserKindDecidesTheInstallerSection) {
    SettingsFixture f;
    EXPECT_FALSE(f.shown("Mijn gegevens als installateur..."));
    ASSERT_TRUE(f.ui.click("Installateur", f.draw));
    EXPECT_EQ(f.app.prefs.user, UserKind::Installateur);
    ASSERT_TRUE(f.saved());
    EXPECT_EQ(f.saved()->user, UserKind::Installateur);

    // The wizard's page is still to come; without stored details there is
    // nothing to copy into the project.
    ASSERT_TRUE(f.shown("Mijn gegevens als installateur..."));
    // find looks at the frame that shown has just drawn, so no new frame is needed between these
    // checks.
    EXPECT_FALSE(f.ui.find("Mijn gegevens als installateur...")->enabled);
    EXPECT_EQ(f.ui.find("Mijn gegevens in dit project zetten"), nullptr);

    Installer installer;
    installer.company = "Elektro Delvaux";
    f.app.installer = installer;
    // The button appears as soon as details are stored, without another change of the user kind.
    ASSERT_TRUE(f.ui.click("Mijn gegevens in dit project zetten", f.draw));
    // The project receives one line of text made from the details, not the installer record
    // itself.
    EXPECT_EQ(f.app.project.info.installer, installer_name_line(installer));

    ASSERT_TRUE(f.ui.click("Eigenaar", f.draw));
    EXPECT_EQ(f.app.prefs.user, UserKind::Particulier);
    // The user kind alone decides: the section goes away although the app still holds the
    // installer's details.
    EXPECT_FALSE(f.shown("Mijn gegevens als installateur..."));
}

TEST(SettingsPanel, TheCloudSwitchSignedOutSendsNothingAndOffersAGreyedSignIn) {
    SettingsFixture f;
    EXPECT_TRUE(f.shown("Staat uit: je projecten blijven enkel als bestand op deze pc."));
    ASSERT_TRUE(f.ui.click("Projecten ook in mijn account bewaren", f.draw));
    EXPECT_TRUE(f.app.prefs.cloud_projects);
    // The switch is stored even when signed out, but it must not start a request for the project
    // list.
    EXPECT_FALSE(f.app.account.project_list_pending);
    ASSERT_TRUE(f.saved());
    EXPECT_TRUE(f.saved()->cloud_projects);
    ASSERT_TRUE(f.shown("Meld je aan om je projecten ook in je account te bewaren."));
    ASSERT_NE(f.ui.find("Aanmelden"), nullptr);
    EXPECT_FALSE(f.ui.find("Aanmelden")->enabled);
}

TEST(SettingsPanel, OneProjectListRequestWhileOneIsPending) {
    App app;
    // No panel or folder is needed here, because the request only depends on the account's state.
    // It needs a service, a signed-in user and no request already under way, and the test meets
    // these one at a time.
    EXPECT_FALSE(request_project_list(app)) << "no account service";
    app.account.available = true;
    EXPECT_FALSE(request_project_list(app)) << "signed out";
    app.account.signed_in = true;
    app.account.project_list_known = true;
    EXPECT_TRUE(request_project_list(app));
    // A new request discards the earlier answer. The list is then unknown and pending, which reads
    // as Checking.
    EXPECT_FALSE(app.account.project_list_known);
    EXPECT_EQ(cloud_note(true, app.account), CloudNote::Checking);
    EXPECT_FALSE(request_project_list(app));
    app.account.project_list_pending = false;
    // The request has ended but the list is still unknown, so the note changes from Checking to
    // Unreachable.
    EXPECT_EQ(cloud_note(true, app.account), CloudNote::Unreachable);
    EXPECT_EQ(cloud_note(false, app.account), CloudNote::Off);
}

TEST(SettingsPanel, PreferencesAreSavedOnlyInTheFrameThatChangesThem) {
    SettingsFixture f;
    f.ui.frames(3, f.draw);
    // Three frames without input leave no file, so drawing the panel does not save by itself.
    EXPECT_FALSE(std::filesystem::exists(f.prefs_file()));
    ASSERT_TRUE(f.ui.click("Expertmodus", f.draw));
    ASSERT_TRUE(f.saved());
    EXPECT_TRUE(f.saved()->expert);
    // Removing the file after the save makes a repeated write in later frames visible.
    std::filesystem::remove(f.prefs_file());
    f.ui.frames(3, f.draw);
    EXPECT_FALSE(std::filesystem::exists(f.prefs_file()));
}

// The plan's options belong to the project: the frame's own comparison
// makes their one undo step, and the preferences file is left alone.
TEST(SettingsPanel, ThePlanOptionsAreTheProjectsAndNotThePreferences) {
    SettingsFixture f;
    double time = 10.0;
    const test::DrawFn frame = [&] {
        // The snapshot has to be taken before the panel can change the project, and the comparison
        // has to follow it; otherwise the change would be in both states and leave no undo step.
        begin_frame_snapshot(f.app);
        settings_panel(f.app);
        end_frame_snapshot(f.app, FrameInput{time, true});
        time += 1.0 / 60.0;
    };
    ASSERT_TRUE(f.ui.click("Kleurcode per kring", frame));
    EXPECT_TRUE(f.app.project.plan.colored);
    EXPECT_FALSE(f.app.project.plan.show_wires);
    EXPECT_TRUE(f.app.changed);
    // A click takes several frames, yet only the one that changes the option may add a step.
    ASSERT_EQ(f.app.undo.undo_snapshots.size(), 1u);
    // The step holds the project as it was before the click, so undoing it turns the colours off
    // again.
    EXPECT_FALSE(f.app.undo.undo_snapshots.back().plan.colored);
    EXPECT_FALSE(std::filesystem::exists(f.prefs_file()));
}

}  // namespace
}  // namespace vd
