/*
 * Checks the housekeeping done around each frame: frame_start_steps brings the project and the
 * views up to date, and take_grid_and_ortho carries a switch flipped in the active view to the
 * preferences and the other views. Both run again and again on the same App, so several tests make
 * a second call to show that finished work is not repeated.
 */
#include "app/frame_steps.h"

#include <gtest/gtest.h>

#include "model/examples.h"

namespace vd {
namespace {

TEST(FrameSteps, OldSymbolSizesAreMadeAbsoluteOnce) {
    App app;
    app.project = household_example();
    app.project.plan.abs_sizes = false;
    app.project.plan.sym_size = 2.0f;
    // Points into the project itself, so it shows the new size after the step without another
    // search.
    Point* placed = nullptr;
    for (Rcd& g : app.project.rcds)
        for (Kring& k : g.kringen)
            for (Point& p : k.points)
                if (p.place && !placed) placed = &p;
    ASSERT_NE(placed, nullptr);
    const float before = placed->place->size;
    frame_start_steps(app);
    EXPECT_FLOAT_EQ(placed->place->size, before * 2.0f);
    EXPECT_TRUE(app.project.plan.abs_sizes);
    // abs_sizes is set by now. Without that flag the sizes would be multiplied by sym_size again
    // each frame, here to four times the original.
    frame_start_steps(app);
    EXPECT_FLOAT_EQ(placed->place->size, before * 2.0f);
}

TEST(FrameSteps, FirstFrameGivesEveryViewTheGridAndOrthoPreferences) {
    App app;
    app.prefs.grid = false;
    app.prefs.ortho = true;
    app.frame_count = 1;
    frame_start_steps(app);
    for (const CanvasView& v : app.canvas_views) {
        EXPECT_FALSE(v.grid);
        EXPECT_TRUE(v.ortho);
    }
    // Later frames leave the views alone.
    app.frame_count = 2;
    app.canvas_views[0].grid = true;
    frame_start_steps(app);
    EXPECT_TRUE(app.canvas_views[0].grid);
}

TEST(FrameSteps, IdsFilesAndExampleMarks) {
    App app;
    app.project = household_example();
    // An empty id is filled in at the start of a frame. That alone must not count as a change to
    // the example.
    app.project.project_id.clear();
    app.from_example = true;
    frame_start_steps(app);
    EXPECT_EQ(app.project.project_id.size(), 36u);
    EXPECT_TRUE(app.from_example);
    EXPECT_TRUE(app.project.example) << "still the unchanged example";

    app.project.info.name += " (eigen)";
    app.file_path = "/tmp/eigen.velduran";
    frame_start_steps(app);
    EXPECT_FALSE(app.project.example);
    EXPECT_FALSE(app.from_example);
}

TEST(FrameSteps, TheActiveViewsSwitchesGoToThePreferencesAndEveryView) {
    App app;
    app.prefs.grid = true;
    app.prefs.ortho = true;
    for (CanvasView& v : app.canvas_views) v.grid = v.ortho = true;
    // False means the active view already agrees with the preferences.
    EXPECT_FALSE(take_grid_and_ortho(app));

    app.centre_tab = CentreTab::FuseList;  // acts on the single-line view
    app.canvas_views[static_cast<std::size_t>(CanvasSlot::SingleLine)].grid = false;
    EXPECT_TRUE(take_grid_and_ortho(app));
    EXPECT_FALSE(app.prefs.grid);
    EXPECT_TRUE(app.prefs.ortho);
    for (const CanvasView& v : app.canvas_views) EXPECT_FALSE(v.grid);

    // A view that is not the active one does not count.
    app.canvas_views[static_cast<std::size_t>(CanvasSlot::Plan)].ortho = false;
    EXPECT_FALSE(take_grid_and_ortho(app));
}

}  // namespace
}  // namespace vd
