// The operations of the menu bar that belong to no other subject: making a
// built-in example the user's own project, and showing the step tips again.
// Pure over the App so tests run them without a window.
#pragma once

#include "app/app.h"
#include "vfs/picker_queue.h"

namespace vd {

// "Bewaar als eigen project" is offered while the project is an example.
bool can_make_own_project(const App& app);

// Takes an undo snapshot, drops the example mark and the from-example flag,
// gives the project a new identity (no source project) and marks it
// changed. The caller then asks for a file with save-as.
void make_own_project(App& app);

// After the save-as dialog of "Bewaar als eigen project": a status text
// (whatever the save reported) is prefixed with "Eigen project.".
void note_own_project(App& app);

// "Tips 'Volgende stap' weer tonen" acts only while the tips are off.
bool can_reshow_tips(const App& app);
// Turns the tips on; the caller writes the preferences.
void reshow_tips(App& app);

// The auto-numbering switch of the settings: stores the value, forgets the
// circuit that new points followed and lets the next point start a new one
// when switched on; switched off for the first time, the circuit sorting
// window opens (once ever). Returns whether the preferences changed.
bool set_auto_numbering(App& app, bool on);

// Carries out the frame's menu requests that need the file dialog, in the
// order open, import, save, save as, own project; each flag is cleared.
// `close_window` is left for the window runner.
void carry_out_menu_requests(App& app, FileDialog& dialog);

}  // namespace vd
