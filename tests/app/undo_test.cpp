#include "app/undo.h"

#include <gtest/gtest.h>

#include "model/defaults.h"

namespace vd {
namespace {

// A project told apart from others by its customer name.
void rename(App& app, const std::string& name) { app.project.info.name = name; }

// One frame in which a widget edits the project directly.
void frame_with_edit(App& app, double time, const std::string& name, bool input = true) {
    begin_frame_snapshot(app);
    rename(app, name);
    end_frame_snapshot(app, FrameInput{time, input});
}

App fresh() {
    App app;
    app.project = new_project();
    app.project.info.name.clear();
    return app;
}

TEST(Undo, PushKeepsTwoHundredAndDropsTheOldest) {
    App app = fresh();
    for (int i = 0; i < 201; ++i) {
        push_undo_at(app, 1000 + i);
        rename(app, "stap " + std::to_string(i));
    }
    ASSERT_EQ(app.undo.undo_snapshots.size(), kUndoLimit);
    // The state before the first edit (empty name) is gone; the oldest kept
    // one is the state after the first edit.
    EXPECT_EQ(app.undo.undo_snapshots.front().info.name, "stap 0");
    EXPECT_EQ(app.local_change_time, 1200);
    EXPECT_FALSE(app.changed);
}

TEST(Undo, UndoAndRedoWalkTheSnapshots) {
    App app = fresh();
    push_undo_at(app, 1);
    rename(app, "a");
    undo(app);
    EXPECT_EQ(app.project.info.name, "");
    EXPECT_EQ(app.status, "Ongedaan gemaakt");
    ASSERT_EQ(app.undo.redo_snapshots.size(), 1u);
    redo(app);
    EXPECT_EQ(app.project.info.name, "a");
    EXPECT_EQ(app.status, "Opnieuw uitgevoerd");
    EXPECT_TRUE(app.undo.redo_snapshots.empty());
    EXPECT_EQ(app.undo.undo_snapshots.size(), 1u);
}

TEST(Undo, EmptyListsLeaveTheStatusOrSayNothingToRedo) {
    App app = fresh();
    app.status = "x";
    undo(app);
    EXPECT_EQ(app.status, "x");
    redo(app);
    EXPECT_EQ(app.status, "Niets om opnieuw uit te voeren");
}

TEST(Undo, NewEditAfterUndoEndsRedo) {
    App app = fresh();
    push_undo_at(app, 1);
    rename(app, "a");
    undo(app);
    push_undo_at(app, 2);
    EXPECT_TRUE(app.undo.redo_snapshots.empty());

    // The same through the frame comparison, only with user input.
    push_undo_at(app, 3);
    rename(app, "b");
    undo(app);
    frame_with_edit(app, 50.0, "c", /*input=*/false);
    EXPECT_EQ(app.undo.redo_snapshots.size(), 1u);
    frame_with_edit(app, 60.0, "d", /*input=*/true);
    EXPECT_TRUE(app.undo.redo_snapshots.empty());
}

TEST(Undo, QuickEditsFormOneStep) {
    struct Case {
        std::vector<double> times;
        std::size_t steps;
    };
    const Case cases[] = {
        {{10.0, 10.4, 10.9, 11.5, 12.2}, 1},  // pauses under a second
        {{10.0, 10.5, 12.0, 12.3, 12.9}, 2},  // one pause over a second
        {{10.0, 11.0}, 1},                    // exactly one second still groups
        {{10.0, 11.01}, 2},
    };
    for (const Case& c : cases) {
        App app = fresh();
        std::string typed;
        for (double t : c.times) {
            typed += 'x';
            frame_with_edit(app, t, typed);
        }
        EXPECT_EQ(app.undo.undo_snapshots.size(), c.steps) << c.times.size();
        EXPECT_TRUE(app.changed);
        // The snapshot of the first step is the project before the first key.
        EXPECT_EQ(app.undo.undo_snapshots.front().info.name, "");
    }
}

TEST(Undo, FirstDirectEditAfterUndoTakesItsOwnSnapshot) {
    App app = fresh();
    frame_with_edit(app, 10.0, "a");
    undo(app);
    frame_with_edit(app, 10.2, "b");
    EXPECT_EQ(app.undo.undo_snapshots.size(), 1u);
    EXPECT_EQ(app.undo.undo_snapshots.back().info.name, "");
}

TEST(Undo, AccountIdsAloneAreNoChange) {
    App app = fresh();
    begin_frame_snapshot(app);
    app.project.project_id = "abc";
    app.project.source_project_id = "def";
    end_frame_snapshot(app, FrameInput{5.0, true});
    EXPECT_FALSE(app.changed);
    EXPECT_TRUE(app.undo.undo_snapshots.empty());
    EXPECT_EQ(app.project.project_id, "abc");
    EXPECT_EQ(app.project.source_project_id, "def");

    begin_frame_snapshot(app);
    app.project.project_id = "x";
    rename(app, "echt");
    end_frame_snapshot(app, FrameInput{6.0, true});
    EXPECT_TRUE(app.changed);
}

TEST(Undo, ExplicitSnapshotInTheFrameMeansNoImplicitOne) {
    App app = fresh();
    begin_frame_snapshot(app);
    push_undo_at(app, 1);
    rename(app, "a");
    end_frame_snapshot(app, FrameInput{5.0, true});
    EXPECT_TRUE(app.changed);
    EXPECT_EQ(app.undo.undo_snapshots.size(), 1u);
}

TEST(Undo, ListrikViewUndoesItsOwnListOnly) {
    App app = fresh();
    push_undo_at(app, 1);
    rename(app, "a");
    app.centre_tab = CentreTab::Listrik;
    undo(app);  // empty Listrik list: nothing, although project snapshots exist
    EXPECT_EQ(app.project.info.name, "a");
    EXPECT_TRUE(can_undo(app));
    app.listrik_undo.emplace_back();
    undo(app);
    EXPECT_TRUE(app.listrik_undo.empty());
    EXPECT_EQ(app.project.info.name, "a");
    // Redo still works on the project from the Listrik view.
    app.centre_tab = CentreTab::Plan;
    undo(app);
    app.centre_tab = CentreTab::Listrik;
    redo(app);
    EXPECT_EQ(app.project.info.name, "a");
}

TEST(Undo, StepsClearPlanSelectionsButKeepTheTreeSelection) {
    App app = fresh();
    push_undo_at(app, 1);
    app.selection = Selection{SelectionKind::Kring, 7};
    app.plan_selection = 3;
    app.plan_multi_selection.push_back(PlanRef{4});
    app.selected_evac_item = 5;
    undo(app);
    EXPECT_EQ(app.selection, (Selection{SelectionKind::Kring, 7}));
    EXPECT_FALSE(app.plan_selection);
    EXPECT_TRUE(app.plan_multi_selection.empty());
    EXPECT_FALSE(app.selected_evac_item);
}

}  // namespace
}  // namespace vd
