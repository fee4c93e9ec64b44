/*
 * Turns RGBA pixels into OpenGL textures that ImGui can draw. Both public functions go through one
 * upload routine and differ only in whether it also asks for mipmaps. The calls act on the current
 * context, so they belong on the thread that holds it. Nothing here deletes a texture; its name
 * passes to the caller.
 */
#include "theme/gl_texture.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <GL/gl.h>

#include <cstdint>

namespace vd {
namespace {

// glGenerateMipmap is OpenGL 3.0, beyond what the system's gl.h declares; it
// is looked up in the current context.
using GenerateMipmap = void (*)(GLenum target);

GenerateMipmap generate_mipmap() {
    return reinterpret_cast<GenerateMipmap>(glfwGetProcAddress("glGenerateMipmap"));
}

ImTextureID upload(const RgbaImage& image, bool mipmaps) {
    // The product is formed in size_t, not in 32 bits, and a buffer that is too short is refused
    // because glTexImage2D would read past its end.
    if (image.width == 0 || image.height == 0 || image.rgba.size() < std::size_t{image.width} * image.height * 4) {
        return nullptr;
    }
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    if (texture == 0) return nullptr;
    glBindTexture(GL_TEXTURE_2D, texture);
    // The filter depends on this pointer: a mipmap filter on a texture with only level 0 would
    // leave it incomplete, and it would not sample properly.
    const GenerateMipmap make_levels = mipmaps && glfwGetCurrentContext() != nullptr ? generate_mipmap() : nullptr;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, make_levels != nullptr ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(image.width), static_cast<GLsizei>(image.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    if (make_levels != nullptr) make_levels(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    // ImGui's OpenGL backend takes the texture name as the id.
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));
}

}  // namespace

ImTextureID upload_rgba_texture(const RgbaImage& image, const std::string& debug_name) {
    (void)debug_name;  // OpenGL 3.3 has no object labels without KHR_debug
    return upload(image, false);
}

ImTextureID upload_rgba_texture_mipmapped(const RgbaImage& image, const std::string& debug_name) {
    (void)debug_name;
    return upload(image, true);
}

}  // namespace vd
