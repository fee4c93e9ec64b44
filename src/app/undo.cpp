#include "app/undo.h"

#include <chrono>
#include <utility>

#include "lang/tr.h"

namespace vd {

namespace {

void keep_limit(std::vector<Project>& list) {
    if (list.size() > kUndoLimit) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(kUndoLimit));
}

// After a step the plan's own selections may name elements the restored
// project lacks; the installation selection is kept (the panels check ids).
void after_step(App& app) {
    app.snapshot_this_frame = true;
    app.last_implicit_snapshot = -10.0;
    app.plan_selection.reset();
    app.plan_multi_selection.clear();
    app.selected_evac_item.reset();
}

}  // namespace

std::int64_t unix_seconds_now() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    return seconds < 0 ? 0 : static_cast<std::int64_t>(seconds);
}

void push_undo_at(App& app, std::int64_t now_unix) {
    app.undo.undo_snapshots.push_back(app.project);
    keep_limit(app.undo.undo_snapshots);
    app.undo.redo_snapshots.clear();
    app.snapshot_this_frame = true;
    app.local_change_time = now_unix < 0 ? 0 : now_unix;
}

void undo(App& app) {
    if (app.centre_tab == CentreTab::Listrik) {
        if (app.listrik_undo.empty()) return;
        // No Listrik document can be open yet: the entry has nothing to go
        // back into and is dropped, as when the document was closed.
        app.listrik_undo.pop_back();
        return;
    }
    if (app.undo.undo_snapshots.empty()) return;
    app.undo.redo_snapshots.push_back(std::move(app.project));
    app.project = std::move(app.undo.undo_snapshots.back());
    app.undo.undo_snapshots.pop_back();
    after_step(app);
    app.status = tr("app.ongedaan_gemaakt", "Ongedaan gemaakt");
}

void redo(App& app) {
    if (app.undo.redo_snapshots.empty()) {
        app.status = tr("app.niets_opnieuw_uit_voeren", "Niets om opnieuw uit te voeren");
        return;
    }
    app.undo.undo_snapshots.push_back(std::move(app.project));
    app.project = std::move(app.undo.redo_snapshots.back());
    app.undo.redo_snapshots.pop_back();
    after_step(app);
    app.status = tr("app.opnieuw_uitgevoerd", "Opnieuw uitgevoerd");
}

bool can_undo(const App& app) { return !app.undo.undo_snapshots.empty() || !app.listrik_undo.empty(); }

bool can_redo(const App& app) { return !app.undo.redo_snapshots.empty(); }

void begin_frame_snapshot(App& app) {
    app.frame_copy = app.project;
    app.snapshot_this_frame = false;
}

bool same_but_account_ids(Project& current, const Project& copy) {
    if (current.project_id == copy.project_id && current.source_project_id == copy.source_project_id) {
        return false;  // the plain comparison already said they differ
    }
    // Compare with the copy's ids in place, without copying the project.
    std::string id = std::exchange(current.project_id, copy.project_id);
    std::optional<std::string> source = std::exchange(current.source_project_id, copy.source_project_id);
    const bool same = current == copy;
    current.project_id = std::move(id);
    current.source_project_id = std::move(source);
    return same;
}

void end_frame_snapshot(App& app, const FrameInput& input) {
    if (app.project == app.frame_copy) return;
    if (same_but_account_ids(app.project, app.frame_copy)) return;
    app.changed = true;
    if (app.snapshot_this_frame) return;
    if (input.time - app.last_implicit_snapshot > 1.0) {
        app.undo.undo_snapshots.push_back(app.frame_copy);
        keep_limit(app.undo.undo_snapshots);
    }
    if (input.editing_input) app.undo.redo_snapshots.clear();
    app.last_implicit_snapshot = input.time;
}

}  // namespace vd
