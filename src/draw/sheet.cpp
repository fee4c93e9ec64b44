/*
 * Gives sheet builders their append helpers and gives readers of a sheet two lookups: the RGB
 * bytes of a colour and the bounds of what was drawn. Each push function fills in one shape and
 * adds it at the end of `Sheet::shapes`, so call order is drawing order. Coordinates and widths
 * are stored unchecked, which leaves non-finite or negative values to whoever reads the shapes.
 * The bounds pass therefore copes with missing coordinates itself and falls back to the page.
 */
#include "draw/sheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vd {

// There is no default case, so a compiler that checks enum switches can point out a newly added
// tag. The bytes repeat the values noted beside `ColourTag` and have to change together with them.
std::array<std::uint8_t, 3> colour_rgb(ShapeColour c) {
    switch (c.tag) {
        case ColourTag::Ink: return {0x14, 0x18, 0x21};
        case ColourTag::Slate: return {0x6E, 0x74, 0x80};
        case ColourTag::Mist: return {0xCD, 0xD2, 0xDC};
        case ColourTag::Blue: return {0x1D, 0x5C, 0xC4};
        case ColourTag::Red: return {0xC8, 0x1E, 0x28};
        case ColourTag::Orange: return {0xD6, 0x78, 0x00};
        case ColourTag::White: return {0xFF, 0xFF, 0xFF};
        case ColourTag::Graphite: return {0x46, 0x48, 0x4E};
        case ColourTag::IceBlue: return {0xD6, 0xE8, 0xFF};
        case ColourTag::Brown: return {0x82, 0x4B, 0x1E};
        case ColourTag::Black: return {0x14, 0x14, 0x14};
        case ColourTag::Grey: return {0x78, 0x78, 0x78};
        case ColourTag::Azure: return {0x19, 0x5F, 0xD2};
        case ColourTag::Green: return {0x28, 0x96, 0x3C};
        case ColourTag::Rgb: return c.rgb;
        case ColourTag::Watermark: return {0xD7, 0x23, 0x23};
    }
    return {0x14, 0x18, 0x21};  // a tag outside the palette draws as ink
}

void push_arc(Sheet& sheet, Vec2 centre, float radius, float start_deg, float end_deg,
              float width, ShapeColour colour) {
    const double d = static_cast<double>(end_deg) - static_cast<double>(start_deg);
    // A non-finite sweep would ask for an unbounded count; the clamp keeps
    // it to the largest arc.
    const double steps = std::isfinite(d) ? std::ceil(std::fabs(d) / 10.0) : 72.0;
    // The count includes both end points: 90 degrees gives 9 steps and 10 points, while 20 degrees
    // gives 3 and is raised to 5, spacing them 5 degrees apart. The lower bound also keeps the
    // divisor n - 1 below from reaching zero.
    const int n = static_cast<int>(std::clamp(steps + 1.0, 5.0, 73.0));
    constexpr double kRad = 0.017453292;
    ShapePoly poly;
    poly.closed = false;
    poly.width = width;
    poly.stroke = colour;
    poly.points.reserve(static_cast<std::size_t>(n));
    auto point_at = [&](double a) {
        return Vec2{static_cast<float>(centre.x + radius * std::cos(a * kRad)),
                    static_cast<float>(centre.y + radius * std::sin(a * kRad))};
    };
    for (int i = 0; i + 1 < n; ++i)
        poly.points.push_back(point_at(start_deg + i * d / (n - 1)));
    // Computed from end_deg itself rather than as start plus the full sweep, so rounding cannot
    // move the end away from where a joining shape starts.
    poly.points.push_back(point_at(end_deg));
    sheet.shapes.emplace_back(std::move(poly));
}

void push_rect(Sheet& sheet, float x0, float y0, float x1, float y1, float width,
               ShapeColour stroke, std::optional<ShapeColour> fill) {
    ShapePoly poly;
    poly.closed = true;
    poly.width = width;
    poly.fill = fill;
    poly.stroke = stroke;
    poly.points = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    sheet.shapes.emplace_back(std::move(poly));
}

void push_line(Sheet& sheet, float x1, float y1, float x2, float y2, float width,
               ShapeColour colour, bool dashed) {
    sheet.shapes.emplace_back(ShapeLine{dashed, x1, y1, x2, y2, width, colour});
}

void push_text(Sheet& sheet, float x, float y, std::string text, float size,
               ShapeColour colour, TextAlign align, bool bold, float angle) {
    // The initialiser follows the member order of `ShapeText`, not the parameter order; several
    // neighbours are floats, so a swap would still compile.
    sheet.shapes.emplace_back(ShapeText{align, bold, size, angle, colour, x, y, std::move(text)});
}

namespace {

// Starts inverted, with the minimum above the maximum, so an axis that never received a value can
// be recognised by x1 < x0 or y1 < y0.
struct Bounds {
    float x0 = std::numeric_limits<float>::max();
    float y0 = std::numeric_limits<float>::max();
    float x1 = std::numeric_limits<float>::lowest();
    float y1 = std::numeric_limits<float>::lowest();

    void take(float x, float y) {
        if (!std::isnan(x)) {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
        }
        if (!std::isnan(y)) {
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
};

}  // namespace

Rect4 shapes_bounds(const Sheet& sheet) {
    Bounds b;
    for (const Shape& shape : sheet.shapes) {
        std::visit(
            [&](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, ShapeLine>) {
                    b.take(s.x1, s.y1);
                    b.take(s.x2, s.y2);
                } else if constexpr (std::is_same_v<T, ShapePoly>) {
                    for (const Vec2& p : s.points) b.take(p.x, p.y);
                } else if constexpr (std::is_same_v<T, ShapeCircle>) {
                    // Both corners go through min and max, so a negative radius measures the same:
                    // cx 100 with r -20 gives 120 and 80, hence the range 80 to 120.
                    b.take(s.cx - s.r, s.cy - s.r);
                    b.take(s.cx + s.r, s.cy + s.r);
                } else if constexpr (std::is_same_v<T, ShapeText>) {
                    b.take(s.x, s.y);
                } else {
                    b.take(s.cx - s.w / 2, s.cy - s.h / 2);
                    b.take(s.cx + s.w / 2, s.cy + s.h / 2);
                }
            },
            shape);
    }
    // Whether anything was measured is decided by x; when every y was
    // missing the page's y range stands in rather than an inverted range.
    if (sheet.shapes.empty() || b.x1 < b.x0) return sheet.page;
    if (b.y1 < b.y0) return {b.x0, sheet.page[1], b.x1, sheet.page[3]};
    return {b.x0, b.y0, b.x1, b.y1};
}

}  // namespace vd
