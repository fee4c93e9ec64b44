// The program's command line as the window runner needs it: the file to
// open and the options of unattended runs (a fixed number of frames, a
// screenshot at the end and a script of steps, used by the window tests).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vd {

struct WindowOptions {
    // The last plain argument. Arguments beginning with "--" are options and
    // never a file, so an option can never be opened by mistake.
    std::optional<std::filesystem::path> file;
    // --frames=N: close the window after N frames; none: run until closed.
    std::optional<std::uint64_t> frames;
    // --screenshot=PATH: after the last frame, write the window's pixels to
    // PATH as a PNG.
    std::optional<std::filesystem::path> screenshot;
    // --script=PATH: run the steps of that file between frames (for tests;
    // the steps are described in app/window_script.h). Like --frames, a
    // scripted run leaves the user's data folder alone.
    std::optional<std::filesystem::path> script;
};

struct ParsedOptions {
    WindowOptions options;
    // Empty when the command line was read; else what is wrong with it.
    std::string error;
};

// Reads the arguments after the program's name. Options the runner does not
// know are skipped (other parts of the program read their own); --frames,
// --screenshot and --script with a missing or unusable value are an error.
ParsedOptions parse_window_options(std::span<const std::string_view> args);

}  // namespace vd
