// The program's command line as the window runner needs it: the file to
// open and the options of unattended runs (a fixed number of frames and a
// screenshot at the end, used by the window smoke test).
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
};

struct ParsedOptions {
    WindowOptions options;
    // Empty when the command line was read; else what is wrong with it.
    std::string error;
};

// Reads the arguments after the program's name. Options the runner does not
// know are skipped (other parts of the program read their own); --frames and
// --screenshot with a missing or unusable value are an error.
ParsedOptions parse_window_options(std::span<const std::string_view> args);

}  // namespace vd
