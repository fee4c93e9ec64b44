// Scripted runs of the program for end-to-end tests (--script=PATH): a text
// of steps, one a line, run between frames through the same functions the
// menus, the shortcuts and the panels call. A test starts the real program,
// lets the script open an example, switch tabs, edit, undo and save, and
// checks the file it left.
//
// Steps (blank lines and lines starting with "#" are skipped):
//   example woning|zaak   open a built-in example, as the web version asks
//   new                   a new empty project
//   tab N                 show centre tab N (0 to 9)
//   edit-name TEXT        the customer name becomes TEXT, typed into the
//                         project as a field would (the end-of-frame
//                         comparison takes the undo snapshot)
//   select K:ID           select the element of kind K with that id, as a
//                         click in the tree would ("1:0" the supply, "2:0"
//                         the main board, "3:7" group 7)
//   pick ROW VALUE        the selection's editor takes VALUE in its row ROW,
//                         as a pick in the panel would (`pick_editor_row`);
//                         the run fails when the editor offers no such
//                         row or value
//   undo / redo           as Ctrl+Z and Ctrl+Y
//   save PATH             Save as to PATH, the save dialog answered with it
//   frames N              let N frames pass before the next step
//   expect-name TEXT      the run fails unless the customer name is TEXT
//   expect-changed yes|no the run fails unless the changed mark is so
//   items PATH            from now on, every frame writes where its items
//                         lie (the kit's item log) to PATH, so that a test
//                         can click them with real pointer events
//   wait-tab N            wait until centre tab N shows (a click of the
//                         test's), at most kScriptWaitSeconds; the run fails
//                         when it does not come
//   exit                  close the window, as "Afsluiten" does
// Steps without "frames" or a wait between them run in the same frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"

namespace vd {

enum class ScriptStepKind : std::uint8_t {
    Example,
    New,
    Tab,
    EditName,
    Select,
    Pick,
    Undo,
    Redo,
    Save,
    Frames,
    ExpectName,
    ExpectChanged,
    Items,
    WaitTab,
    Exit,
};

inline constexpr int kScriptWaitSeconds = 60;

struct ScriptStep {
    ScriptStepKind kind = ScriptStepKind::Exit;
    std::string text;         // example key, name, path, a pick's row
    std::uint64_t count = 0;  // tab, frames, expected changed flag (0 or 1)
    std::size_t line = 0;     // 1-based, for messages
    std::string value;        // a pick's value
    Selection selection;      // the element a "select" step selects

    friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    // Empty when the text was read; else the first fault, with its line.
    std::string error;
};

ParsedScript parse_script(std::string_view text);

struct ScriptRun {
    std::vector<ScriptStep> steps;
    std::size_t next = 0;
    // Frames still to let pass before the next step.
    std::uint64_t wait = 0;
    // What the expect steps found wrong, one line each.
    std::vector<std::string> failures;
    // Where each frame's items go ("items"); none: nowhere.
    std::optional<std::string> items_path = {};
    // When the wait of the current "wait-tab" gives up.
    std::optional<std::chrono::steady_clock::time_point> wait_deadline = {};
};

// Runs the steps due in this frame: those up to the next "frames", which
// starts its wait. Call once per frame, after the frame's drawing and
// before its end-of-frame comparison.
void run_script_frame(ScriptRun& run, App& app);

// The run of this process, set at start by the program; none in every run
// without --script. One per thread: the UI thread's.
std::optional<ScriptRun>& window_script();

// The frame's hook: the steps of `window_script()` when there is one.
inline void run_window_script(App& app) {
    if (std::optional<ScriptRun>& run = window_script()) run_script_frame(*run, app);
}

}  // namespace vd
