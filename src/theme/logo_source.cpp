/*
 * Looks up a built-in picture by name, decodes it and moves its pixels into an RgbaImage, giving
 * nullopt when either step yields nothing.
 */
#include "theme/logo_source.h"

#include "draw/images.h"
#include "draw/picture.h"

namespace vd {

std::optional<RgbaImage> load_embedded_picture(std::string_view name) {
    const std::span<const std::uint8_t> bytes = embedded_image(name);
    if (bytes.empty()) return std::nullopt;
    std::optional<Picture> picture = decode_picture(bytes);
    if (!picture) return std::nullopt;
    return RgbaImage{picture->width, picture->height, std::move(picture->rgba)};
}

}  // namespace vd
