// The window-wide keyboard commands, read once per frame before any panel is
// drawn so that their effect shows in the same frame. The UI layer turns the
// toolkit's key events into `KeyPresses`; deciding and running the commands
// is done here.
#pragma once

#include "app/app.h"

namespace vd {

// The keys pressed in this frame (auto-repeats included) and the modifiers.
struct KeyPresses {
    bool ctrl = false;
    bool shift = false;
    bool z = false, y = false, s = false, o = false, n = false, d = false, p = false;
    bool del = false, f1 = false, f7 = false, f8 = false, f9 = false;
};

// Each command at most once per frame.
struct ShortcutCommands {
    bool undo = false, redo = false, save = false, open = false, new_project = false, duplicate = false;
    bool pdf = false, del = false, help = false, grid = false, ortho = false, snap = false;

    friend bool operator==(const ShortcutCommands&, const ShortcutCommands&) = default;
};

// Letters count only with Ctrl; Delete and F7 to F9 with or without it;
// F1 always. Ctrl+Shift+Z redoes and does not undo.
ShortcutCommands shortcut_commands(const KeyPresses& keys);

// What the frame must do itself after `run_shortcuts` (native dialogs and
// screens of the UI layer).
struct ShortcutFollowUp {
    bool save = false;
    bool open = false;
    bool pdf = false;
    bool drop_text_focus = false;
};

// Runs the commands on the App in their order: undo, redo, delete and
// duplicate (only without a text field in focus), new project, help. Delete
// on the Listrik view does nothing; on the evacuation plan the plan's own
// screen deletes. The rest is handed back.
ShortcutFollowUp run_shortcuts(App& app, const ShortcutCommands& commands, bool text_focus);

// Delete on the evacuation plan: the selected symbol leaves the plan being
// edited, after an undo snapshot; nothing selected, nothing happens.
void delete_selected_evac_item(App& app);

// The help window's page; 255 when it is closed.
inline constexpr unsigned char kHelpClosed = 255;

}  // namespace vd
