// Textures of the window's OpenGL renderer from RGBA pixels.
#pragma once

#include <string>

#include <imgui.h>

#include "theme/resample.h"

namespace vd {

// A texture of the straight RGBA pixels with linear filtering, clamped edges
// and no mipmaps; null without a current OpenGL context or for an empty
// image. The debug name is given to the driver where it keeps labels.
ImTextureID upload_rgba_texture(const RgbaImage& image, const std::string& debug_name);

// The same with a full chain of mipmaps, sampled linearly between pixels and
// between levels, for pictures drawn at any zoom (plan scans, logos on
// sheets). Without the driver's mipmap generation it is the plain texture.
ImTextureID upload_rgba_texture_mipmapped(const RgbaImage& image, const std::string& debug_name);

}  // namespace vd
