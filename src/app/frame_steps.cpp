/*
 * Keeps the project's marks and the canvas views' grid and ortho switches in step with the App
 * around each drawn frame.
 */
#include "app/frame_steps.h"

#include "app/project_io.h"
#include "cad/active_view.h"
#include "model/examples.h"
#include "model/project_file.h"

namespace vd {

void views_take_prefs(App& app) {
    for (CanvasView& view : app.canvas_views) {
        view.grid = app.prefs.grid;
        view.ortho = app.prefs.ortho;
    }
}

void frame_start_steps(App& app) {
    if (!app.project.plan.abs_sizes) make_symbol_sizes_absolute(app.project);
    if (app.frame_count == 1) views_take_prefs(app);
    if (app.file_path) app.from_example = false;
    if (app.project.project_id.empty()) app.project.project_id = new_project_id();
    if (app.project.example && !is_unchanged_example(app.project)) app.project.example.reset();
}

bool take_grid_and_ortho(App& app) {
    const CanvasView& view = active_canvas_view(app);
    if (view.grid == app.prefs.grid && view.ortho == app.prefs.ortho) return false;
    app.prefs.grid = view.grid;
    app.prefs.ortho = view.ortho;
    // A view left with the old switches would, once active, differ from the preferences and
    // overwrite them with its own.
    views_take_prefs(app);
    return true;
}

}  // namespace vd
