#include "app/window.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <GL/gl.h>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>

#include "app/frame_pacing.h"
#include "app/window_screenshot.h"
#include "platform/wake.h"
#include "widgets/palette.h"

namespace vd {
namespace {

// The last error GLFW reported; GLFW calls the callback before the failing
// call returns, so this holds the reason when one fails.
std::string g_glfw_error;

void remember_glfw_error(int code, const char* description) {
    g_glfw_error = std::to_string(code) + ": " + (description != nullptr ? description : "");
}

void report(std::string_view what, std::string_view why = {}) {
    if (why.empty()) {
        std::fprintf(stderr, "velduran: %.*s\n", static_cast<int>(what.size()), what.data());
    } else {
        std::fprintf(stderr, "velduran: %.*s (%.*s)\n", static_cast<int>(what.size()), what.data(),
                     static_cast<int>(why.size()), why.data());
    }
}

// Each stage of the set-up undoes itself when the runner leaves, in the
// reverse order: the renderer backend, the platform backend, the ImGui
// context, the window, GLFW. An early return after a failure unwinds only
// what was set up.
struct GlfwSession {
    ~GlfwSession() { glfwTerminate(); }
};
struct WindowHandle {
    GLFWwindow* window;
    ~WindowHandle() { glfwDestroyWindow(window); }
};
struct ImGuiSession {
    ImGuiContext* context;
    ~ImGuiSession() { ImGui::DestroyContext(context); }
};
struct PlatformBackend {
    ~PlatformBackend() { ImGui_ImplGlfw_Shutdown(); }
};
struct RendererBackend {
    ~RendererBackend() { ImGui_ImplOpenGL3_Shutdown(); }
};

std::vector<ScreenRect> monitor_work_areas() {
    std::vector<ScreenRect> areas;
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    // The primary monitor first: a window that cannot go back where it was
    // opens centred on it.
    GLFWmonitor* primary = glfwGetPrimaryMonitor();
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            if ((monitors[i] == primary) != (pass == 0)) continue;
            ScreenRect area;
            glfwGetMonitorWorkarea(monitors[i], &area.x, &area.y, &area.width, &area.height);
            if (area.width > 0 && area.height > 0) areas.push_back(area);
        }
    }
    return areas;
}

// Opened hidden, so that it is shown only once it stands where it belongs;
// the border the window manager adds is known only once the window exists.
GLFWwindow* open_window(const WindowSettings& settings) {
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    const std::vector<ScreenRect> areas = monitor_work_areas();
    const WindowPlacement first = window_placement(settings.saved_rect, areas, FrameExtents{}, settings.width, settings.height);
    GLFWwindow* window = glfwCreateWindow(first.width, first.height, settings.title.c_str(), nullptr, nullptr);
    if (window == nullptr) return nullptr;
    glfwSetWindowSizeLimits(window, settings.min_width, settings.min_height, GLFW_DONT_CARE, GLFW_DONT_CARE);
    if (settings.icon && !settings.icon->rgba.empty()) {
        // GLFW copies the pixels before it returns and never writes them.
        GLFWimage icon{static_cast<int>(settings.icon->width), static_cast<int>(settings.icon->height),
                       const_cast<unsigned char*>(settings.icon->rgba.data())};
        glfwSetWindowIcon(window, 1, &icon);
    }
    FrameExtents frame;
    glfwGetWindowFrameSize(window, &frame.left, &frame.top, &frame.right, &frame.bottom);
    const WindowPlacement placed = window_placement(settings.saved_rect, areas, frame, settings.width, settings.height);
    if (placed.width != first.width || placed.height != first.height) {
        glfwSetWindowSize(window, placed.width, placed.height);
    }
    // GLFW places the content area; the placement is of the outer corner.
    if (placed.position) glfwSetWindowPos(window, (*placed.position)[0] + frame.left, (*placed.position)[1] + frame.top);
    glfwShowWindow(window);
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    return window;
}

WindowGeometry read_geometry(GLFWwindow* window) {
    WindowGeometry g;
    g.maximized = glfwGetWindowAttrib(window, GLFW_MAXIMIZED) != 0;
    // A minimized window has no place on the screen worth keeping.
    if (glfwGetWindowAttrib(window, GLFW_ICONIFIED) != 0) return g;
    ScreenRect inner;
    glfwGetWindowPos(window, &inner.x, &inner.y);
    glfwGetWindowSize(window, &inner.width, &inner.height);
    if (inner.width <= 0 || inner.height <= 0) return g;
    FrameExtents frame;
    glfwGetWindowFrameSize(window, &frame.left, &frame.top, &frame.right, &frame.bottom);
    g.inner = inner;
    g.outer = ScreenRect{inner.x - frame.left, inner.y - frame.top, inner.width + frame.left + frame.right,
                         inner.height + frame.top + frame.bottom};
    return g;
}

