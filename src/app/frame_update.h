// The per-frame update of the App: the frame's project copy, the requests
// handed over at start, queued picks, the keyboard commands, the drawing,
// the link repair and the implicit undo snapshot, in that order. Runs inside
// an ImGui frame on the UI thread.
#pragma once

#include <filesystem>
#include <optional>

#include "app/app.h"
#include "app/app_start.h"
#include "app/shortcuts.h"
#include "vfs/picker_queue.h"

namespace vd {

// `key_names` is the keyboard layout's naming of the keys (the window's
// glfwGetKeyName), by which the letter shortcuts go; without it every key
// counts by its place.
void update_app(App& app, FileDialog& dialog, KeyNameFn key_names = nullptr);

// `app_start`, then the theme the preferences keep (light or dark) applied
// to the current ImGui context, which already holds the fonts.
void app_start_with_theme(App& app, const StartPaths& paths,
                          const std::optional<std::filesystem::path>& command_line_file);

}  // namespace vd
