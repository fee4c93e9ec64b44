// The file commands as the menus, the top bar and the shortcuts give them:
// the native dialogs (behind `FileDialog`, so that tests script them), the
// dispatch of queued picks, and Save / Save as.
#pragma once

#include "app/app.h"
#include "vfs/picker_queue.h"

namespace vd {

// The open dialog for project files; the choice is queued under "open" and
// dispatched at once.
void show_open_dialog(App& app, FileDialog& dialog);
// The import dialog for plans and projects of every kind; tag "import".
void show_import_dialog(App& app, FileDialog& dialog);
// Hands the queued "open" and "import" picks to the open flow. Picks for
// screens that do not exist yet ("scan", "trik") are taken and reported as
// not importable, so they do not wait in the queue for ever.
void poll_picked_files(App& app);

// The files dropped onto the window in this frame, in the order given: each
// goes through the import flow, which picks the reader by the file's kind
// (a later one replacing the project again, undoable step by step).
void import_dropped_files(App& app);

// Save (`save_as` false) or Save as. Asks for a name when there is no file
// yet or for Save as; a cancelled dialog changes nothing and says nothing.
void save_project(App& app, FileDialog& dialog, bool save_as);

}  // namespace vd
