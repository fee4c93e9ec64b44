// The window-wide keyboard commands, read once per frame before any panel is
// drawn so that their effect shows in the same frame. The UI layer turns the
// toolkit's key events into `KeyPresses`; deciding and running the commands
// is done here.
#pragma once

#include <optional>

#include "app/app.h"

namespace vd {

// The keys pressed in this frame (auto-repeats included) and the modifiers.
struct KeyPresses {
    bool ctrl = false;
    bool shift = false;
    bool z = false, y = false, s = false, o = false, n = false, d = false, p = false;
    bool del = false, f1 = false, f7 = false, f8 = false, f9 = false;
};

// Key codes as the window reports them (GLFW's): a printable key by its
// place on a US keyboard, a letter's place being its upper-case ASCII code
// (the place of Z is where an AZERTY keyboard has W); the other keys by
// name.
inline constexpr int kKeyFirstPrintable = 32;
inline constexpr int kKeyLastPrintable = 162;
inline constexpr int kKeyDelete = 261;
inline constexpr int kKeyF1 = 290;
inline constexpr int kKeyF7 = 296;
inline constexpr int kKeyF8 = 297;
inline constexpr int kKeyF9 = 298;

// The keyboard layout's name of a printable key: the character it types
// without modifiers, as GLFW's glfwGetKeyName(code, 0) gives it; null when
// the layout gives the key none. A null function: no layout is known.
using KeyNameFn = const char* (*)(int code);

// The letter (upper case) a key stands for in the letter shortcuts: the
// one the layout prints on it. A key whose name is no ASCII character (a
// Cyrillic or Greek layout) or that has no name counts by its place, so
// Ctrl+Z stays where it is on such a keyboard; a key that types a digit or
// a sign (AZERTY's "," in the place of M) is no letter. Keys outside the
// printable range (function keys, arrows, Delete) are never letters.
std::optional<char> layout_letter(int code, KeyNameFn names);
// The key code that types `letter` (upper case) on the layout; the place
// of the letter when no key is named so.
int layout_key_code(char letter, KeyNameFn names);

// Notes one key pressed in this frame: letters by the layout, the named
// keys (Delete, F1, F7 to F9) by their code.
void add_key_press(KeyPresses& keys, int code, KeyNameFn names);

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
