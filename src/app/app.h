// The application object: everything the user interface keeps between
// frames. It lives on the UI thread for the whole run; the frame function
// draws from it every frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vd {

// The program's name, shown in the window title and at the top of the window.
inline constexpr std::string_view kProgramName = "Velduran";

// The status line before anything has happened, in the current language.
std::string_view ready_status();

struct App {
    // The status line at the bottom of the window; empty until something
    // happened, when the frame shows the ready text (`ready_status`).
    std::string status;
    // The project's file; none for a project never saved or opened.
    std::optional<std::filesystem::path> file_path;
    // Number of frames drawn so far.
    std::uint64_t frame_count = 0;
};

}  // namespace vd
