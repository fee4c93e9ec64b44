// Textures for the pictures of sheets (plan scans, pictures on the plan,
// logos), made once per picture source before a sheet is painted and kept
// for the whole run; a source that cannot be read or decoded is noted and
// not tried again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "draw/images.h"
#include "draw/sheet.h"
#include "theme/resample.h"
#include "theme/texture_table.h"

namespace vd {

// Where the bytes come from and where the textures go; tests pass their own.
struct PictureTextureServices {
    // The bytes at a path or built-in reference.
    ReadResult (*read)(std::string_view source) = nullptr;
    // A texture of the RGBA pixels with linear filtering, clamped edges and
    // linear mipmaps, named after the source; null when it fails.
    TextureHandle (*upload)(const RgbaImage& image, const std::string& name) = nullptr;
};

// The files and built-in pictures, into the window's OpenGL textures.
PictureTextureServices builtin_picture_texture_services();

// Gives every Image shape of the list whose source is neither in `textures`
// nor in `failed` a texture, in list order; a source that cannot be read,
// decoded or uploaded goes into `failed`.
void picture_texture(PictureTextures& textures, FailedImages& failed, const std::vector<Shape>& shapes,
                     const PictureTextureServices& services);

// The same on the App's textures with the built-in services: what the frame
// calls before it paints a sheet.
void picture_texture(App& app, const std::vector<Shape>& shapes);

}  // namespace vd