// The pixels of the frame just rendered, read from the back buffer before it
// is swapped away.
Screenshot read_back_buffer(int width, int height) {
    Screenshot shot;
    if (width <= 0 || height <= 0) return shot;
    shot.width = width;
    shot.height = height;
    shot.rgba_bottom_up.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, shot.rgba_bottom_up.data());
    if (glGetError() != GL_NO_ERROR) shot = Screenshot{};
    return shot;
}

void render(GLFWwindow* window) {
    ImGui::Render();
    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    // The window's own background, in case a frame leaves a gap.
    const ImVec4 clear = kit::to_vec4(kit::surface());
    glClearColor(clear.x, clear.y, clear.z, clear.w);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

std::vector<std::string>& dropped_files() {
    thread_local std::vector<std::string> files;
    return files;
}

// Whether the window system delivered anything since the runner last
// looked; every callback below notes it. ImGui's backend installs its own
// callbacks for keys, characters, buttons, the wheel, focus and the cursor
// entering, and calls the ones found before it, these.
bool g_events_seen = false;

void note_event() { g_events_seen = true; }
bool take_events_seen() { return std::exchange(g_events_seen, false); }

void on_drop(GLFWwindow*, int count, const char** paths) {
    note_event();
    for (int i = 0; i < count; ++i) {
        if (paths[i] != nullptr) dropped_files().emplace_back(paths[i]);
    }
}

void watch_events(GLFWwindow* window) {
    glfwSetDropCallback(window, on_drop);
    glfwSetCursorPosCallback(window, [](GLFWwindow*, double, double) { note_event(); });
    glfwSetCursorEnterCallback(window, [](GLFWwindow*, int) { note_event(); });
    glfwSetMouseButtonCallback(window, [](GLFWwindow*, int, int, int) { note_event(); });
    glfwSetScrollCallback(window, [](GLFWwindow*, double, double) { note_event(); });
    glfwSetKeyCallback(window, [](GLFWwindow*, int, int, int, int) { note_event(); });
    glfwSetCharCallback(window, [](GLFWwindow*, unsigned int) { note_event(); });
    glfwSetWindowFocusCallback(window, [](GLFWwindow*, int) { note_event(); });
    glfwSetWindowCloseCallback(window, [](GLFWwindow*) { note_event(); });
    glfwSetWindowSizeCallback(window, [](GLFWwindow*, int, int) { note_event(); });
    glfwSetFramebufferSizeCallback(window, [](GLFWwindow*, int, int) { note_event(); });
    glfwSetWindowPosCallback(window, [](GLFWwindow*, int, int) { note_event(); });
    glfwSetWindowIconifyCallback(window, [](GLFWwindow*, int) { note_event(); });
    glfwSetWindowMaximizeCallback(window, [](GLFWwindow*, int) { note_event(); });
    glfwSetWindowContentScaleCallback(window, [](GLFWwindow*, float, float) { note_event(); });
    // The window system lost the picture (uncovered, redrawn by the
    // compositor): it needs a frame although nothing changed.
    glfwSetWindowRefreshCallback(window, [](GLFWwindow*) { note_event(); });
}

// A mouse button or a key is down: ImGui repeats keys and follows drags
// from frame to frame, so frames keep coming.
bool input_held() {
    const ImGuiIO& io = ImGui::GetIO();
    for (const bool down : io.MouseDown) {
        if (down) return true;
    }
    for (const bool down : io.KeysDown) {
        if (down) return true;
    }
    return false;
}

// Key events reach ImGui through here (installed over its backend's
// callback), so that a tap between two frames is not lost.
KeyTaps g_key_taps;
GLFWkeyfun g_imgui_key_callback = nullptr;

void on_key(GLFWwindow* window, int key, int scancode, int action, int mods) {
    note_event();
    if (pass_key_event(g_key_taps, key, action == GLFW_PRESS, action == GLFW_RELEASE) && g_imgui_key_callback) {
        g_imgui_key_callback(window, key, scancode, action, mods);
    }
}

void pass_deferred_releases(GLFWwindow* window) {
    for (const int key : take_deferred_releases(g_key_taps)) {
        if (g_imgui_key_callback) g_imgui_key_callback(window, key, glfwGetKeyScancode(key), GLFW_RELEASE, 0);
    }
}

// Registered while GLFW runs, so that other threads can end the wait.
struct RepaintWaker {
    RepaintWaker() { platform::set_repaint_waker(&glfwPostEmptyEvent); }
    ~RepaintWaker() { platform::set_repaint_waker(nullptr); }
};

// What brings the next frame, looked at once: events, a frame asked for by
// another thread, a stop signal, the program's own wake-up check.
bool something_happened(const WindowHooks& hooks) {
    bool happened = take_events_seen();
    happened = platform::take_repaint_request() || happened;
    happened = platform::stop_requested() || happened;
    happened = (hooks.wake && hooks.wake()) || happened;
    return happened;
}

// Waits until the next frame is due. The wait is cut into pieces of at most
// `kStopCheckSeconds`, so that a stop signal, which cannot wake the window
// system itself, is seen soon.
void wait_for_frame(FramePacing& pacing, bool held, std::optional<double> app_due, const WindowHooks& hooks) {
    // What arrived while the last frame was drawn, also when the next one is
    // due at once (a held button's release must not wait for a quiet moment).
    glfwPollEvents();
    for (;;) {
        const double now = glfwGetTime();
        const bool input = something_happened(hooks);
        if (input) note_input(pacing, now);
        const std::optional<double> wait = seconds_until_frame(pacing, PacingNow{now, input, held, app_due});
        if (wait && *wait <= 0.0) return;
        glfwWaitEventsTimeout(std::min(wait.value_or(kStopCheckSeconds), kStopCheckSeconds));
    }
}

}  // namespace

