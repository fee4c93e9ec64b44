/*
 * Checks the scripts that drive the program frame by frame. parse_script turns text into steps
 * that remember their line, and run_script_frame runs them from run.next until a step makes it
 * wait for a later frame. The steps act on the same App state as the user's commands, so the frame
 * helper wraps them in the snapshot calls that notice edits and make them undoable. Failed
 * expectations and picks gather in run.failures, while faults in the text itself come back as the
 * parser's error.
 */
#include "app/window_script.h"

#include <gtest/gtest.h>

#include "app/undo.h"
#include "model/lookup.h"
#include "platform/file_io.h"
#include "temp_folder.h"

namespace vd {
namespace {

TEST(WindowScript, StepsAreReadOneALine) {
    const ParsedScript parsed = parse_script(
        "# start to exit\n"
        "example woning\n"
        "\n"
        "  tab 3  \r\n"
        "edit-name Jan  Peeters\n"
        "frames 2\n"
        "undo\n"
        "save /tmp/uit.velduran\n"
        "expect-changed no\n"
        "exit");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.steps.size(), 8u);
    EXPECT_EQ(parsed.steps[0], (ScriptStep{ScriptStepKind::Example, "woning", 0, 2, "", {}}));
    EXPECT_EQ(parsed.steps[1], (ScriptStep{ScriptStepKind::Tab, "", 3, 4, "", {}}));
    // Only the ends of a value are trimmed; the two spaces inside the name stay.
    EXPECT_EQ(parsed.steps[2].text, "Jan  Peeters");
    EXPECT_EQ(parsed.steps[3], (ScriptStep{ScriptStepKind::Frames, "", 2, 6, "", {}}));
    EXPECT_EQ(parsed.steps[5].text, "/tmp/uit.velduran");
    // For expect-changed the count holds the answer, with 0 for no.
    EXPECT_EQ(parsed.steps[6].count, 0u);
    EXPECT_EQ(parsed.steps[7].kind, ScriptStepKind::Exit);
}

TEST(WindowScript, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"exit\nspring 3", "script line 2: unknown step \"spring\""},
        {"tab", "script line 1: \"tab\" needs a value"},
        {"tab 10", "script line 1: a tab is 0 to 9"},
        {"frames -1", "script line 1: a whole number is needed"},
        {"undo 2", "script line 1: \"undo\" takes no value"},
        {"expect-changed misschien", "script line 1: yes or no is needed"},
        {"wait-tab 12", "script line 1: a tab is 0 to 9"},
        {"items", "script line 1: \"items\" needs a value"},
        {"select 7:1", "script line 1: a selection is written K:ID, K 0 to 6"},
        {"select 3", "script line 1: a selection is written K:ID, K 0 to 6"},
        {"pick rcd_ma", "script line 1: \"pick\" needs a row and a value"},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_script(c.text).error, c.error) << c.text;
}

// One frame as the program runs it, reduced to what the script touches.
void frame(ScriptRun& run, App& app, double time) {
    ++app.frame_count;
    // Must come before the script runs: edit-name changes the project without a snapshot of its
    // own, and only the comparison with this state marks the change and makes it undoable.
    begin_frame_snapshot(app);
    // Requests last one frame, so a close_window still set after the last call was made in that
    // very frame.
    app.menu_requests = MenuRequests{};
    run_script_frame(run, app);
    end_frame_snapshot(app, FrameInput{time, false});
}

TEST(WindowScript, StartToExitThroughTheProgramsOwnCommands) {
    testing::TempFolder folder;
    const std::string saved = (folder.path() / "woning.velduran").string();
    ScriptRun run;
    // Each "frames 1" ends its frame and lets one more pass. The steps therefore run in frames 1,
    // 3, 5, 7 and 9, and expect-changed comes a frame later than the edit whose end-of-frame
    // comparison it relies on.
    run.steps = parse_script("example woning\nframes 1\ntab 3\nedit-name Test\nframes 1\nexpect-changed yes\n"
                             "undo\nframes 1\nsave " + saved + "\nframes 1\nexpect-changed no\nexit")
                    .steps;
    App app;
    double time = 0.0;
    // Steps of two seconds keep edits apart, since edits at most one second apart are grouped into
    // one undo step.
    frame(run, app, time += 2.0);
    EXPECT_TRUE(app.from_example);
    const std::string example_name = app.project.info.name;
    EXPECT_NE(example_name, "");
    frame(run, app, time += 2.0);  // the wait
    frame(run, app, time += 2.0);
    EXPECT_EQ(app.centre_tab, CentreTab::FuseList);
    EXPECT_EQ(app.project.info.name, "Test");
    EXPECT_TRUE(app.changed);  // caught by the end-of-frame comparison
    frame(run, app, time += 2.0);
    frame(run, app, time += 2.0);
    EXPECT_EQ(app.project.info.name, example_name);
    // Frames 6 to 9: a wait, the save, a wait, then the last expectation and the exit. One frame
    // more would clear the close request checked below.
    for (int i = 0; i < 4; ++i) frame(run, app, time += 2.0);
    EXPECT_EQ(run.next, run.steps.size());
    EXPECT_TRUE(run.failures.empty()) << run.failures.front();
    EXPECT_TRUE(app.menu_requests.close_window);
    EXPECT_EQ(app.file_path, std::filesystem::path(saved));
    EXPECT_TRUE(platform::read_file(saved));
}

