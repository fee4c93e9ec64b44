/*
 * Turns each image source in a shape list that has not been seen before into a texture: it reads
 * the bytes, decodes them to RGBA, uploads them and records the outcome. Success goes into the
 * texture table and a failure at any step into the failed set, so later calls with the same source
 * stop after two lookups.
 */
#include "theme/picture_texture.h"

#include <optional>
#include <span>

#include "theme/gl_texture.h"
#include "theme/picture_pixels.h"

namespace vd {
namespace {

ReadResult read_source(std::string_view source) { return read_bytes_or_logo(source); }

TextureHandle upload_picture(const RgbaImage& image, const std::string& name) {
    return upload_rgba_texture_mipmapped(image, name);
}

}  // namespace

PictureTextureServices builtin_picture_texture_services() { return {&read_source, &upload_picture}; }

void picture_texture(PictureTextures& textures, FailedImages& failed, const std::vector<Shape>& shapes,
                     const PictureTextureServices& services) {
    if (services.read == nullptr || services.upload == nullptr) return;
    for (const Shape& shape : shapes) {
        const ShapeImage* image = std::get_if<ShapeImage>(&shape);
        if (image == nullptr) continue;
        const std::string& source = image->source;
        if (textures.contains(source) || failed.contains(source)) continue;
        const ReadResult read = services.read(source);
        std::optional<RgbaImage> pixels;
        if (read) {
            const std::string& bytes = *read.bytes;
            pixels = picture_pixels(
                std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        }
        // Empty `pixels` stands for a failed read as well as a failed decode, so the one null test
        // below covers all three failures. Past that test `pixels` is known to hold a value.
        const TextureHandle texture = pixels ? services.upload(*pixels, source) : nullptr;
        if (texture == nullptr) {
            failed.insert(source);
            continue;
        }
        textures.emplace(source, PictureTexture{texture, pixels->width, pixels->height});
    }
}

void picture_texture(App& app, const std::vector<Shape>& shapes) {
    picture_texture(app.textures, app.failed_images, shapes, builtin_picture_texture_services());
}

}  // namespace vd
