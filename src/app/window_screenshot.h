// Screenshots of the window: the pixels of the last frame, written as PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vd {

struct Screenshot {
    int width = 0;
    int height = 0;
    // 8-bit RGBA, `width` pixels a row, rows from the bottom up as OpenGL
    // reads them back.
    std::vector<std::uint8_t> rgba_bottom_up;
};

// Writes `shot` to `path` as an RGBA PNG, whole (platform::write_file_atomic),
// so that a reader never sees half a picture. Creates the missing parent
// folders. Returns what went wrong, or an empty text.
std::string write_screenshot_png(const std::filesystem::path& path, const Screenshot& shot);

}  // namespace vd
