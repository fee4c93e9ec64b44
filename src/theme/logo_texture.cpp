/*
 * Draws logos from textures resampled to the pixel height they need on screen. A draw call works
 * out that height, asks the cache for an entry and lays out the image or an empty square. On a
 * miss the picture is loaded, resized and uploaded through the given services, passing through the
 * waiting map before it becomes an entry.
 */
#include "theme/logo_texture.h"

#include <imgui_internal.h>

#include "theme/gl_texture.h"
#include "theme/logo_source.h"

namespace vd {

LogoCache& logo_cache() {
    thread_local LogoCache cache;
    return cache;
}

std::optional<LogoEntry> logo_entry(LogoCache& cache, std::string_view name, std::uint32_t pixel_height,
                                    const LogoServices& services) {
    const std::string key = std::string(name) + "/" + std::to_string(pixel_height);
    if (const auto found = cache.entries.find(key); found != cache.entries.end()) return found->second;
    // Checked only after the cache, so finished entries are served even without services.
    if (services.load == nullptr || services.upload == nullptr) return std::nullopt;
    auto waiting = cache.waiting.find(key);
    if (waiting == cache.waiting.end()) {
        const std::optional<RgbaImage> picture = services.load(name);
        if (!picture || picture->width == 0 || picture->height == 0) return std::nullopt;
        const std::uint32_t tw = logo_pixel_width(picture->width, picture->height, pixel_height);
        RgbaImage sized = resample_lanczos3(*picture, tw, pixel_height);
        if (sized.rgba.empty()) return std::nullopt;
        waiting = cache.waiting.emplace(key, std::move(sized)).first;
    }
    const RgbaImage& sized = waiting->second;
    const ImTextureID texture = services.upload(sized, "velduran-logo/" + key);
    if (texture == nullptr) return std::nullopt;
    // The entry must be filled before the erase below, because `sized` refers to the element being
    // erased.
    const LogoEntry entry{texture, sized.width, sized.height};
    cache.waiting.erase(waiting);
    cache.entries.emplace(key, entry);
    return entry;
}

kit::Response logo_texture(std::string_view name, float height, const LogoServices& services) {
    const float scale = ImGui::GetIO().DisplayFramebufferScale.y > 0.0f ? ImGui::GetIO().DisplayFramebufferScale.y : 1.0f;
    const std::uint32_t px = logo_pixel_height(height, scale);
    const std::optional<LogoEntry> entry = logo_entry(logo_cache(), name, px, services);
    if (!entry) return kit::allocate(ImVec2(height, height), kit::Sense::Hover, std::string(name) + "##logo");
    // The width comes from the texture's own proportions: 120 x 40 pixels shown 20 points high
    // gives 120 x 20 / 40 = 60 points.
    const float width = static_cast<float>(entry->width) * height / static_cast<float>(px);
    const kit::Response r = kit::allocate(ImVec2(width, height), kit::Sense::Hover, std::string(name) + "##logo");
    if (r.visible) ImGui::GetWindowDrawList()->AddImage(entry->texture, r.min, r.max);
    return r;
}

LogoServices builtin_logo_services() { return {&load_embedded_picture, &upload_rgba_texture}; }

kit::Response logo_texture(std::string_view name, float height) {
    return logo_texture(name, height, builtin_logo_services());
}

}  // namespace vd
