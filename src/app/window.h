// The window runner: opens the program's window with an OpenGL 3.3 context,
// sets up ImGui with its GLFW and OpenGL backends, runs the frame loop and
// closes everything again in order.
//
// The runner knows nothing of the App; the program hands it its hooks.
// Everything ImGui-related that the App needs (fonts, theme) is set up in
// `start`, which runs once the ImGui context exists and before the first
// frame.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/window_geometry.h"
#include "app/window_options.h"
#include "theme/resample.h"

namespace vd {

struct WindowSettings {
    std::string title;
    // The rectangle the window had at the end of the last run (x, y of the
    // outer top-left, content width and height), from the preferences; the
    // window opens there when it is plausible and on a connected monitor,
    // else at the default size centred on the primary monitor.
    std::optional<std::array<float, 4>> saved_rect;
    int width = kDefaultWindowWidth;  // content size without a usable saved rectangle
    int height = kDefaultWindowHeight;
    // The window's icon (8-bit RGBA); none leaves the window system's own.
    std::optional<RgbaImage> icon;
    int min_width = kMinWindowWidth;  // the window cannot be made smaller than this
    int min_height = kMinWindowHeight;
};

struct WindowHooks {
    std::function<void()> start;  // once, before the first frame
    std::function<void()> frame;  // every frame, between ImGui's NewFrame and Render
    std::function<void()> exit;   // once, after the last frame
    // Every frame after `frame`: the window's state as it is now.
    std::function<void(const WindowGeometry&)> geometry;
    // Every frame after `frame`: the time on ImGui's clock at which a frame
    // is wanted even without input; none when only input brings the next one.
    std::function<std::optional<double>()> repaint_at;
    // Before every frame and whenever the runner wakes up between frames (at
    // least every few tenths of a second): true when something from outside
    // the window needs a frame now.
    std::function<bool()> wake;
};

// The files dropped onto the window since the last call, in the order the
// desktop gave them; the window runner collects them during its events.
std::vector<std::string> take_dropped_files();

// The time on ImGui's clock at which ImGui itself needs a frame although
// nothing happens: when the cursor of the active text field next shows or
// hides. None when it needs none. Reads the current ImGui context.
std::optional<double> imgui_repaint_at();

// Runs the window until it is closed, or a stop signal arrives (see
// platform/wake.h), or, with options.frames, until that many frames are
// drawn; then writes options.screenshot when asked. Between frames it waits
// as app/frame_pacing.h says; an unattended run (options.frames or
// options.script) draws its frames one after the other. Returns
// the process exit status: 0, or 1 after a failure of GLFW, OpenGL or the
// screenshot, which is reported on stderr.
int run_window(const WindowSettings& settings, const WindowOptions& options, const WindowHooks& hooks);

}  // namespace vd
