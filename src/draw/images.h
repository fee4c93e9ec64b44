// Built-in pictures and the readers behind picture paths.
//
// Wherever a picture path is stored (an Image shape, the installer's logo, a
// plan picture) the reference "velduran-logo:" followed by the name of a
// built-in picture may stand instead. These readers resolve both forms.
// Picture files come from project files made elsewhere, so a path is only
// read when it names a regular file of at most kMaxPictureFileBytes: a path
// to a device, a pipe or a huge file cannot stall or exhaust the program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "draw/picture.h"
#include "draw/sheet.h"

namespace vd {

inline constexpr std::string_view kLogoPrefix = "velduran-logo:";
inline constexpr std::string_view kLightLogoRef = "velduran-logo:velduran-logo-licht.png";
// The light logo's aspect (1600 / 349).
inline constexpr float kLightLogoAspect = 4.584527f;

// 64 MiB: a scanned A3 page at 600 dpi as an uncompressed TIFF is about 100
// MB, but nothing the program writes or imports for a plan comes near it.
inline constexpr std::uint64_t kMaxPictureFileBytes = 64ull << 20;

enum class ReadErrorKind : std::uint8_t { NotFound, InvalidData, TooLarge, NotAFile, Io };

struct ReadError {
    ReadErrorKind kind = ReadErrorKind::Io;
    std::string message;
};

// Either the bytes or the reason they could not be read.
struct ReadResult {
    std::optional<std::string> bytes;
    ReadError error;

    explicit operator bool() const { return bytes.has_value(); }
};

// The bytes of a built-in picture by name; a leading "velduran-logo:" is
// dropped first. Empty when there is none of that name.
std::span<const std::uint8_t> embedded_image(std::string_view name);

// The built-in SVG text of the light logo.
std::string_view svg_logo_text();

// The whole file, or a copy of the built-in picture a reference names. A
// reference to an unknown name fails with NotFound and the name as message.
// A file must be regular and at most `max_bytes` long.
ReadResult read_bytes_or_logo(std::string_view path,
                              std::uint64_t max_bytes = kMaxPictureFileBytes);
ReadResult read_bytes_or_logo_path(const std::filesystem::path& path,
                                   std::uint64_t max_bytes = kMaxPictureFileBytes);

// As read_bytes_or_logo; bytes that are not UTF-8 fail with InvalidData.
ReadResult read_text_or_logo(std::string_view path,
                             std::uint64_t max_bytes = kMaxPictureFileBytes);

// Pixel size from the picture's header; none on any failure.
std::optional<PictureSize> read_image_size(std::string_view path);

// The decoded picture at a path or reference; none on any failure or when
// the picture is over the size limits of picture.h.
std::optional<Picture> read_picture(std::string_view path);

// Appends the light product logo with its top-left corner at `corner` and
// the given height.
void push_logo(Sheet& sheet, Vec2 corner, float height);

}  // namespace vd
