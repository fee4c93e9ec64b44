/*
 * Checks the commands that turn an example into the user's own project, bring the tips back and
 * switch automatic numbering. The tests call them directly on an App and read the fields they
 * change. An own project takes two steps: make_own_project changes the project, then a flag in
 * app.menu_requests lets carry_out_menu_requests ask for a file through a scripted dialog.
 */
#include "app/menu_commands.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>

#include "app/examples_flow.h"
#include "app/undo.h"

namespace vd {
namespace {

TEST(MakeOwnProject, TurnsTheExampleIntoANewUndoableProject) {
    App app;
    start_project(app, true);
    ASSERT_TRUE(can_make_own_project(app));
    const Project example = app.project;
    // The source is filled in first, so that the check below can see it being cleared.
    app.project.source_project_id = "bron";

    make_own_project(app);
    EXPECT_FALSE(can_make_own_project(app));
    EXPECT_FALSE(app.project.example);
    EXPECT_FALSE(app.project.source_project_id);
    EXPECT_TRUE(app.changed);
    EXPECT_NE(app.project.project_id, example.project_id);
    // The new id has the usual UUID shape: groups of 8, 4, 4, 4 and 12 lowercase hex digits.
    EXPECT_TRUE(std::regex_match(app.project.project_id,
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));

    undo(app);
    EXPECT_EQ(app.project.example, example.example);
    EXPECT_EQ(app.project.project_id, example.project_id);
}

TEST(MakeOwnProject, AbsentForANewProject) {
    App app;
    start_project(app, false);
    EXPECT_FALSE(can_make_own_project(app));
}

TEST(MakeOwnProject, StatusIsPrefixedOnlyWhenThereIsOne) {
    App app;
    note_own_project(app);
    EXPECT_EQ(app.status, "");
    app.status = "Opgeslagen.";
    note_own_project(app);
    EXPECT_EQ(app.status, "Eigen project.  Opgeslagen.");
}

TEST(ReshowTips, OnlyWhileTheTipsAreOff) {
    App app;
    app.prefs.tips = true;
    EXPECT_FALSE(can_reshow_tips(app));
    app.prefs.tips = false;
    ASSERT_TRUE(can_reshow_tips(app));
    reshow_tips(app);
    EXPECT_TRUE(app.prefs.tips);
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

TEST(MenuRequests, OwnProjectAsksForAFileAndNotesTheOutcome) {
    struct Case {
        std::optional<std::string> answer;
        bool saved;
    };
    // The process id keeps test runs that overlap from using the same file. Nullopt stands for a
    // cancelled dialog.
    for (const Case& c : {Case{"/tmp/velduran-menu-own-" + std::to_string(::getpid()), true},
                          Case{std::nullopt, false}}) {
        App app;
        start_project(app, true);
        make_own_project(app);
        ScriptedFileDialog dialog;
        dialog.answers.push_back(c.answer);
        app.menu_requests.own_project_save = true;
        carry_out_menu_requests(app, dialog);
        // The flag is cleared after a cancel too, so the dialog does not come back on the next
        // pass.
        EXPECT_FALSE(app.menu_requests.own_project_save);
        EXPECT_EQ(dialog.shown.size(), 1u);
        EXPECT_EQ(app.file_path.has_value(), c.saved);
        EXPECT_TRUE(app.status.starts_with("Eigen project.  ")) << app.status;
        EXPECT_FALSE(app.project.example) << "a cancelled dialog still leaves the user's own project";
        // Removes the path the app really used, which can differ from the answer because saving
        // may add an extension.
        if (app.file_path) std::filesystem::remove(*app.file_path);
    }
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

TEST(AutoNumbering, SwitchingOffTheFirstTimeOpensTheSortingWindowOnce) {
    App app;
    app.prefs.auto_kring = true;
    app.kring_for_new_points = 12;
    // The result tells whether the preference changed. Switching off also drops the circuit number
    // held for new points, here 12.
    EXPECT_TRUE(set_auto_numbering(app, false));
    EXPECT_FALSE(app.prefs.auto_kring);
    EXPECT_TRUE(app.prefs.sort_tip_shown);
    EXPECT_TRUE(app.show_sort_tip);
    EXPECT_FALSE(app.kring_for_new_points);
    EXPECT_FALSE(app.auto_new_kring);

    app.show_sort_tip = false;
    EXPECT_TRUE(set_auto_numbering(app, true));
    EXPECT_TRUE(app.auto_new_kring) << "the next point starts a new circuit";
    EXPECT_TRUE(set_auto_numbering(app, false));
    EXPECT_FALSE(app.show_sort_tip) << "only the first time";
    // The same value again changes no preference.
    EXPECT_FALSE(set_auto_numbering(app, false));
}

}  // namespace
}  // namespace vd
