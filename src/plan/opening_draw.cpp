/*
 * Builds an opening's symbol from rectangles, lines and swing arcs given in coordinates along and
 * across the opening. The frame struct turns those into plan positions, applies the caller's
 * transform and appends the shapes to the sheet. Stairs take a path of their own; other kinds
 * share a white ground and two jambs, then get panes, one leaf or two. The box function works from
 * the same sizes but stays in plan coordinates.
 */
#include "plan/opening_draw.h"

#include <algorithm>
#include <cmath>

namespace vd {

namespace {

constexpr float kDegToRad = 0.017453292f;

// The running call: opening frame, transform, line unit and colour.
struct OpeningFrame {
    Sheet& sheet;
    const Opening& o;
    const PointTransform& transform;
    float w;
    ShapeColour colour;
    float cos_t;
    float sin_t;

    // u along the opening from its start, v across from its centre line.
    Vec2 at(float u, float v) const {
        // The opening turns about its centre, hence the shift by half the length. With length 100,
        // centre (200, 50) and angle 90, at(100, 10) gives (190, 100). An empty transform leaves
        // the plan position as it is.
        const float du = u - o.len / 2.0f;
        const Vec2 p{o.c.x + du * cos_t - v * sin_t, o.c.y + du * sin_t + v * cos_t};
        return transform ? transform(p) : p;
    }

    void rect(float ua, float va, float ub, float vb, ShapeColour fill, float factor) const {
        ShapePoly poly;
        poly.closed = true;
        poly.width = factor * w;
        poly.fill = fill;
        poly.stroke = colour;
        poly.points = {at(ua, va), at(ub, va), at(ub, vb), at(ua, vb)};
        sheet.shapes.emplace_back(std::move(poly));
    }

