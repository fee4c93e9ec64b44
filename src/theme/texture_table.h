// The pictures of sheets as textures of the window's renderer, by the
// picture's source (a file path or a built-in logo reference), and the
// sources that could not be read. Plain data: the UI layer makes the
// textures and the painter finds them here.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

namespace vd {

// The renderer's texture handle, as the GUI toolkit passes it (a pointer).
using TextureHandle = void*;

struct PictureTexture {
    TextureHandle texture = nullptr;
    std::uint32_t width = 0;   // pixels
    std::uint32_t height = 0;  // pixels
};
using PictureTextures = std::unordered_map<std::string, PictureTexture>;

// Sources that failed once; they are not tried again in this run.
using FailedImages = std::set<std::string>;

}  // namespace vd
