// The window runner: opens the program's window with an OpenGL 3.3 context,
// sets up ImGui with its GLFW and OpenGL backends, runs the frame loop and
// closes everything again in order.
//
// The runner knows nothing of the App; the program hands it three hooks.
// Everything ImGui-related that the App needs (fonts, theme) is set up in
// `start`, which runs once the ImGui context exists and before the first
// frame.
#pragma once

#include <functional>
#include <string>

#include "app/window_options.h"

namespace vd {

struct WindowSettings {
    std::string title;
    int width = 1440;  // inner size in screen coordinates
    int height = 900;
    int min_width = 1180;  // the window cannot be made smaller than this
    int min_height = 700;
};

struct WindowHooks {
    std::function<void()> start;  // once, before the first frame
    std::function<void()> frame;  // every frame, between ImGui's NewFrame and Render
    std::function<void()> exit;   // once, after the last frame
};

// Runs the window until it is closed or, with options.frames, until that
// many frames are drawn; then writes options.screenshot when asked. Returns
// the process exit status: 0, or 1 after a failure of GLFW, OpenGL or the
// screenshot, which is reported on stderr.
int run_window(const WindowSettings& settings, const WindowOptions& options, const WindowHooks& hooks);

}  // namespace vd
