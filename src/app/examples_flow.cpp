#include "app/examples_flow.h"

#include <utility>

#include "app/frame_steps.h"
#include "app/undo.h"
#include "draw/title_block.h"
#include "lang/tr.h"
#include "model/defaults.h"
#include "model/examples.h"

namespace vd {

namespace {

// What every fresh project gets: no file, nothing selected, the first floor,
// every canvas with the preferred grid and ortho and fitted anew on its next
// draw (the sheets of the project before have nothing to do with the new
// ones), and a frame copy of the new project, so that the end of this frame
// does not take the replacement for an edit.
void settle_fresh_project(App& app) {
    app.file_path.reset();
    app.changed = false;
    app.selection = Selection{};
    app.current_floor = 0;
    app.plan_selection.reset();
    app.plan_multi_selection.clear();
    views_take_prefs(app);
    for (CanvasView& view : app.canvas_views) view.fit_requested = true;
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
    // cafe_example falls back to a substitute shop of its own when the
    // stored text cannot be read, and marks the result as an example.
    load_example_business(app, cafe_example());
}

void load_example_business(App& app, Project cafe) {
    start_project(app, true);
    app.project = std::move(cafe);
    app.from_example = true;
    settle_fresh_project(app);
    app.status = tr("app.voorbeeldcafe_geladen_niet_huishoudelijk", "Voorbeeldcafé geladen (niet-huishoudelijk)");
}

bool open_requested_example(App& app, std::string_view key) {
    if (key == "woning") {
        start_project(app, true);
        // The user came from the web site: say where the house came from.
        app.status = tr("desktop.voorbeeld_geopend", "Voorbeeldwoning geopend vanuit de webversie.");
        return true;
    }
    if (key == "zaak") {
        load_example_business(app);
        return true;
    }
    return false;
}

}  // namespace vd
