// Building the App at start-up and putting its state on disk at exit (the
// parts without the window: fonts, theme and the widget kit's hooks are the
// UI layer's).
#pragma once

#include <filesystem>
#include <optional>

#include "app/app.h"
#include "app/command_line.h"

namespace vd {

// Where start-up finds its inputs; `data_dir()` for the program.
struct StartPaths {
    std::optional<std::filesystem::path> data_folder;
};

// The data folder is kept in the App for the preferences written later.
// Preferences (and their language), installer details, a new project, then
// the command-line file through the open flow or, when no file was named,
// the session autosave. Never fails: every unreadable input falls back.
void app_start(App& app, const StartPaths& paths, const std::optional<std::filesystem::path>& command_line_file);

// The running version whose news the what's-new rule records.
inline constexpr std::string_view kProgramVersion = "0.3.17";

// At exit, after at least one frame: the session autosave, and the
// preferences when they hold a window rectangle. An autosave whose work
// this session did not take up (another file named on the command line, an
// example asked for from the web) is kept aside first (`keep_autosave_aside`),
// so the earlier session's work is not overwritten unseen. Failures are
// ignored; the program ends anyway.
void app_exit(App& app, const StartPaths& paths);

// Writes the preferences into the run's own data folder (`App::data_folder`);
// a run without one writes nothing. False when nothing was written.
bool save_app_prefs(const App& app);

// Marks the session as not continuing the autosave (an example opened from
// the web replaces whatever was restored).
inline void session_replaced(App& app) { app.autosave_restored = false; }

// What a second start of the program handed over: its file is opened, its
// example loaded (the session then no longer continues the autosave), its
// account project waits in the pending slot.
void take_handed_over_requests(App& app, const StartRequests& requests);

}  // namespace vd
