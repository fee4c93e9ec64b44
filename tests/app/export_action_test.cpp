/*
 * Runs exports of the fuse list and of the sheet on screen through a scripted file dialog, then
 * checks the file, app.status and the dialog's record. Answers are queued in dialog.answers before
 * the call that uses them, and dialog.shown keeps what was asked, so a test can tell a cancelled
 * dialog from one that was not opened. The last test skips the dialog and asks
 * current_export_sheet directly which tabs have a drawing.
 */
#include "app/export_action.h"

#include <gtest/gtest.h>

#include "model/examples.h"
#include "platform/file_io.h"
#include "temp_folder.h"

namespace vd {
namespace {

App example_app() {
    App app;
    app.project = household_example();
    return app;
}

TEST(ExportAction, FuseListGoesToTheChosenCsvFile) {
    testing::TempFolder folder;
    App app = example_app();
    ScriptedFileDialog dialog;
    // Differs from the proposed zekeringlijst.csv, so finding it in the status proves that the
    // chosen name is reported.
    const std::string path = (folder.path() / "lijst.csv").string();
    dialog.answers.push_back(path);
    export_action(app, dialog, ExportKind::Csv);
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0].file_name, "zekeringlijst.csv");
    const std::optional<std::string> text = platform::read_file(path);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rfind("VOORBEELD", 0), 0u) << "the unchanged example is marked";
    EXPECT_NE(app.status.find("lijst.csv"), std::string::npos);
}

TEST(ExportAction, ACancelledDialogWritesNothingAndSaysNothing) {
    App app = example_app();
    app.status = "vorige";
    ScriptedFileDialog dialog;
    dialog.answers.push_back(std::nullopt);
    export_action(app, dialog, ExportKind::Csv);
    dialog.answers.push_back(std::nullopt);
    // The second round exports a drawing from another tab; cancelling must leave the status alone
    // there too.
    app.centre_tab = CentreTab::FuseList;
    export_action(app, dialog, ExportKind::Svg);
    EXPECT_EQ(app.status, "vorige");
}

TEST(ExportAction, SvgOfTheSheetOnScreenOrARefusalWithoutOne) {
    testing::TempFolder folder;
    App app = example_app();
    ScriptedFileDialog dialog;
    // The customer tab has no sheet: refused before any dialog shows.
    app.centre_tab = CentreTab::Customer;
    export_action(app, dialog, ExportKind::Svg);
    EXPECT_TRUE(dialog.shown.empty());
    EXPECT_EQ(app.status, "Kies eerst een blad met een tekening.");

    // A diagram page beyond the last is clamped to the last.
    app.centre_tab = CentreTab::SingleLine;
    app.diagram_sheet[0] = 99;
    ASSERT_TRUE(current_export_sheet(app));
    const std::string path = (folder.path() / "blad.svg").string();
    dialog.answers.push_back(path);
    export_action(app, dialog, ExportKind::Svg);
    // One request in total: the refusal above added none.
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0].file_name, "blad.svg");
    const std::optional<std::string> svg = platform::read_file(path);
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->rfind("<svg", 0), 0u);
}

TEST(ExportAction, EveryTabButTheCustomerOneHasASheetForTheExample) {
    App app = example_app();
    // A household project cannot show the risk and evacuation tabs (see corrected_tab), so the
    // flag goes off before every tab is tried.
    app.project.info.household = false;
    for (unsigned t = 0; t <= 8; ++t) {
        app.centre_tab = static_cast<CentreTab>(t);
        EXPECT_EQ(current_export_sheet(app).has_value(), t != 6) << t;
    }
    // A plan without floors has no sheet rather than a sheet past the end.
    app.project.plan.floors.clear();
    app.centre_tab = CentreTab::Plan;
    EXPECT_FALSE(current_export_sheet(app));
}

}  // namespace
}  // namespace vd
