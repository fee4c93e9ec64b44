/*
 * Follows a project through saving, opening and dropping files, with a scripted dialog in place of
 * the real one and a temporary folder as the disk. The state under test lives in App: file_path
 * decides whether a save has to ask for a name, dropped_files is a queue that one import call
 * empties, and the undo snapshots keep the project that each import replaced.
 */
#include "app/file_commands.h"

#include <gtest/gtest.h>

#include "app/project_io.h"
#include "model/defaults.h"
#include "platform/file_io.h"
#include "temp_folder.h"

namespace vd {
namespace {

TEST(FileCommands, SaveAsksForANameOnceThenSavesInPlace) {
    testing::TempFolder folder;
    App app;
    app.project = new_project();
    app.project.info.name = "Jan/Peeters";
    ScriptedFileDialog dialog;
    dialog.answers.push_back(std::nullopt);  // cancelled: nothing happens
    app.status = "x";
    save_project(app, dialog, false);
    EXPECT_EQ(app.status, "x");
    ASSERT_EQ(dialog.shown.size(), 1u);
    // The slash in the project name would split the path into folders, so the proposed name has an
    // underscore there.
    EXPECT_EQ(dialog.shown[0].file_name, "Jan_Peeters.velduran");
    EXPECT_EQ(dialog.shown[0].mode, FileDialogMode::Save);

    // Given without an extension; the save adds .velduran, and file_path holds the completed name.
    dialog.answers.push_back((folder.path() / "jan").string());
    save_project(app, dialog, false);
    EXPECT_EQ(app.file_path, folder.path() / "jan.velduran");
    save_project(app, dialog, false);  // has a file now: no dialog
    EXPECT_EQ(dialog.shown.size(), 2u);

    // Saving under a new name gives the copy an id of its own, so the two files do not pass for
    // the same project.
    const std::string first_id = app.project.project_id;
    dialog.answers.push_back((folder.path() / "kopie.velduran").string());
    save_project(app, dialog, true);
    EXPECT_EQ(app.file_path, folder.path() / "kopie.velduran");
    EXPECT_NE(app.project.project_id, first_id);
}

TEST(FileCommands, OpenDialogDispatchesAtOnce) {
    testing::TempFolder folder;
    App source;
    source.project = new_project();
    source.project.info.name = "Geopend";
    const auto file = folder.path() / "p.velduran";
    ASSERT_TRUE(save_project_to(source, file));

    App app;
    app.project = new_project();
    ScriptedFileDialog dialog;
    dialog.answers.push_back(file.string());
    show_open_dialog(app, dialog);
    EXPECT_EQ(app.project.info.name, "Geopend");
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0].title, "Bestaand project openen");
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

TEST(FileCommands, DroppedFilesAreImportedInOrderEachUndoable) {
    testing::TempFolder folder;
    App app;
    app.project = new_project();
    for (const char* name : {"Eerste", "Tweede"}) {
        App other;
        other.project = new_project();
        other.project.info.name = name;
        save_project_to(other, folder.path() / (std::string(name) + ".velduran"));
        app.dropped_files.push_back((folder.path() / (std::string(name) + ".velduran")).string());
    }
    // Last in the queue, so no later import can replace its message in the status.
    app.dropped_files.push_back((folder.path() / "ontbreekt.velduran").string());
    import_dropped_files(app);
    EXPECT_TRUE(app.dropped_files.empty());
    EXPECT_EQ(app.project.info.name, "Tweede");
    EXPECT_NE(app.status.find("ontbreekt.velduran"), std::string::npos) << "a missing file says so";
    ASSERT_GE(app.undo.undo_snapshots.size(), 2u);
    // The newest snapshot is the project that Tweede replaced. Had the missing file pushed one as
    // well, Tweede would be here.
    EXPECT_EQ(app.undo.undo_snapshots.back().info.name, "Eerste");
}

}  // namespace
}  // namespace vd
