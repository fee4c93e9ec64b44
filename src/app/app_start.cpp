/*
 * Fills an App from the data folder before its first frame, saves its state at exit and passes
 * start requests on to it. Start-up settles autosave_restored, which app_exit reads to decide
 * whether the autosave on disk is put aside before a new one is written. app_start must come
 * first, as save_app_prefs depends on the data_folder it stores.
 */
#include "app/app_start.h"

#include "app/data_dir.h"
#include "app/examples_flow.h"
#include "app/installer.h"
#include "app/prefs.h"
#include "app/project_io.h"
#include "app/whats_new.h"
#include "lang/language_files.h"
#include "lang/tr.h"
#include "material/material_rows.h"
#include "model/autosave.h"
#include "model/defaults.h"

namespace vd {

namespace {

std::optional<std::filesystem::path> in_folder(const StartPaths& paths, std::string_view name) {
    if (!paths.data_folder) return std::nullopt;
    return *paths.data_folder / name;
}

}  // namespace

void app_start(App& app, const StartPaths& paths, const std::optional<std::filesystem::path>& command_line_file) {
    app.data_folder = paths.data_folder;
    app.prefs = read_prefs_at(in_folder(paths, kPrefsFileName));
    // Set before ready_status is called, so that the first status line is in the stored language.
    if (app.prefs.lang) set_language(*app.prefs.lang);
    app.installer = read_installer_at(paths.data_folder);
    app.project = new_project();
    app.status = std::string(ready_status());
    const auto autosave = in_folder(paths, "autosave." + std::string(kProjectExtension));
    // A file given at start rules out restoring the autosave, even when that file fails to open.
    if (command_line_file) {
        open_file(app, *command_line_file);
        // Opening the file the last session worked on, unchanged since, is
        // that session taken up again: its autosave holds nothing to keep.
        if (app.file_path && autosave && autosave_holds(*autosave, app.project)) app.autosave_restored = true;
    } else if (autosave) {
        AutosaveRestore restored = restore_autosave_from(*autosave);
        if (restored.project) {
            app.project = std::move(*restored.project);
            material_prices_rekey(app.project);
            app.autosave_restored = true;
            app.status = tr("app.vorige_sessie_hersteld", "Vorige sessie hersteld.");
        }
    }
    // Copied once the project is settled, so that loading it leaves no difference from frame_copy.
    app.frame_copy = app.project;
    const NewsStart news = news_start_rule(app.prefs);
    app.show_news = news.show;
    if (news.prefs_changed) save_app_prefs(app);
}

void app_exit(App& app, const StartPaths& paths) {
    // A run that drew no frame leaves the autosave and the preferences as they were.
    if (app.frame_count == 0) return;
    if (const auto autosave = in_folder(paths, "autosave." + std::string(kProjectExtension))) {
        // Must precede write_autosave, which writes to the same path and would replace the earlier
        // session's work.
        if (!app.autosave_restored) keep_autosave_aside(*autosave);
        std::string error;
        write_autosave(app.project, *autosave, &error);
    }
    if (app.prefs.window) save_prefs_at(in_folder(paths, kPrefsFileName), app.prefs);
}

bool save_app_prefs(const App& app) {
    if (!app.data_folder) return false;
    return save_prefs_at(*app.data_folder / kPrefsFileName, app.prefs);
}

void take_handed_over_requests(App& app, const StartRequests& requests) {
    if (requests.file) open_file(app, *requests.file);
    // The session counts as replaced only when the example did open.
    if (requests.example && open_requested_example(app, *requests.example)) session_replaced(app);
    if (requests.cloud_project_given) set_pending_cloud_project(requests.cloud_project);
}

}  // namespace vd
