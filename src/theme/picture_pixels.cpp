/*
 * Decodes picture bytes and shrinks the result when a side exceeds the texture limit, and works
 * out width-to-height ratios. The pixel path decodes, computes the target size and resamples only
 * if that size differs. The ratio path reads a file or built-in logo and decodes it in full, but
 * uses only its dimensions.
 */
#include "theme/picture_pixels.h"

#include <algorithm>
#include <string>
#include <utility>

#include "draw/images.h"

namespace vd {

PictureSize texture_size(std::uint32_t width, std::uint32_t height) {
    const std::uint32_t longer = std::max(width, height);
    if (longer <= kMaxTextureSide) return {width, height};
    // In whole numbers, so that the longer side comes out at exactly the limit.
    auto scaled = [&](std::uint32_t side) {
        // The 64-bit product cannot overflow. For 4000 x 3000 the sides become 2048 and 3000 x
        // 2048 / 4000 = 1536.
        const std::uint64_t s = std::uint64_t{side} * kMaxTextureSide / longer;
        // A very thin picture would otherwise lose a side: 2 x 2048 / 10000 truncates to 0.
        return static_cast<std::uint32_t>(std::max<std::uint64_t>(s, 1));
    };
    return {scaled(width), scaled(height)};
}

std::optional<RgbaImage> picture_pixels(std::span<const std::uint8_t> bytes) {
    std::optional<Picture> picture = decode_picture(bytes);
    if (!picture || picture->width == 0 || picture->height == 0) return std::nullopt;
    RgbaImage image{picture->width, picture->height, std::move(picture->rgba)};
    const PictureSize size = texture_size(image.width, image.height);
    if (size.width == image.width && size.height == image.height) return image;
    RgbaImage scaled = resample_lanczos3(image, size.width, size.height);
    if (scaled.rgba.empty()) return std::nullopt;
    return scaled;
}

float picture_aspect(std::uint32_t width, std::uint32_t height) {
    return static_cast<float>(width) / static_cast<float>(height == 0 ? 1 : height);
}

std::optional<float> image_file_aspect(std::string_view path) {
    const ReadResult read = read_bytes_or_logo(path);
    if (!read) return std::nullopt;
    const std::string& bytes = *read.bytes;
    const std::optional<Picture> picture =
        decode_picture({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (!picture) return std::nullopt;
    return picture_aspect(picture->width, picture->height);
}

}  // namespace vd