std::vector<std::string> take_dropped_files() { return std::exchange(dropped_files(), {}); }

std::optional<double> imgui_repaint_at() {
    const ImGuiContext& g = *GImGui;
    if (!g.IO.ConfigInputTextCursorBlink || g.ActiveId == 0 || g.InputTextState.ID != g.ActiveId) return std::nullopt;
    return g.Time + cursor_blink_wait(g.InputTextState.CursorAnim);
}

int run_window(const WindowSettings& settings, const WindowOptions& options, const WindowHooks& hooks) {
    glfwSetErrorCallback(remember_glfw_error);
    if (glfwInit() != GLFW_TRUE) {
        report("cannot start the window system", g_glfw_error);
        return 1;
    }
    const GlfwSession glfw;

    GLFWwindow* window = open_window(settings);
    if (window == nullptr) {
        report("cannot open a window with OpenGL 3.3", g_glfw_error);
        return 1;
    }
    const WindowHandle window_handle{window};
    const RepaintWaker waker;
    watch_events(window);

    IMGUI_CHECKVERSION();
    const ImGuiSession imgui{ImGui::CreateContext()};
    // The layout is drawn anew from the App every frame; ImGui's own
    // persistence (imgui.ini in the working folder) is not wanted.
    ImGui::GetIO().IniFilename = nullptr;

    if (!ImGui_ImplGlfw_InitForOpenGL(window, true)) {
        report("cannot connect the user interface to the window");
        return 1;
    }
    const PlatformBackend platform;
    g_imgui_key_callback = glfwSetKeyCallback(window, on_key);
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        report("cannot set up OpenGL drawing");
        return 1;
    }
    const RendererBackend renderer;

    if (hooks.start) hooks.start();

    Screenshot shot;
    std::uint64_t frames_done = 0;
    bool running = true;
    const bool unattended = options.frames.has_value() || options.script.has_value();
    FramePacing pacing;
    // The first frames settle as after input.
    note_input(pacing, glfwGetTime());
    bool held = false;
    std::optional<double> app_due;
    while (running) {
        if (unattended) {
            glfwPollEvents();
            // Its frames come anyway; the wake-up work still runs.
            something_happened(hooks);
        } else {
            wait_for_frame(pacing, held, app_due, hooks);
        }
        // A stop signal ends the program as the close button does: this
        // frame is still drawn, then the exit steps run.
        if (platform::stop_requested()) glfwSetWindowShouldClose(window, GLFW_TRUE);
        const double frame_time = glfwGetTime();
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        ImGui::NewFrame();
        if (hooks.frame) hooks.frame();
        if (hooks.geometry) hooks.geometry(read_geometry(window));
        // The earlier of what the App and ImGui ask for; ImGui's clock and
        // the runner's run at the same pace.
        std::optional<double> due = imgui_repaint_at();
        if (hooks.repaint_at) {
            if (const std::optional<double> at = hooks.repaint_at(); at && (!due || *at < *due)) due = at;
        }
        app_due.reset();
        if (due) app_due = frame_time + (*due - ImGui::GetTime());
        held = input_held();
        note_frame(pacing, frame_time);
        pass_deferred_releases(window);
        render(window);
        ++frames_done;
        // A close asked for during this frame's events still gets this frame
        // drawn, so that the screenshot shows the last state.
        running = glfwWindowShouldClose(window) == GLFW_FALSE && !(options.frames && frames_done >= *options.frames);
        if (!running && options.screenshot) {
            int width = 0;
            int height = 0;
            glfwGetFramebufferSize(window, &width, &height);
            shot = read_back_buffer(width, height);
        }
        glfwSwapBuffers(window);
    }

    if (hooks.exit) hooks.exit();

    if (options.screenshot) {
        if (shot.rgba_bottom_up.empty()) {
            report("cannot read the window's pixels for the screenshot");
            return 1;
        }
        const std::string error = write_screenshot_png(*options.screenshot, shot);
        if (!error.empty()) {
            report("cannot write the screenshot", error);
            return 1;
        }
    }
    return 0;
}

}  // namespace vd
