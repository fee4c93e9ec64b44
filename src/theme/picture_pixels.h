// The pixels of a sheet's picture as they go to the screen: decoded from
// whatever the picture's source holds and scaled down when a side is over
// the texture limit, so that large scans stay within the texture memory.
// Also the width-to-height ratio that the plan keeps for a background.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "draw/picture.h"
#include "theme/resample.h"

namespace vd {

// The longest texture side; larger pictures are scaled down to it.
inline constexpr std::uint32_t kMaxTextureSide = 2048;

// The texture size of a picture of that size: unchanged up to
// kMaxTextureSide on both sides, else both sides times kMaxTextureSide over
// the longer side, truncated, at least 1 pixel.
PictureSize texture_size(std::uint32_t width, std::uint32_t height);

// The picture in the bytes (PNG, JPEG, TIFF or BMP, told by the content) as
// 8-bit RGBA at its texture size; none when it cannot be decoded.
std::optional<RgbaImage> picture_pixels(std::span<const std::uint8_t> bytes);

// The ratio of width to height of a picture of that size; a height of 0
// counts as 1.
float picture_aspect(std::uint32_t width, std::uint32_t height);

// The width-to-height ratio of the picture at a path or built-in reference
// ("velduran-logo:..."); none when it cannot be read or decoded.
std::optional<float> image_file_aspect(std::string_view path);

}  // namespace vd
