/*
 * Turns table symbols into polygons, circles and lines appended to a sheet. The id-based entry
 * points look a symbol up, work out a position, scale and angle for it, and hand over to
 * symbol_emit, which sends every point through one Placement. Fitting to a wire and centring on a
 * point differ only in how that placement is derived. An id without an entry falls back to the
 * generic pictogram, except in symbol_draw_id, which reports it to the caller instead. Nothing is
 * kept between calls; the sheet's shape list is the only thing changed, and its order is the
 * painting order.
 */
#include "symbols/symbol_draw.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>

namespace vd {

namespace {

constexpr float kRadPerDeg = 0.017453292f;
constexpr float kDegPerRad = 57.29578f;
constexpr float kStandardWire = 68.0f;  // wire length that draws a symbol at scale 1

struct Placement {
    Vec2 pos;
    float scale = 1.0f;
    float cos_a = 1.0f, sin_a = 0.0f;
    bool flip_x = false, flip_y = false;

    // The order is fixed: mirror and scale act around the symbol's own origin, then the turn, then
    // the shift. With scale 2, a turn of 90 degrees and no flips, the point (1, 0) lands at pos +
    // (0, 2). Mirroring after the turn would flip along page axes instead of the symbol's.
    Vec2 apply(Vec2 p) const {
        float x = flip_x ? -p.x : p.x;
        float y = flip_y ? -p.y : p.y;
        x *= scale;
        y *= scale;
        return Vec2{x * cos_a - y * sin_a + pos.x, x * sin_a + y * cos_a + pos.y};
    }
};

Placement placement(Vec2 pos, float scale, float angle_deg, bool flip_x, bool flip_y) {
    const float a = angle_deg * kRadPerDeg;
    return Placement{pos, scale, std::cos(a), std::sin(a), flip_x, flip_y};
}

// Marks outside 2, 3 and 7 give no fill at all, so the shape is outline only and whatever lies
// beneath stays visible.
std::optional<ShapeColour> fill_of(std::uint8_t mark, ShapeColour style) {
    switch (mark) {
        case 2: return ShapeColour::White;
        case 3: return style;
        case 7: return ShapeColour::Mist;
        default: return std::nullopt;
    }
}

void push_poly(Sheet& sheet, std::vector<Vec2> points, bool closed, float width,
               std::optional<ShapeColour> fill, ShapeColour stroke) {
    ShapePoly poly;
    poly.closed = closed;
    poly.width = width;
    poly.fill = fill;
    poly.stroke = stroke;
    poly.points = std::move(points);
    sheet.shapes.emplace_back(std::move(poly));
}

// A symbol's path placed straight into the sheet, without a poly or a
// point list of its own to move in afterwards.
void push_placed_path(Sheet& sheet, const SymbolPath& path, const Placement& t, float width,
                      std::optional<ShapeColour> fill, ShapeColour stroke) {
    // The reference points into the sheet's own list, so nothing else may be appended to that list
    // until the points are filled in.
    ShapePoly& poly = std::get<ShapePoly>(sheet.shapes.emplace_back(std::in_place_type<ShapePoly>));
    poly.closed = path.closed;
    poly.width = width;
    poly.fill = fill;
    poly.stroke = stroke;
    poly.points.reserve(path.points.size());
    for (const Vec2 p : path.points) poly.points.push_back(t.apply(p));
}

Vec2 lerp(Vec2 a, Vec2 b, float t) { return Vec2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The stand-in for a symbol the table lacks: the wire with a short slash
// across its middle, so a diagram never shows a silent gap.
void generic_pictogram(Sheet& sheet, Vec2 from, Vec2 to, bool with_leads, ShapeColour style,
                       float line_width) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float s = std::hypot(dx, dy);
    if (s < 0.5f) return;
    float f0 = 0.0f, f1 = 1.0f;
    if (with_leads) {
        f0 = 0.22f;
        f1 = 0.78f;
        const Vec2 a = lerp(from, to, f0);
        const Vec2 b = lerp(from, to, f1);
        push_line(sheet, from.x, from.y, a.x, a.y, line_width, style);
        push_line(sheet, b.x, b.y, to.x, to.y, line_width, style);
    }
    const Vec2 u{dx / s, dy / s};
    const Vec2 n{-u.y, u.x};
    const Vec2 o = lerp(from, to, f0);
    const float len = s * (f1 - f0);
    // Maps a fraction along the middle piece and a fraction sideways to page coordinates, both
    // measured in that piece's length. On a wire of 100 with leads the piece runs from 22 to 78,
    // so len is 56 and the slash reaches 11.2 to either side.
    const auto frame = [&](float a, float b) {
        return Vec2{o.x + len * (a * u.x + b * n.x), o.y + len * (a * u.y + b * n.y)};
    };
    const Vec2 p0 = frame(0.0f, 0.0f), p1 = frame(1.0f, 0.0f);
    const Vec2 q0 = frame(0.45f, -0.2f), q1 = frame(0.55f, 0.2f);
    push_line(sheet, p0.x, p0.y, p1.x, p1.y, line_width, style);
    push_line(sheet, q0.x, q0.y, q1.x, q1.y, line_width, style);
}

}  // namespace

void symbol_emit(Sheet& sheet, const SymbolDef& def, Vec2 pos, float scale, float angle_deg,
                 bool flip_x, bool flip_y, ShapeColour style, float line_width) {
    const Placement t = placement(pos, scale, angle_deg, flip_x, flip_y);
    for (const SymbolPath& p : def.paths) {
        if (p.closed) push_placed_path(sheet, p, t, line_width, fill_of(p.fill, style), style);
    }
    for (const SymbolCircle& c : def.circles) {
        if (!c.full) continue;
        ShapeCircle circle;
        const Vec2 centre = t.apply(c.centre);
        circle.cx = centre.x;
        circle.cy = centre.y;
        // A circle stays a circle under flips and turns, so only its centre needs the full
        // transform and the radius takes just the scale.
        circle.r = c.r * scale;
        circle.width = line_width;
        circle.fill = fill_of(c.fill, style);
        circle.stroke = style;
        sheet.shapes.emplace_back(circle);
    }
    for (const SymbolPath& p : def.paths) {
        if (!p.closed) push_placed_path(sheet, p, t, line_width, std::nullopt, style);
    }
    for (const SymbolCircle& c : def.circles) {
        if (c.full) continue;
        const float sweep = c.end - c.start;
        // Bounded before it becomes an int: a sweep of billions of degrees
        // is no int (and fmax takes a NaN to the lower bound).
        const int n = static_cast<int>(std::fmin(std::fmax(std::ceil(std::fabs(sweep) / 8.0f), 3.0f), 90.0f));
        std::vector<Vec2> points;
        points.reserve(static_cast<std::size_t>(n) + 1);
        for (int i = 0; i <= n; ++i) {
            // The last point uses the end angle itself, so rounding in the steps can't leave the
            // arc short of where it should meet another line.
            const float deg = i == n ? c.end : c.start + static_cast<float>(i) * sweep / static_cast<float>(n);
            const float rad = deg * kRadPerDeg;
            points.push_back(t.apply(Vec2{c.centre.x + c.r * std::cos(rad), c.centre.y + c.r * std::sin(rad)}));
        }
        push_poly(sheet, std::move(points), false, line_width, std::nullopt, style);
    }
}

bool symbol_draw_id(Sheet& sheet, std::uint32_t id, Vec2 pos, float scale, float angle_deg,
                    bool flip_x, bool flip_y, ShapeColour style) {
    const SymbolDef* def = symbol_table_get(id);
    if (def == nullptr) return false;
    symbol_emit(sheet, *def, pos, std::max(scale, 0.05f), angle_deg, flip_x, flip_y, style, 2.0f);
    return true;
}

void symbol_draw_on_wire(Sheet& sheet, std::uint32_t id, Vec2 from, Vec2 to, bool with_leads,
                         ShapeColour style, float line_width) {
    const float s = std::hypot(to.x - from.x, to.y - from.y);
    if (!(s >= 0.5f)) return;  // also refuses a wire with a coordinate that is not a number
    const SymbolDef* def = symbol_table_get(id);
    if (def == nullptr) {
        generic_pictogram(sheet, from, to, with_leads, style, line_width);
        return;
    }
    const Vec2 u{(to.x - from.x) / s, (to.y - from.y) / s};
    const bool vertical = symbol_is_vertical(*def);
    // A vertical symbol runs along its own y axis, so it is turned 90 degrees less to bring that
    // axis onto the wire's direction.
    const float angle = std::atan2(u.y, u.x) * kDegPerRad - (vertical ? 90.0f : 0.0f);
    const Rect4& b = def->bbox;
    const float lo = vertical ? std::min(def->in.y, b[1]) : std::min(def->in.x, b[0]);
    const float hi = vertical ? std::max(def->out.y, b[3]) : std::max(def->out.x, b[2]);
    // The floor of 1 keeps the divisions below defined for a symbol without extent along the wire.
    const float span = std::max(hi - lo, 1.0f);
    float scale = s / kStandardWire;
    if (vertical) {
        scale = std::min(scale, s / span);
    } else if (scale * span > 1.02f * s) {
        scale = s / span;
    }
    const float mid = (lo + hi) / 2.0f;
    // Puts the middle of the symbol's extent on the middle of the wire. With lo 0, hi 68 and a
    // wire of 136, scale is 2 and pos falls exactly on the wire's start.
    const Vec2 pos{(from.x + to.x) / 2.0f - u.x * mid * scale, (from.y + to.y) / 2.0f - u.y * mid * scale};
    if (with_leads) {
        const Placement t = placement(pos, scale, angle, false, false);
        const Vec2 p_in = t.apply(def->in);
        const Vec2 p_out = t.apply(def->out);
        if (std::fabs(from.x - p_in.x) + std::fabs(from.y - p_in.y) > 0.5f)
            push_line(sheet, from.x, from.y, p_in.x, p_in.y, line_width, style);
        if (std::fabs(p_out.x - to.x) + std::fabs(p_out.y - to.y) > 0.5f)
            push_line(sheet, p_out.x, p_out.y, to.x, to.y, line_width, style);
    }
    symbol_emit(sheet, *def, pos, scale, angle, false, false, style, line_width);
}

void symbol_draw_centered(Sheet& sheet, std::uint32_t id, Vec2 centre, float size,
                          float angle_deg, ShapeColour style, float line_width) {
    const float a = angle_deg * kRadPerDeg;
    const float ca = std::cos(a), sa = std::sin(a);
    const SymbolDef* def = symbol_table_get(id);
    if (def == nullptr) {
        // The pictogram needs a wire, so one of length `size` is laid through the centre at the
        // requested angle.
        const Vec2 half{size / 2.0f * ca, size / 2.0f * sa};
        symbol_draw_on_wire(sheet, id, Vec2{centre.x - half.x, centre.y - half.y},
                            Vec2{centre.x + half.x, centre.y + half.y}, false, style, line_width);
        return;
    }
    const float s = size / 56.0f;
    const Rect4& b = def->bbox;
    const float bx = (b[0] + b[2]) / 2.0f * s;
    const float by = (b[1] + b[3]) / 2.0f * s;
    // The box centre is scaled and turned like the symbol itself before it is subtracted;
    // otherwise a symbol whose box is off its origin would drift away from `centre` as it turns.
    const Vec2 pos{centre.x - (bx * ca - by * sa), centre.y - (bx * sa + by * ca)};
    symbol_emit(sheet, *def, pos, s, angle_deg, false, false, style, line_width);
}

}  // namespace vd
