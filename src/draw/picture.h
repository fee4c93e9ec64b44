// Raster pictures: recognising PNG, JPEG, TIFF and BMP by their content,
// reading their size from the header, and decoding them to 8-bit RGBA.
//
// Pictures come from project files that may have been made anywhere, so the
// decoders trust nothing: the size in the header is checked against
// kMaxPictureSide and kMaxPicturePixels before a single pixel is allocated,
// and a damaged file gives no picture instead of a crash or a huge buffer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vd {

enum class PictureFormat : std::uint8_t { Png, Jpeg, Tiff, Bmp };

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// Rows top to bottom, four bytes per pixel (R, G, B, A).
struct Picture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;
};

// 20000 pixels on a side and 40 million in all (160 MB as RGBA) is far more
// than any scan or logo needs and still fits the memory of a small laptop.
inline constexpr std::uint32_t kMaxPictureSide = 20000;
inline constexpr std::uint64_t kMaxPicturePixels = 40'000'000;

std::optional<PictureFormat> picture_format(std::span<const std::uint8_t> bytes);

// The width and height from the header alone, or none for an unknown or
// damaged format. No size limit applies here.
std::optional<PictureSize> picture_header_size(std::span<const std::uint8_t> bytes);

// The whole picture as RGBA, or none when the format is unknown, the file is
// damaged, or its size is over the limits.
std::optional<Picture> decode_picture(std::span<const std::uint8_t> bytes);

// The BMP reader of our own (uncompressed 1, 4, 8, 16, 24 and 32 bits and
// bit-field masks; run-length compressed files are refused).
std::optional<PictureSize> bmp_header_size(std::span<const std::uint8_t> bytes);
std::optional<Picture> decode_bmp(std::span<const std::uint8_t> bytes);

// Shrinks by area averaging so that the longer side is at most `max_side`
// (each side rounded down, at least 1); a smaller picture is returned as is.
Picture shrink_picture(const Picture& picture, std::uint32_t max_side);

// Baseline JPEG of the picture laid on white, full colour resolution.
std::optional<std::string> encode_jpeg_on_white(const Picture& picture, int quality);

}  // namespace vd
