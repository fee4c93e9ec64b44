// The screen output of sheets: paints a sheet's shapes through ImGui's
// painter the way the PDF and SVG writers print them (same colours, the
// same 0.8 font size and baseline of texts, the same dash pattern, the
// watermark translucent).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <imgui.h>

#include "draw/sheet.h"
#include "theme/texture_table.h"

namespace vd {

// Screen position = origin + sheet position × scale (pixels per tenth of a
// millimetre).
struct ShapeView {
    ImVec2 origin;
    float scale = 1.0f;

    ImVec2 at(float x, float y) const { return ImVec2(origin.x + x * scale, origin.y + y * scale); }
};

// Pictures of Image shapes are found by their source in `PictureTextures`
// (theme/texture_table.h); a source without a texture (a file that is
// missing or could not be read) shows a grey box with both diagonals, so the
// picture's place stays visible as it does in the PDF.

// How one Image shape is painted: its corners on screen (top-left,
// top-right, bottom-right, bottom-left of the picture, turned with it), and
// the texture when there is one.
struct ImagePaint {
    enum class Kind : std::uint8_t { Nothing, Picture, Placeholder };
    Kind kind = Kind::Nothing;  // Nothing: a size or place that is no number
    std::array<ImVec2, 4> corners{};
    TextureHandle texture = nullptr;
};
ImagePaint image_paint(const ShapeImage& image, const ShapeView& view, const PictureTextures& pictures);

// Paints every shape in list order, clipped to the target rectangle.
void paint_shapes(const std::vector<Shape>& shapes, ImDrawList* painter, const ShapeView& view,
                  const PictureTextures& pictures, ImVec2 target_min, ImVec2 target_max);

// Colour of a shape colour on screen; the watermark at the translucency the
// PDF writer gives it.
ImU32 shape_colour(ShapeColour colour);

// Triangles (as index triples into `points`) that fill a simple polygon,
// convex or not, by ear clipping. Degenerate input gives fewer triangles,
// never a crash.
std::vector<int> triangulate_polygon(const std::vector<ImVec2>& points);

}  // namespace vd
