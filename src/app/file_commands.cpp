/*
 * Picks for opening and importing travel through a queue: the dialog is opened under a tag, and
 * polling takes the path out by that tag and hands it on. Saving bypasses the queue and uses the
 * path its dialog returns.
 */
#include "app/file_commands.h"

#include <utility>

#include "app/data_dir.h"
#include "app/project_io.h"

namespace vd {

namespace {

// The dialog of a purpose with the title and filters the picker queue keeps.
void pick_and_dispatch(App& app, FileDialog& dialog, std::string_view tag) {
    if (const std::optional<PickerPurpose> purpose = picker_purpose(tag)) {
        open_file_picker(dialog, tag, purpose->title, purpose->filters);
    }
    // Polls all four tags, so a pick already waiting under another tag is handled here too.
    poll_picked_files(app);
}

}  // namespace

void show_open_dialog(App& app, FileDialog& dialog) { pick_and_dispatch(app, dialog, "open"); }

void show_import_dialog(App& app, FileDialog& dialog) { pick_and_dispatch(app, dialog, "import"); }

void poll_picked_files(App& app) {
    if (auto path = take_picked_file("open")) open_file(app, *path);
    if (auto path = take_picked_file("import")) import_file(app, *path);
    if (auto path = take_picked_file("scan")) import_file(app, *path);
    if (auto path = take_picked_file("trik")) import_file(app, *path);
}

void import_dropped_files(App& app) {
    // The list is emptied before the first import, so no file is imported again in the next frame.
    for (const std::string& path : std::exchange(app.dropped_files, {})) import_file(app, path);
}

void save_project(App& app, FileDialog& dialog, bool save_as) {
    std::filesystem::path chosen;
    if (save_as || !app.file_path) {
        const std::string name = project_file_stem(app.project.info.name) + "." + std::string(kProjectExtension);
        const std::optional<std::string> picked =
            save_file_picker(dialog, FileFilter{"Velduran", {std::string(kProjectExtension)}}, name);
        if (!picked) return;
        // Waits until a name is picked, since a cancelled dialog must leave the app as it was.
        if (save_as) prepare_save_as(app);
        chosen = *picked;
    } else {
        chosen = *app.file_path;
    }
    save_project_to(app, chosen);
}

}  // namespace vd
