// The frame's own small steps around the drawing, as plain functions of the
// App: what runs before anything is drawn and what runs after.
#pragma once

#include "app/app.h"

namespace vd {

// Every canvas view takes the grid and ortho switches of the preferences:
// at start, when a project is started afresh, and when one view's switches
// became the preferences.
void views_take_prefs(App& app);

// Before drawing, in every frame: a plan from an older version gets its
// symbol sizes made absolute; in the first frame the grid and ortho
// preferences go into every canvas view; a project with a file is no longer
// an example to protect; a project without an id gets one; an example that
// was changed loses its example mark.
void frame_start_steps(App& app);

// After drawing: when the current canvas's grid or ortho switch differs from
// the preferences (F7, F8, the command bar), the preferences take both and
// every view gets them. Returns whether the preferences changed and should
// be written.
bool take_grid_and_ortho(App& app);

}  // namespace vd