TEST(WindowScript, SelectAndPickReadTheirElementRowAndValue) {
    const ParsedScript parsed = parse_script("select 3:12\npick name  Bord keuken \nselect 1:0");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.steps.size(), 3u);
    // The number before the colon is the SelectionKind, the one after it the element's id.
    EXPECT_EQ(parsed.steps[0].selection, (Selection{SelectionKind::Rcd, 12}));
    EXPECT_EQ(parsed.steps[1].text, "name");
    // The first word is the row and the rest, trimmed, is the value, so a value may contain
    // spaces.
    EXPECT_EQ(parsed.steps[1].value, "Bord keuken");
    EXPECT_EQ(parsed.steps[2].selection, (Selection{SelectionKind::Supply, 0}));
}

// A pick goes through the editor's own pick and becomes an undo step of
// the frame, as a pick in the panel does; a value the editor does not
// offer fails the run and changes nothing.
TEST(WindowScript, APickIsTheEditorsPick) {
    ScriptRun run;
    run.steps = parse_script("example woning\nframes 1\nselect 3:12\npick rcd_ma 300\nframes 1\n"
                             "pick rcd_ma 17\nundo\nframes 1\nselect 3:999\npick rcd_ma 300")
                    .steps;
    App app;
    double time = 0.0;
    frame(run, app, time += 2.0);
    frame(run, app, time += 2.0);
    frame(run, app, time += 2.0);
    EXPECT_EQ(app.selection, (Selection{SelectionKind::Rcd, 12}));
    ASSERT_NE(find_rcd(app.project.rcds, 12), nullptr);
    EXPECT_EQ(find_rcd(app.project.rcds, 12)->ma, 300u);
    EXPECT_TRUE(app.changed);
    // Frame 5 tries 17 and then undoes. The refused pick left no undo step, so the undo takes back
    // the 300. Frame 7 picks on an RCD that does not exist.
    for (int i = 0; i < 4; ++i) frame(run, app, time += 2.0);
    EXPECT_EQ(run.next, run.steps.size());
    EXPECT_EQ(find_rcd(app.project.rcds, 12)->ma, 30u);  // undone
    // A failure does not stop the run. Selecting the missing id 999 is no failure in itself; the
    // pick that follows reports it.
    ASSERT_EQ(run.failures.size(), 2u);
    EXPECT_EQ(run.failures[0], "script line 6: not offered: 17");
    EXPECT_EQ(run.failures[1], "script line 10: not offered: 300");
}

TEST(WindowScript, ExpectationsThatFailAreCollected) {
    ScriptRun run;
    run.steps = parse_script("expect-name Iemand\nexpect-changed yes").steps;
    App app;
    // Both steps run in this one frame against an empty App, so the second is still checked after
    // the first has failed.
    frame(run, app, 1.0);
    ASSERT_EQ(run.failures.size(), 2u);
    EXPECT_EQ(run.failures[0], "script line 1: expected \"Iemand\", found \"\"");
    EXPECT_EQ(run.failures[1], "script line 2: expected \"yes\", found \"no\"");
}

// A test clicking in the window waits for the tab its click opens; the
// steps after the wait run in the frame the tab shows.
TEST(WindowScript, AWaitForATabHoldsTheStepsAfterIt) {
    ScriptRun run;
    run.steps = parse_script("items /tmp/items.txt\nwait-tab 5\nedit-name Na de klik").steps;
    App app;
    for (int i = 0; i < 3; ++i) frame(run, app, 1.0 + i);
    EXPECT_EQ(run.items_path, "/tmp/items.txt");
    // The run stays at index 1, the wait itself, for as long as another tab is open.
    EXPECT_EQ(run.next, 1u);
    EXPECT_EQ(app.project.info.name, "");
    app.centre_tab = CentreTab::Compliance;
    frame(run, app, 5.0);
    EXPECT_EQ(run.next, run.steps.size());
    EXPECT_EQ(app.project.info.name, "Na de klik");
    EXPECT_TRUE(run.failures.empty());
}

}  // namespace
}  // namespace vd
