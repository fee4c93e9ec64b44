/*
 * Changes the App state behind menu choices and carries out the menu requests that need a file
 * dialog. The small operations work on the App alone and write no file; set_auto_numbering reports
 * whether the preferences changed, so that its caller knows when to store them.
 * carry_out_menu_requests runs the raised flags in a fixed order.
 */
#include "app/menu_commands.h"

#include <utility>

#include "app/export_action.h"
#include "app/file_commands.h"
#include "app/project_io.h"
#include "app/undo.h"
#include "lang/tr.h"

namespace vd {

bool can_make_own_project(const App& app) { return app.from_example || app.project.example.has_value(); }

void make_own_project(App& app) {
    // The snapshot comes first, so it holds the project with its example mark and old id.
    push_undo(app);
    app.project.example.reset();
    app.from_example = false;
    // A new identity: for the account this is no longer the example it came from.
    app.project.project_id = new_project_id();
    app.project.source_project_id.reset();
    app.changed = true;
}

void note_own_project(App& app) {
    if (app.status.empty()) return;
    app.status = std::string(tr("app.eigen_project", "Eigen project.")) + "  " + app.status;
}

bool can_reshow_tips(const App& app) { return !app.prefs.tips; }

void reshow_tips(App& app) { app.prefs.tips = true; }

bool set_auto_numbering(App& app, bool on) {
    bool changed = false;
    if (on != app.prefs.auto_kring) {
        app.prefs.auto_kring = on;
        changed = true;
    }
    // This also runs when the value stays the same: switching on twice forgets the circuit both
    // times, though the second call returns false.
    app.kring_for_new_points.reset();
    app.auto_new_kring = on;
    if (!on && !app.prefs.sort_tip_shown) {
        app.prefs.sort_tip_shown = true;
        app.show_sort_tip = true;
        changed = true;
    }
    return changed;
}

void carry_out_menu_requests(App& app, FileDialog& dialog) {
    MenuRequests& r = app.menu_requests;
    // The flag is cleared before the dialog function runs, so one request is carried out once.
    if (std::exchange(r.open, false)) show_open_dialog(app, dialog);
    if (std::exchange(r.import, false)) show_import_dialog(app, dialog);
    if (std::exchange(r.save, false)) save_project(app, dialog, false);
    if (std::exchange(r.save_as, false)) save_project(app, dialog, true);
    if (std::exchange(r.own_project_save, false)) {
        save_project(app, dialog, true);
        note_own_project(app);
    }
    const auto kind = static_cast<ExportKind>(std::exchange(r.export_kind, std::uint8_t{3}));
    if (kind != ExportKind::NoAction) export_action(app, dialog, kind);
}

}  // namespace vd
