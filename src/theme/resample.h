// Resampling pictures to the exact pixel size at which they are shown, with
// the Lanczos-3 filter, so that logos stay sharp at every display scale.
#pragma once

#include <cstdint>
#include <vector>

namespace vd {

// Straight (not premultiplied) 8-bit RGBA, rows top to bottom.
struct RgbaImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;
};

// The pixel height for a height in points: rounded (halves away from zero),
// at least 1, saturated at the largest 32-bit value.
std::uint32_t logo_pixel_height(float points, float pixels_per_point);
// The width that keeps the proportions at that pixel height, at least 1.
std::uint32_t logo_pixel_width(std::uint32_t width, std::uint32_t height, std::uint32_t target_height);

// The picture at the target size: a copy when the size is unchanged, else
// Lanczos-3, first vertically and then horizontally, in floating point, the
// kernel widened by the reduction ratio. An empty picture or target gives an
// empty image.
RgbaImage resample_lanczos3(const RgbaImage& source, std::uint32_t target_width, std::uint32_t target_height);

}  // namespace vd
