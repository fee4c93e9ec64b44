// The program's own logos as GPU textures of exactly the pixel size at which
// they are shown, made once per picture name and pixel height and kept for
// the rest of the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <imgui.h>

#include "theme/resample.h"
#include "widgets/response.h"

namespace vd {

// Where the pictures come from and where the textures go. The built-in
// pictures (by name) and their decoder come with the sheets module; the
// texture upload with the window's renderer. Tests pass their own.
struct LogoServices {
    // The decoded picture stored under that name, or none.
    std::optional<RgbaImage> (*load)(std::string_view name) = nullptr;
    // A texture of the straight RGBA pixels with linear filtering, clamped
    // edges and no mipmaps, named for debugging; null when it fails.
    ImTextureID (*upload)(const RgbaImage& image, const std::string& debug_name) = nullptr;
};

struct LogoEntry {
    ImTextureID texture = nullptr;
    std::uint32_t width = 0;   // pixels
    std::uint32_t height = 0;  // pixels
};

// One per UI thread; entries are never removed.
struct LogoCache {
    std::unordered_map<std::string, LogoEntry> entries;  // key: name, "/", pixel height
    // Pictures decoded and sized whose upload failed: only the upload is
    // tried again, not the decoding (which would cost every frame).
    std::unordered_map<std::string, RgbaImage> waiting;
};
LogoCache& logo_cache();

// The logo as an image `height` points high (width in proportion). A
// missing or undecodable picture shows an empty square of that height and
// is tried again next frame.
kit::Response logo_texture(std::string_view name, float height, const LogoServices& services);

// The same with the pictures built into the program and the window's
// OpenGL textures: what the program's screens call.
kit::Response logo_texture(std::string_view name, float height);
LogoServices builtin_logo_services();

// The texture for (name, pixel height), made on first use; none on failure.
std::optional<LogoEntry> logo_entry(LogoCache& cache, std::string_view name, std::uint32_t pixel_height,
                                    const LogoServices& services);

}  // namespace vd
