// The program: reads the command line and the URL-scheme requests,
// registers the scheme, opens the window at its remembered size and runs
// the App in it every frame until the window closes.
#include <GLFW/glfw3.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/app_start.h"
#include "app/command_line.h"
#include "app/data_dir.h"
#include "app/frame_update.h"
#include "app/instance_lock.h"
#include "app/log.h"
#include "app/prefs.h"
#include "app/url_scheme.h"
#include "app/window.h"
#include "app/window_geometry.h"
#include "app/window_options.h"
#include "app/window_script.h"
#include "lang/lookup.h"
#include "platform/file_io.h"
#include "platform/wake.h"
#include "theme/logo_source.h"
#include "ui_parts/browser.h"
#include "ui_parts/help_link_hook.h"
#include "vfs/gtk_file_dialog.h"
#include "widgets/buttons.h"
#include "widgets/text_hooks.h"
#include "widgets/theme.h"

int main(int argc, char** argv) {
    // From the start: a logout or a Ctrl+C ends the program through its exit
    // steps, with the session's autosave.
    vd::platform::install_stop_signals();
    const std::vector<std::string_view> args(argc > 0 ? argv + 1 : argv, argv + argc);
    const vd::ParsedOptions parsed = vd::parse_window_options(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "velduran: %s\n", parsed.error.c_str());
        return 2;
    }
    const vd::StartRequests requests = vd::parse_command_line(args);
    vd::apply_start_requests(requests);

    // A scripted run: its steps are read before anything starts, so that a
    // fault in them ends the run at once.
    if (parsed.options.script) {
        const std::optional<std::string> text = vd::platform::read_file(*parsed.options.script);
        if (!text) {
            std::fprintf(stderr, "velduran: cannot read the script %s\n", parsed.options.script->string().c_str());
            return 2;
        }
        vd::ParsedScript script = vd::parse_script(*text);
        if (!script.error.empty()) {
            std::fprintf(stderr, "velduran: %s\n", script.error.c_str());
            return 2;
        }
        vd::window_script() = vd::ScriptRun{std::move(script.steps), 0, 0, {}};
    }

    // An unattended run (a fixed number of frames or a script, as the window
    // tests do) leaves the user's own files alone: no data folder, no
    // registration.
    const bool unattended = parsed.options.frames.has_value() || parsed.options.script.has_value();
    const vd::StartPaths paths{unattended ? std::nullopt : vd::data_dir()};
    vd::set_log_folder(paths.data_folder);
    if (!unattended) vd::register_url_scheme();

    // A second start hands its requests to the running program instead of
    // racing it for the autosave.
    std::optional<vd::InstanceLock> lock;
    if (paths.data_folder) {
        lock = vd::InstanceLock::acquire(*paths.data_folder);
        if (!lock) {
            std::vector<std::string> handed(args.begin(), args.end());
            if (vd::hand_over(*paths.data_folder, handed)) return 0;
            std::fprintf(stderr, "velduran: the program already runs and could not be handed the request\n");
            return 1;
        }
    }

    vd::WindowSettings settings;
    settings.title = std::string(vd::kProgramName);
    const vd::Prefs prefs = vd::read_prefs_at(paths.data_folder ? std::optional(*paths.data_folder / vd::kPrefsFileName)
                                                                : std::nullopt);
    settings.saved_rect = prefs.window;
    settings.icon = vd::load_embedded_picture("velduran-app-icoon-256.png");

    vd::App app;
    vd::GtkFileDialog dialog;
    std::optional<std::filesystem::path> file;
    if (requests.file) file = std::filesystem::path(*requests.file);

    vd::WindowHooks hooks;
    hooks.start = [&app, &paths, &file] {
        if (!vd::kit::install_fonts_and_theme()) {
            std::fprintf(stderr, "velduran: cannot build the fonts; using ImGui's own font\n");
        }
        vd::kit::set_translator(&vd::kit_translate);
        vd::kit::set_help_link_provider(&vd::help_link_hook);
        vd::app_start_with_theme(app, paths, file);
    };
    // What later starts handed over, looked for on the window's clock also
    // while nothing is drawn, and taken by the next frame.
    vd::HandoverPoll handover_poll;
    std::vector<std::vector<std::string>> handed_over;
    hooks.wake = [&paths, &handover_poll, &handed_over] {
        if (!paths.data_folder) return false;
        for (std::vector<std::string>& handed : vd::poll_handovers(handover_poll, *paths.data_folder, glfwGetTime())) {
            handed_over.push_back(std::move(handed));
        }
        return !handed_over.empty();
    };
    hooks.frame = [&app, &dialog, &handed_over] {
        // After the first frame, which takes this start's own requests; the
        // wake hook asks for the next frame while any wait.
        if (app.frame_count > 0) {
            for (const std::vector<std::string>& handed : std::exchange(handed_over, {})) {
                const std::vector<std::string_view> views(handed.begin(), handed.end());
                vd::take_handed_over_requests(app, vd::parse_command_line(views));
            }
        }
        app.dropped_files = vd::take_dropped_files();
        // The letter shortcuts go by what the keyboard layout prints on a key.
        vd::update_app(app, dialog, [](int code) { return glfwGetKeyName(code, 0); });
        if (GLFWwindow* window = glfwGetCurrentContext()) {
            // "Afsluiten" ends the program as the window's close button does.
            if (app.menu_requests.close_window) glfwSetWindowShouldClose(window, GLFW_TRUE);
            const std::string title = vd::window_title(app);
            if (title != app.last_title) {
                glfwSetWindowTitle(window, title.c_str());
                app.last_title = title;
            }
        }
        // Help links clicked in this frame open in the desktop's browser.
        for (const std::string& url : vd::kit::take_requested_urls()) {
            const std::string error = vd::open_in_browser(url);
            if (!error.empty()) std::fprintf(stderr, "velduran: %s\n", error.c_str());
        }
    };
    // The geometry the next start reopens at, kept in memory until the
    // preferences are written.
    hooks.geometry = [&app](const vd::WindowGeometry& geometry) { vd::keep_window_geometry(app.prefs, geometry); };
    hooks.repaint_at = [&app] { return app.repaint_at; };
    hooks.exit = [&app, &paths] { vd::app_exit(app, paths); };
    const int status = vd::run_window(settings, parsed.options, hooks);
    if (const std::optional<vd::ScriptRun>& script = vd::window_script()) {
        for (const std::string& failure : script->failures) std::fprintf(stderr, "velduran: %s\n", failure.c_str());
        if (!script->failures.empty()) return 1;
        if (script->next < script->steps.size()) {
            std::fprintf(stderr, "velduran: the window closed before the script's last step\n");
            return 1;
        }
    }
    return status;
}
