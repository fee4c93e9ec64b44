/*
 * Checks the commands that replace the open project with a new one or an example, and the window
 * title. The tests start from an App with work of its own, run a command and look at everything
 * that must be replaced with the project: file path, changed mark, selection, tab, status and
 * canvas views. The old project has to remain reachable through exactly one undo step.
 */
#include "app/examples_flow.h"

#include <gtest/gtest.h>

#include "app/undo.h"
#include "model/defaults.h"
#include "model/examples.h"

namespace vd {
namespace {

// Fills the fields that a start command must reset with values other than their defaults, so that
// a field left alone shows up in the checks.
App with_own_project() {
    App app;
    app.project = new_project();
    app.project.info.name = "Eigen";
    app.file_path = "/tmp/eigen.velduran";
    app.changed = true;
    app.selection = Selection{SelectionKind::Kring, 4};
    return app;
}

TEST(ExamplesFlow, FreshProjectsAreUnchangedAndWithoutFile) {
    struct Case {
        void (*start)(App&);
        CentreTab tab;
        bool from_example;
        const char* status;
    };
    const Case cases[] = {
        {[](App& a) { start_project(a, false); }, CentreTab::Customer, false,
         "Nieuw project: vul eerst klant en gebouw in"},
        {[](App& a) { start_project(a, true); }, CentreTab::Plan, true, "Voorbeeldwoning geladen"},
        {[](App& a) { load_example_business(a); }, CentreTab::Plan, true,
         "Voorbeeldcafé geladen (niet-huishoudelijk)"},
    };
    for (const Case& c : cases) {
        App app = with_own_project();
        // The command runs between the begin and end of a frame, as in the program. The end sees a
        // different project, but must neither mark it as changed nor add a second undo step.
        begin_frame_snapshot(app);
        c.start(app);
        end_frame_snapshot(app, FrameInput{3.0, true});
        EXPECT_FALSE(app.changed) << c.status;
        EXPECT_FALSE(app.file_path);
        EXPECT_EQ(app.selection, Selection{});
        EXPECT_EQ(app.centre_tab, c.tab);
        EXPECT_EQ(app.from_example, c.from_example);
        EXPECT_EQ(app.status, c.status);
        EXPECT_EQ(is_unchanged_example(app.project), c.from_example);
        // One step back reaches the project from before the command.
        ASSERT_EQ(app.undo.undo_snapshots.size(), 1u);
        undo(app);
        EXPECT_EQ(app.project.info.name, "Eigen");
    }
}

TEST(ExamplesFlow, TheShopStandingInForTheCafeOpensAsTheCafeWould) {
    App app = with_own_project();
    // Without a café project to hand, cafe_example_from gives the shop. The status still speaks of
    // the café, so only the project name shows which of the two was opened.
    load_example_business(app, cafe_example_from(std::nullopt));
    EXPECT_EQ(app.status, "Voorbeeldcafé geladen (niet-huishoudelijk)");
    EXPECT_EQ(app.project.info.name, "Voorbeeldwinkel");
    EXPECT_FALSE(app.project.info.household);
    EXPECT_TRUE(app.from_example);
    EXPECT_TRUE(is_unchanged_example(app.project));
    // No frame snapshot surrounds this call, so the one undo step comes from the load itself.
    EXPECT_EQ(app.undo.undo_snapshots.size(), 1u);
}

TEST(ExamplesFlow, NewProjectTakesTheInstallerDetails) {
    App app = with_own_project();
    app.installer = Installer{"Vonk BV", "Jan", "Straat 1", "3000 Leuven", "016", "a@b.be", "BE0", ""};
    start_project(app, false);
    // The installer field of a project is text, so the test looks for the company name in it and
    // leaves the layout of the other details open.
    EXPECT_NE(app.project.info.installer.find("Vonk BV"), std::string::npos) << app.project.info.installer;
}

TEST(ExamplesFlow, EveryCanvasTakesThePreferredGridAndOrthoAndFits) {
    void (*const starts[])(App&) = {[](App& a) { start_project(a, false); },
                                    [](App& a) { start_project(a, true); },
                                    [](App& a) { load_example_business(a); }};
    for (const bool preferred : {true, false}) {
        for (auto* start : starts) {
            App app = with_own_project();
            app.prefs.grid = preferred;
            app.prefs.ortho = preferred;
            for (CanvasView& view : app.canvas_views) {
                // Each view starts with the opposite of the preference and without a fit request,
                // so a view that the command skips cannot pass by chance, for either value of the
                // preference.
                view.grid = !preferred;
                view.ortho = !preferred;
                view.fit_requested = false;
            }
            start(app);
            for (std::size_t i = 0; i < app.canvas_views.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(app.canvas_views[i].grid, preferred);
                EXPECT_EQ(app.canvas_views[i].ortho, preferred);
                EXPECT_TRUE(app.canvas_views[i].fit_requested);
            }
        }
    }
}

TEST(ExamplesFlow, RequestedExamples) {
    App app = with_own_project();
    app.status = "eerder";
    // An unknown name is refused before anything is touched: the project and the status text stay
    // as they were.
    EXPECT_FALSE(open_requested_example(app, "villa"));
    EXPECT_EQ(app.project.info.name, "Eigen");
    EXPECT_EQ(app.status, "eerder");
    EXPECT_TRUE(open_requested_example(app, "woning"));
    EXPECT_TRUE(app.from_example);
    EXPECT_EQ(app.project.info.name, "Familie Vormelin");
    // This text differs from the one start_project gives for the same house, because the request
    // came from the web version; the café below keeps its usual text.
    EXPECT_EQ(app.status, "Voorbeeldwoning geopend vanuit de webversie.");
    EXPECT_TRUE(open_requested_example(app, "zaak"));
    EXPECT_TRUE(app.from_example);
    EXPECT_FALSE(app.project.info.household);
    EXPECT_EQ(app.status, "Voorbeeldcafé geladen (niet-huishoudelijk)");
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

TEST(WindowTitle, ChangedMarkAndName) {
    App app;
    app.project.info.name = "Klant";
    // Without a file the title shows the project name. Once there is a path, its file name takes
    // that place, without the folder, and a star in front marks unsaved changes.
    EXPECT_EQ(window_title(app), "Klant - Velduran");
    app.changed = true;
    app.file_path = "/tmp/huis.velduran";
    EXPECT_EQ(window_title(app), "* huis.velduran - Velduran");
}

}  // namespace
}  // namespace vd
