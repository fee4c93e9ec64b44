/*
 * Paints the shapes of a sheet into an ImGui draw list, following the measures of the PDF writer.
 * The list is walked once, in order, inside a clip rectangle, so later shapes cover earlier ones;
 * the view turns sheet positions into screen positions and its scale turns lengths. Dashes,
 * polygon fills, text and pictures go through helpers, and these rely on separate functions for
 * colours, picture corners and triangulation that compute without drawing. Nothing is kept between
 * calls, and textures are only looked up in the caller's table.
 */
#include "ui_parts/paint_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <imgui_internal.h>

#include "widgets/fonts.h"

namespace vd {
namespace {

// One PDF point in sheet units (tenths of a millimetre): the dash pattern
// of the PDF writer is 3 points on, 2 off, whatever the page scale.
constexpr float kPointInSheetUnits = 3.5277778f;
// The PDF writer's watermark opacity (its /ca 0.28).
constexpr float kWatermarkOpacity = 0.28f;
// PDF and SVG font sizes are em sizes; ImGui sizes a font by its line
// (ascender to descender), which for Inter is 1.21 em.
constexpr float kInterLinePerEm = 1.2109375f;

// Lines are at least 1 wide on screen, so that they do not fade away when zoomed out: width 2 at
// scale 0.25 would be 0.5 and becomes 1. Zero and negative widths give 1 as well.
float stroke_width(float width, float scale) { return std::max(width > 0.0f ? width * scale : 0.0f, 1.0f); }

// Draws each dash as a line of its own, stepping along the unit direction from a to b. At scale 1
// a dash is about 10.6 long and a gap about 7.1; the last dash is cut at b.
void dashed_line(ImDrawList* painter, ImVec2 a, ImVec2 b, ImU32 colour, float width, float scale) {
    const float on = 3.0f * kPointInSheetUnits * scale;
    const float off = 2.0f * kPointInSheetUnits * scale;
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The negated tests also catch not-a-number. A line without length would divide by zero below,
    // and dashes this short would not be seen as dashes, so a plain line is drawn.
    if (!(length > 0.0f) || !(on > 0.1f)) {
        painter->AddLine(a, b, colour, width);
        return;
    }
    const float ux = dx / length;
    const float uy = dy / length;
    // A cap on the number of dashes keeps a zoomed-out absurd line cheap.
    int dashes = 0;
    for (float t = 0.0f; t < length && dashes < 4096; t += on + off, ++dashes) {
        const float e = std::min(t + on, length);
        painter->AddLine(ImVec2(a.x + ux * t, a.y + uy * t), ImVec2(a.x + ux * e, a.y + uy * e), colour, width);
    }
}

// Twice the signed area of the triangle o, a, b. The sign tells on which side of the line from o
// to a the point b lies, and 0 means on it: (0,0), (1,0), (0,1) gives 1.
float cross(ImVec2 o, ImVec2 a, ImVec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The point is inside when it does not lie on different sides of the edges, whichever way the
// triangle winds. A zero counts for neither side, so points on an edge or a corner are inside too.
bool inside_triangle(ImVec2 p, ImVec2 a, ImVec2 b, ImVec2 c) {
    const float d1 = cross(a, b, p);
    const float d2 = cross(b, c, p);
    const float d3 = cross(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

void fill_polygon(ImDrawList* painter, const std::vector<ImVec2>& points, ImU32 colour) {
    if (points.size() < 3) return;
    // ImGui's own polygon fill expects a convex outline, so the polygon is cut into triangles to
    // allow hollow corners.
    const std::vector<int> triangles = triangulate_polygon(points);
    // Anti-aliased triangles leave a faint seam along every shared edge;
    // the outline stroked afterwards gives the smooth border.
    const ImDrawListFlags saved = painter->Flags;
    painter->Flags &= ~ImDrawListFlags_AntiAliasedFill;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        painter->AddTriangleFilled(points[static_cast<std::size_t>(triangles[i])],
                                   points[static_cast<std::size_t>(triangles[i + 1])],
                                   points[static_cast<std::size_t>(triangles[i + 2])], colour);
    }
    // The flags hold for everything drawn into this list, so they are put back for the shapes that
    // follow.
    painter->Flags = saved;
}

// Adds the text unturned, shifted for its alignment, and then turns the vertices this produced.
// Text with a size or position that is not finite is skipped, as it would put broken vertices into
// the draw list.
void paint_text(ImDrawList* painter, const ShapeText& s, const ShapeView& view) {
    if (s.text.empty() || !std::isfinite(s.size) || !std::isfinite(s.x) || !std::isfinite(s.y)) return;
    // The em is 0.8 of the shape's size: size 10 at scale 1 gives an em of 8 and an ImGui line
    // size of about 9.69.
    const float em = s.size * 0.8f * view.scale;
    const float size = em * kInterLinePerEm;
    if (!(size > 0.5f)) return;
    ImFont* font = kit::font(s.bold ? kit::FontFamily::SemiBold : kit::FontFamily::Regular, size);
    // The font may be built at another size than the one drawn, so its metrics must be multiplied
    // by this ratio.
    const float ratio = size / font->FontSize;
    const char* begin = s.text.data();
    const char* end = begin + s.text.size();
    const float width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end).x;
    // Stays 0 for the alignments not named below, whose text starts at the anchor.
    float dx = 0.0f;
    if (s.align == TextAlign::Center) dx = -width * 0.5f;
    if (s.align == TextAlign::Right) dx = -width;
    // Baseline as the PDF writer puts it: 0.35 of the font size below the
    // anchor, or 0.8 below it for a text hanging from the top.
    const float baseline = (s.align == TextAlign::TopLeft ? 0.8f : 0.35f) * em;
    // AddText takes the top of the line, so the ascent is taken off the baseline.
    const float top = baseline - font->Ascent * ratio;
    const ImVec2 anchor = view.at(s.x, s.y);
    // Marks where this text's vertices begin; the turn below must leave earlier shapes alone.
    const int first_vertex = painter->VtxBuffer.Size;
    painter->AddText(font, size, ImVec2(anchor.x + dx, anchor.y + top), shape_colour(s.colour), begin, end);
    if (s.angle != 0.0f && std::isfinite(s.angle)) {
        // ImGui draws no turned text: turn the glyph quads just added about
        // the anchor (clockwise for a positive angle, y pointing down).
        const float theta = s.angle * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(theta);
        const float n = std::sin(theta);
        // The positions are taken relative to the anchor, turned and put back. At 90 degrees an
        // offset of (1, 0) becomes (0, 1), which is downwards on the screen.
        for (int i = first_vertex; i < painter->VtxBuffer.Size; ++i) {
            ImVec2& p = painter->VtxBuffer[i].pos;
            const float x = p.x - anchor.x;
            const float y = p.y - anchor.y;
            p = ImVec2(anchor.x + x * c - y * n, anchor.y + x * n + y * c);
        }
    }
}

// The placeholder's line width in screen points, whatever the zoom.
constexpr float kPlaceholderWidth = 1.0f;

void paint_image(ImDrawList* painter, const ShapeImage& s, const ShapeView& view, const PictureTextures& pictures) {
    const ImagePaint paint = image_paint(s, view, pictures);
    const auto& [tl, tr, br, bl] = paint.corners;
    if (paint.kind == ImagePaint::Kind::Picture) {
        // Mirroring swaps the texture coordinates and leaves the corners alone, so it works the
        // same at every angle: with flip_x the left corners read u = 1 and the right ones u = 0.
        const float u0 = s.flip_x ? 1.0f : 0.0f;
        const float v0 = s.flip_y ? 1.0f : 0.0f;
        painter->AddImageQuad(static_cast<ImTextureID>(paint.texture), tl, tr, br, bl, ImVec2(u0, v0),
                              ImVec2(1.0f - u0, v0), ImVec2(1.0f - u0, 1.0f - v0), ImVec2(u0, 1.0f - v0));
    } else if (paint.kind == ImagePaint::Kind::Placeholder) {
        // A crossed frame holds the place of a picture that has no texture.
        const ImU32 colour = shape_colour(ShapeColour::Mist);
        painter->AddPolyline(paint.corners.data(), 4, colour, ImDrawFlags_Closed, kPlaceholderWidth);
        painter->AddLine(tl, br, colour, kPlaceholderWidth);
        painter->AddLine(tr, bl, colour, kPlaceholderWidth);
    }
}

}  // namespace

// Turns the corners about the picture's centre in sheet units and only then applies the view. They
// come in the order top left, top right, bottom right, bottom left of the unturned picture, which
// paint_image relies on for its texture coordinates.
ImagePaint image_paint(const ShapeImage& s, const ShapeView& view, const PictureTextures& pictures) {
    ImagePaint paint;
    const float theta = s.angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(theta);
    const float n = std::sin(theta);
    const auto corner = [&](float x, float y) { return view.at(s.cx + x * c - y * n, s.cy + x * n + y * c); };
    const float hw = s.w * 0.5f;
    const float hh = s.h * 0.5f;
    paint.corners = {corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)};
    // With a corner that is not finite the kind keeps its default and no texture is set.
    for (const ImVec2& p : paint.corners)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return paint;
    const auto found = pictures.find(s.source);
    // An entry with a null texture counts as missing, the same as no entry.
    if (found != pictures.end() && found->second.texture != nullptr) {
        paint.kind = ImagePaint::Kind::Picture;
        paint.texture = found->second.texture;
    } else {
        paint.kind = ImagePaint::Kind::Placeholder;
    }
    return paint;
}

ImU32 shape_colour(ShapeColour colour) {
    const auto rgb = colour_rgb(colour);
    // Adding 0.5 rounds to the nearest value: 0.28 * 255 + 0.5 is 71.9, which gives 71.
    const auto alpha = colour.tag == ColourTag::Watermark ? static_cast<int>(kWatermarkOpacity * 255.0f + 0.5f) : 255;
    return IM_COL32(rgb[0], rgb[1], rgb[2], alpha);
}

// Cuts the polygon into triangles by clipping ears and returns indices into `points`, three per
// triangle. An outline of n corners, wound either way, gives n - 2 triangles; fewer than 3 corners
// give none. Each cut searches the ring again and tests candidates against all remaining corners,
// so the cost climbs steeply with long outlines.
std::vector<int> triangulate_polygon(const std::vector<ImVec2>& points) {
    std::vector<int> result;
    const int n = static_cast<int>(points.size());
    if (n < 3) return result;
    // The indices of the corners not yet cut off, in outline order.
    std::vector<int> ring(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) ring[static_cast<std::size_t>(i)] = i;
    // The shoelace sum, twice the signed area, of which only the sign is used. The unit square
    // (0,0), (1,0), (1,1), (0,1) gives 2 and so a positive orientation.
    float area = 0.0f;
    for (int i = 0; i < n; ++i) {
        const ImVec2& a = points[static_cast<std::size_t>(i)];
        const ImVec2& b = points[static_cast<std::size_t>((i + 1) % n)];
        area += a.x * b.y - b.x * a.y;
    }
    const float orientation = area >= 0.0f ? 1.0f : -1.0f;
    // Each pass removes one ear; a ring without ears (self-intersecting or
    // degenerate) is closed off as a fan so that the loop always ends.
    while (ring.size() > 3) {
        bool clipped = false;
        const std::size_t m = ring.size();
        for (std::size_t i = 0; i < m; ++i) {
            const int ia = ring[(i + m - 1) % m];
            const int ib = ring[i];
            const int ic = ring[(i + 1) % m];
            const ImVec2& a = points[static_cast<std::size_t>(ia)];
            const ImVec2& b = points[static_cast<std::size_t>(ib)];
            const ImVec2& c = points[static_cast<std::size_t>(ic)];
            // The orientation makes outward corners positive for both windings. A hollow corner or
            // one on a straight line cannot be an ear.
            if (cross(a, b, c) * orientation <= 0.0f) continue;
            bool contains = false;
            // A triangle with another corner in it is no ear: cutting it off could fill area
            // outside the polygon.
            for (const int other : ring) {
                if (other == ia || other == ib || other == ic) continue;
                if (inside_triangle(points[static_cast<std::size_t>(other)], a, b, c)) {
                    contains = true;
                    break;
                }
            }
            if (contains) continue;
            result.insert(result.end(), {ia, ib, ic});
            // The search starts over after this, since the neighbours have changed and `m` no
            // longer matches the ring's size.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // The fan shares the ring's first corner: five corners left give 0-1-2, 0-2-3 and
            // 0-3-4.
            for (std::size_t i = 1; i + 1 < ring.size(); ++i) result.insert(result.end(), {ring[0], ring[i], ring[i + 1]});
            return result;
        }
    }
    result.insert(result.end(), {ring[0], ring[1], ring[2]});
    return result;
}

void paint_shapes(const std::vector<Shape>& shapes, ImDrawList* painter, const ShapeView& view,
                  const PictureTextures& pictures, ImVec2 target_min, ImVec2 target_max) {
    if (painter == nullptr) return;
    // The last argument intersects this rectangle with the clip already in force, so shapes stay
    // inside an enclosing panel too. Shapes are skipped with `continue` and not `return`, because
    // the pop at the end must be reached.
    painter->PushClipRect(target_min, target_max, true);
    for (const Shape& shape : shapes) {
        if (const auto* line = std::get_if<ShapeLine>(&shape)) {
            const ImVec2 a = view.at(line->x1, line->y1);
            const ImVec2 b = view.at(line->x2, line->y2);
            const float w = stroke_width(line->width, view.scale);
            if (line->dashed) {
                dashed_line(painter, a, b, shape_colour(line->colour), w, view.scale);
            } else {
                painter->AddLine(a, b, shape_colour(line->colour), w);
            }
        } else if (const auto* poly = std::get_if<ShapePoly>(&shape)) {
            if (poly->points.empty()) continue;
            std::vector<ImVec2> points;
            points.reserve(poly->points.size());
            for (const Vec2& p : poly->points) points.push_back(view.at(p.x, p.y));
            // Only a closed polygon is filled, as in the PDF.
            if (poly->closed && poly->fill) fill_polygon(painter, points, shape_colour(*poly->fill));
            // A filled, closed polygon of width 0 gets no outline. An open or unfilled one is
            // stroked even then, at the minimum width, as it would otherwise be invisible.
            if (poly->width > 0.0f || !poly->fill || !poly->closed) {
                painter->AddPolyline(points.data(), static_cast<int>(points.size()), shape_colour(poly->stroke),
                                     poly->closed ? ImDrawFlags_Closed : ImDrawFlags_None,
                                     stroke_width(poly->width, view.scale));
            }
        } else if (const auto* circle = std::get_if<ShapeCircle>(&shape)) {
            const ImVec2 c = view.at(circle->cx, circle->cy);
            // The sign of the radius is ignored; a zero, infinite or not-a-number radius is
            // skipped below.
            const float r = std::fabs(circle->r) * view.scale;
            if (!(r > 0.0f) || !std::isfinite(r)) continue;
            // A segment count of 0 lets ImGui choose one that suits the radius.
            if (circle->fill) painter->AddCircleFilled(c, r, shape_colour(*circle->fill), 0);
            if (circle->width > 0.0f || !circle->fill) {
                painter->AddCircle(c, r, shape_colour(circle->stroke), 0, stroke_width(circle->width, view.scale));
            }
        } else if (const auto* text = std::get_if<ShapeText>(&shape)) {
            paint_text(painter, *text, view);
        } else if (const auto* image = std::get_if<ShapeImage>(&shape)) {
            paint_image(painter, *image, view, pictures);
        }
    }
    painter->PopClipRect();
}

}  // namespace vd
