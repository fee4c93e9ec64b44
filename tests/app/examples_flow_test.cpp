#include "app/examples_flow.h"

#include <gtest/gtest.h>

#include "app/undo.h"
#include "model/defaults.h"
#include "model/examples.h"

namespace vd {
namespace {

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

TEST(ExamplesFlow, NewProjectTakesTheInstallerDetails) {
    App app = with_own_project();
    app.installer = Installer{"Vonk BV", "Jan", "Straat 1", "3000 Leuven", "016", "a@b.be", "BE0", ""};
    start_project(app, false);
    EXPECT_NE(app.project.info.installer.find("Vonk BV"), std::string::npos) << app.project.info.installer;
}

TEST(ExamplesFlow, RequestedExamples) {
    App app = with_own_project();
    EXPECT_FALSE(open_requested_example(app, "villa"));
    EXPECT_EQ(app.project.info.name, "Eigen");
    EXPECT_TRUE(open_requested_example(app, "zaak"));
    EXPECT_TRUE(app.from_example);
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

TEST(WindowTitle, ChangedMarkAndName) {
    App app;
    app.project.info.name = "Klant";
    EXPECT_EQ(window_title(app), "Klant - Velduran");
    app.changed = true;
    app.file_path = "/tmp/huis.velduran";
    EXPECT_EQ(window_title(app), "* huis.velduran - Velduran");
}

}  // namespace
}  // namespace vd
