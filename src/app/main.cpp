// The program: reads the command line, opens the window and draws the App
// into it every frame until the window closes.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/frame.h"
#include "app/window.h"
#include "app/window_options.h"
#include "lang/lookup.h"
#include "ui_parts/browser.h"
#include "ui_parts/help_links.h"
#include "widgets/buttons.h"
#include "widgets/text_hooks.h"
#include "widgets/theme.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argc > 0 ? argv + 1 : argv, argv + argc);
    const vd::ParsedOptions parsed = vd::parse_window_options(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "velduran: %s\n", parsed.error.c_str());
        return 2;
    }

    vd::App app;
    vd::WindowSettings settings;
    settings.title = std::string(vd::kProgramName);

    vd::WindowHooks hooks;
    hooks.start = [] {
        if (!vd::kit::install_fonts_and_theme()) {
            std::fprintf(stderr, "velduran: cannot build the fonts; using ImGui's own font\n");
        }
        vd::kit::set_translator(&vd::kit_translate);
        vd::kit::set_help_link_provider(&vd::help_link_hook);
    };
    hooks.frame = [&app] {
        vd::draw_frame(app);
        // Help links clicked in this frame open in the desktop's browser.
        for (const std::string& url : vd::kit::take_requested_urls()) {
            const std::string error = vd::open_in_browser(url);
            if (!error.empty()) std::fprintf(stderr, "velduran: %s\n", error.c_str());
        }
    };
    return vd::run_window(settings, parsed.options, hooks);
}
