/*
 * Encodes a bottom-up RGBA picture as PNG in memory and then writes it to disk in one go.
 * write_screenshot_png checks the picture's size first, because encode_png hands libpng a bare
 * pointer, and touches the file system only once the encoding has succeeded. Failures come back as
 * text.
 */
#include "app/window_screenshot.h"

#include <cstring>
#include <optional>
#include <system_error>

#include <png.h>

#include "platform/file_io.h"

namespace vd {
namespace {

// The picture as the bytes of a PNG file; none when libpng refuses it.
std::optional<std::string> encode_png(const Screenshot& shot, std::string& error) {
    png_image image;
    // libpng requires the struct to be zeroed before its version and size are filled in.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(shot.width);
    image.height = static_cast<png_uint_32>(shot.height);
    image.format = PNG_FORMAT_RGBA;
    // A negative row stride tells libpng that the rows run bottom-up.
    const auto row_stride = -static_cast<png_int_32>(static_cast<std::size_t>(shot.width) * 4);

    // The first call measures, the second writes.
    png_alloc_size_t size = 0;
    // A null buffer makes libpng only report the size it needs.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, shot.rgba_bottom_up.data(), row_stride, nullptr) != 0) {
        std::string bytes(size, '\0');
        if (png_image_write_to_memory(&image, bytes.data(), &size, 0, shot.rgba_bottom_up.data(), row_stride,
                                      nullptr) != 0) {
            // The second call sets size to the bytes really written, so the string is cut to that.
            bytes.resize(size);
            return bytes;
        }
    }
    error = image.message;
    png_image_free(&image);
    return std::nullopt;
}

}  // namespace

std::string write_screenshot_png(const std::filesystem::path& path, const Screenshot& shot) {
    const std::size_t stride = static_cast<std::size_t>(shot.width) * 4;
    // The buffer must hold exactly width * 4 * height bytes, 24 for a picture of 2 by 3; with
    // fewer, libpng would read past its end.
    if (shot.width <= 0 || shot.height <= 0 ||
        shot.rgba_bottom_up.size() != stride * static_cast<std::size_t>(shot.height)) {
        return "the screenshot has no pixels to write";
    }

    std::string error;
    const std::optional<std::string> png = encode_png(shot, error);
    if (!png) return "cannot encode the screenshot as PNG: " + error;

    std::error_code ec;
    // A bare file name has no parent, and creating an empty path would fail. Folders that already
    // exist are no error.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return "cannot create the folder " + path.parent_path().string() + ": " + ec.message();

    if (!platform::write_file_atomic(path, *png, &error)) return "cannot write " + path.string() + ": " + error;
    return {};
}

}  // namespace vd