    void line(Vec2 a, Vec2 b, float factor) const {
        push_line(sheet, a.x, a.y, b.x, b.y, factor * w, colour);
    }
};

void draw_stair(const OpeningFrame& f, float metres_per_unit) {
    const float len = f.o.len;
    const float d = f.o.width / 2.0f;
    f.rect(0.0f, -d, len, d, ShapeColour::White, 2.0f);
    const float raw = std::round(4.0f * metres_per_unit * len);  // halves away from zero
    // A stair of 600 units at 0.005 metres per unit gets 12 steps, drawn as 11 inner lines. The
    // clamp comes before the cast, and a non-finite value falls back to 3, because casting a float
    // outside int's range is undefined.
    const int steps = std::isfinite(raw) ? static_cast<int>(std::clamp(raw, 3.0f, 40.0f)) : 3;
    for (int i = 1; i < steps; ++i) {
        const float u = len * static_cast<float>(i) / static_cast<float>(steps);
        f.line(f.at(u, -d), f.at(u, d), 1.5f);
    }
    f.line(f.at(0.05f * len, 0.0f), f.at(0.95f * len, 0.0f), 1.5f);
    // The arrow head scales with the smaller of a quarter of the width and a tenth of the length,
    // so it fits short and narrow stairs alike.
    const float a = std::min(d / 2.0f, 0.1f * len);
    ShapePoly head;
    head.closed = true;
    head.width = f.w;
    head.fill = f.colour;
    head.stroke = f.colour;
    head.points = {f.at(0.95f * len, 0.0f), f.at(0.95f * len - a, -0.6f * a), f.at(0.95f * len - a, 0.6f * a)};
    f.sheet.shapes.emplace_back(std::move(head));
}

// The leaf stands open at 30 degrees: 0.8660254 and 0.5 are that angle's cosine and sine. dir (1
// or -1) points from the hinge along the opening, side picks the face it opens to.
void draw_leaf(const OpeningFrame& f, float hinge, float dir, float side, float r) {
    f.line(f.at(hinge, 0.0f), f.at(hinge + dir * r * 0.8660254f, side * r * 0.5f), 2.4f);
    ShapePoly swing;
    swing.width = 1.2f * f.w;
    swing.stroke = f.colour;
    for (int i = 0; i < 10; ++i) {
        const float phi = static_cast<float>(i) * 3.0f * kDegToRad;
        swing.points.push_back(f.at(hinge + dir * r * std::cos(phi), side * r * std::sin(phi)));
    }
    // The loop stops at 27 degrees; this last point repeats the leaf's own tip, so arc and leaf
    // meet exactly.
    swing.points.push_back(f.at(hinge + dir * r * 0.8660254f, side * r * 0.5f));
    f.sheet.shapes.emplace_back(std::move(swing));
}

}  // namespace

void draw_opening(Sheet& sheet, const Opening& opening, ShapeColour colour, const PointTransform& transform,
                  float line_unit, float metres_per_unit) {
    const float theta = opening.angle * kDegToRad;
    const OpeningFrame f{sheet, opening, transform, line_unit, colour, std::cos(theta), std::sin(theta)};
    const float len = opening.len;
    if (opening.kind == OpeningKind::Trap) {
        draw_stair(f, metres_per_unit);
        return;
    }
    const float t = opening.outer ? 15.0f : 11.4f;
    f.rect(0.6f, -t, len - 0.6f, t, ShapeColour::White, 1.2f);
    auto jambs = [&] {
        f.rect(0.0f, -(t - 3.0f), 6.0f, t - 3.0f, colour, 1.0f);
        f.rect(len - 6.0f, -(t - 3.0f), len, t - 3.0f, colour, 1.0f);
    };
    if (opening.kind == OpeningKind::Raam) {
        const float g = opening.outer ? 9.0f : 5.4f;
        const float h = opening.outer ? 1.8f : 1.2f;
        f.rect(6.0f, -g, len - 6.0f, g, ShapeColour::Mist, 1.0f);
        f.rect(3.0f, -h, len - 3.0f, h, ShapeColour::White, 1.0f);
        // The jambs follow the panes here because the middle strip runs 3 units into each jamb.
        jambs();
        return;
    }
    jambs();
    if (opening.kind == OpeningKind::Deur) {
        // A closed leaf would end 1.2 short of the mirrored hinge position: length 90 gives r =
        // 68.4, from 10.2 to 78.6. Very short openings still get a leaf of 10.
        const float r = std::max(len - 21.6f, 10.0f);
        switch (opening.flip % 4) {
        case 0: draw_leaf(f, 10.2f, 1.0f, -1.0f, r); break;
        case 1: draw_leaf(f, len - 10.2f, -1.0f, -1.0f, r); break;
        case 2: draw_leaf(f, len - 10.2f, -1.0f, 1.0f, r); break;
        default: draw_leaf(f, 10.2f, 1.0f, 1.0f, r); break;
        }
        return;
    }
    // Each leaf takes half: for length 120, r is 49.2 and the closed tips would lie at 59.4 and
    // 60.6. Only the lowest bit of flip counts, choosing the side for both leaves.
    const float r = std::max((len - 21.6f) / 2.0f, 10.0f);
    const float side = (opening.flip & 1) ? 1.0f : -1.0f;
    draw_leaf(f, 10.2f, 1.0f, side, r);
    draw_leaf(f, len - 10.2f, -1.0f, side, r);
}

Rect4 opening_box(const Opening& o) {
    const float d = o.kind == OpeningKind::Trap ? o.width / 2.0f : (o.outer ? 15.0f : 11.4f);
    // Half the depth is at least 14, so a thin inner-wall opening (11.4) keeps a larger box. Leaf
    // swings do not count towards it.
    const float l = std::max(d, 14.0f);
    const float theta = o.angle * kDegToRad;
    const float ex = std::fabs(o.len / 2.0f * std::cos(theta)) + std::fabs(l * std::sin(theta));
    const float ey = std::fabs(o.len / 2.0f * std::sin(theta)) + std::fabs(l * std::cos(theta));
    return {o.c.x - ex, o.c.y - ey, o.c.x + ex, o.c.y + ey};
}

}  // namespace vd
