#include "app/examples_flow.h"

#include "app/undo.h"
#include "draw/title_block.h"
#include "lang/tr.h"
#include "model/defaults.h"
#include "model/examples.h"

namespace vd {

namespace {

// What every fresh project gets: no file, nothing selected, the first floor
// fitted anew, and a frame copy of the new project, so that the end of this
// frame does not take the replacement for an edit.
void settle_fresh_project(App& app) {
    app.file_path.reset();
    app.changed = false;
    app.selection = Selection{};
    app.current_floor = 0;
    app.plan_selection.reset();
    app.plan_multi_selection.clear();
    app.canvas_views[static_cast<std::size_t>(CanvasSlot::Plan)].fit_requested = true;
    app.frame_copy = app.project;
}

}  // namespace

void start_project(App& app, bool example_house) {
    push_undo(app);
    app.project = example_house ? household_example() : new_project();
    app.from_example = example_house;
    if (example_house) {
        app.centre_tab = CentreTab::Plan;
        app.status = tr("app.voorbeeldwoning_geladen", "Voorbeeldwoning geladen");
    } else {
        app.centre_tab = CentreTab::Customer;
        if (app.installer) refresh_installer_lines(app.project.info, *app.installer);
        app.status = tr("app.nieuw_project_vul_eerst", "Nieuw project: vul eerst klant en gebouw in");
    }
    settle_fresh_project(app);
}

void load_example_business(App& app) {
    start_project(app, true);
    // cafe_example falls back to a substitute of its own when the stored
    // text cannot be read, and marks the result as an example.
    app.project = cafe_example();
    app.from_example = true;
    settle_fresh_project(app);
    app.status = tr("app.voorbeeldcafe_geladen_niet_huishoudelijk", "Voorbeeldcafé geladen (niet-huishoudelijk)");
}

bool open_requested_example(App& app, std::string_view key) {
    if (key == "woning") {
        start_project(app, true);
        return true;
    }
    if (key == "zaak") {
        load_example_business(app);
        return true;
    }
    return false;
}

}  // namespace vd
