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

}  // namespace vd
