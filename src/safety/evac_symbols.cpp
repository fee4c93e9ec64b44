// The evacuation signs, shape by shape.
#include "safety/evac_symbols.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "lang/tr.h"
#include "safety/evac_outlines.h"
#include "safety/pictograms.h"
#include "safety/sign_frame.h"

namespace vd {

namespace {

using sign::filled_poly;
using sign::Frame;
using sign::radians;

// Draws each evacuation sign as a stack of filled polygons, circles, lines and arcs.
// evac_symbol_shapes makes a Frame from the centre and size, so coordinates are fractions of the
// size, and then draws background first and details on top, which makes the order within each case
// matter. Silhouettes come from the outline tables through draw_outline. The exit arrow is split
// off from its table because it turns with the angle while the door at most mirrors; exit_arrow
// draws it for both green direction signs. Radii and stroke widths given to circle are sheet
// units, already multiplied by the size.
void circle(Sheet& sheet, Vec2 c, float r, std::optional<ShapeColour> fill, ShapeColour stroke, float width) {
    ShapeCircle shape;
    shape.cx = c.x;
    shape.cy = c.y;
    shape.r = r;
    shape.width = width;
    shape.fill = fill;
    shape.stroke = stroke;
    sheet.shapes.emplace_back(shape);
}

// Picks the arrow out of the exit table, which carries no label for it. One point at x = 0 or left
// of it is enough to disqualify a polygon.
bool right_of_centre(const OutlinePolygon& polygon) {
    return std::all_of(polygon.points.begin(), polygon.points.end(), [](const OutlinePoint& p) { return p.x > 0.0f; });
}

// The table's polygons at (m·x, y), white or in the background colour.
void draw_outline(Sheet& sheet, std::span<const OutlinePolygon> table, const Frame& f, float m, ShapeColour background,
                  bool skip_arrow) {
    for (const OutlinePolygon& polygon : table) {
        // Tested on the table's own x, before m mirrors it, so the same polygon is skipped in both
        // directions.
        if (skip_arrow && right_of_centre(polygon)) continue;
        std::vector<Vec2> pts;
        pts.reserve(polygon.points.size());
        for (const OutlinePoint& p : polygon.points) pts.push_back(f.at(m * p.x, p.y));
        // A hole is painted over, not cut out. It must come after the shape it sits in, and the
        // background passed must match the colour beneath the sign.
        filled_poly(sheet, std::move(pts), polygon.hole != 0 ? background : ShapeColour::White);
    }
}

// Takes half extents as fractions of the size: 0.7 and 0.5 give a plate 1.4 times as wide as it is
// high.
void red_rect(Sheet& sheet, const Frame& f, float hw, float hh) {
    filled_poly(sheet, {f.at(-hw, -hh), f.at(hw, -hh), f.at(hw, hh), f.at(-hw, hh)}, kSignRed);
}

void white_poly(Sheet& sheet, const Frame& f, std::initializer_list<Vec2> pts) {
    std::vector<Vec2> out;
    for (const Vec2& p : pts) out.push_back(f.at(p.x, p.y));
    filled_poly(sheet, std::move(out), ShapeColour::White);
}

}  // namespace

void exit_arrow(Sheet& sheet, Vec2 centre, float size, Vec2 offset, float k, float angle_deg) {
    const std::span<const OutlinePolygon> table = exit_outline();
    // The box spans the arrow's polygons together, so they turn about one shared centre and keep
    // their places relative to each other. The upper bounds start from lowest(), since min() of a
    // float is a small positive number.
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (const OutlinePolygon& polygon : table) {
        if (!right_of_centre(polygon)) continue;
        for (const OutlinePoint& p : polygon.points) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    const float bx = (x0 + x1) / 2.0f, by = (y0 + y1) / 2.0f;
    const float a = radians(angle_deg);
    const float c = std::cos(a), s = std::sin(a);
    for (const OutlinePolygon& polygon : table) {
        if (!right_of_centre(polygon)) continue;
        std::vector<Vec2> pts;
        pts.reserve(polygon.points.size());
        for (const OutlinePoint& p : polygon.points) {
            // Turning and k work about the box centre; the offset is added afterwards and is
            // neither turned nor scaled by k. With y pointing down, a positive angle turns
            // clockwise, so at 90 a point to the right of the centre ends up below it.
            const float dx = p.x - bx, dy = p.y - by;
            const float rx = dx * c - dy * s, ry = dx * s + dy * c;
            pts.push_back({centre.x + size * (offset.x + k * rx), centre.y + size * (offset.y + k * ry)});
        }
        filled_poly(sheet, std::move(pts), polygon.hole != 0 ? kSignGreen : ShapeColour::White);
    }
}

void evac_symbol_shapes(Sheet& sheet, EvacKind kind, Vec2 centre, float angle_deg, float size) {
    const Frame f{centre, size};
    switch (kind) {
    case EvacKind::Nooduitgang: {
        sign_rounded_rect(sheet, centre, size, 2.1161f);
        // The figure runs toward the arrow: a leftward arrow mirrors the
        // door and moves the arrow to the left end.
        const float m = std::cos(radians(angle_deg)) < -0.1f ? -1.0f : 1.0f;
        // The limit of -0.1 instead of 0 keeps a vertical arrow from flipping the door through
        // rounding: at 90 degrees the cosine is practically 0 and m stays 1, at 180 it is -1 and
        // the door is mirrored. The arrow is left out here because the next call draws it turned.
        draw_outline(sheet, exit_outline(), f, m, kSignGreen, true);
        // At size 80 the arrow's centre lies 42 units right or left of the sign's centre.
        exit_arrow(sheet, centre, size, {0.525f * m, 0.0f}, 1.0f, angle_deg);
        break;
    }
    case EvacKind::Vluchtrichting:
        sign_rounded_rect(sheet, centre, size, 1.0f);
        exit_arrow(sheet, centre, size, {0.0f, 0.0f}, 1.05f, angle_deg);
        break;
    case EvacKind::Noodverlichting: {
        circle(sheet, centre, 0.44f * size, ShapeColour::White, kSignGreen, 0.08f * size);
        // 0.21213 is 0.3 times the cosine of 45 degrees, so each diagonal is 0.6 of the size long
        // and its ends stay inside the ring of radius 0.44.
        const float d = 0.21213f;
        const Vec2 a = f.at(-d, -d), b = f.at(d, d), c = f.at(-d, d), e = f.at(d, -d);
        push_line(sheet, a.x, a.y, b.x, b.y, 0.045f * size, ShapeColour::Ink);
        push_line(sheet, c.x, c.y, e.x, e.y, 0.045f * size, ShapeColour::Ink);
        // Last, so that it covers the crossing of the two lines.
        circle(sheet, centre, 0.09f * size, kSignGreen, kSignGreen, 0.0f);
        break;
    }
    case EvacKind::Brandblusser:
        red_rect(sheet, f, 0.5f, 0.5f);
        draw_outline(sheet, extinguisher_outline(), f, 1.0f, kSignRed, false);
        break;
    case EvacKind::Haspel:
        red_rect(sheet, f, 0.5f, 0.5f);
        draw_outline(sheet, hose_reel_outline(), f, 1.0f, kSignRed, false);
        break;
    case EvacKind::Branddetector:
        circle(sheet, centre, 0.42f * size, ShapeColour::White, kSignRed, 0.07f * size);
        // No fill, so the white disc stays visible between this ring and the dot.
        circle(sheet, centre, 0.2f * size, std::nullopt, kSignRed, 0.05f * size);
        circle(sheet, centre, 0.07f * size, kSignRed, kSignRed, 0.0f);
        break;
    case EvacKind::Handmelder:
        red_rect(sheet, f, 0.5f, 0.5f);
        draw_outline(sheet, call_point_outline(), f, 1.0f, kSignRed, false);
        break;
    case EvacKind::Sirene:
        red_rect(sheet, f, 0.5f, 0.5f);
        white_poly(sheet, f, {{-0.30f, -0.10f}, {-0.14f, -0.10f}, {-0.14f, 0.10f}, {-0.30f, 0.10f}});
        // The horn starts at -0.15 while the body ends at -0.14; the small overlap avoids a seam
        // between the two polygons.
        white_poly(sheet, f, {{-0.15f, -0.10f}, {0.06f, -0.28f}, {0.06f, 0.28f}, {-0.15f, 0.10f}});
        // Both arcs share the middle of the horn's mouth as their centre and open to the right.
        push_arc(sheet, f.at(0.06f, 0.0f), 0.13f * size, -45.0f, 45.0f, 0.0525f * size, ShapeColour::White);
        push_arc(sheet, f.at(0.06f, 0.0f), 0.25f * size, -45.0f, 45.0f, 0.0525f * size, ShapeColour::White);
        break;
    case EvacKind::Brandcentrale: {
        red_rect(sheet, f, 0.7f, 0.5f);
        const Vec2 a = f.at(-0.5f, -0.3f), b = f.at(0.5f, 0.06f);
        push_rect(sheet, a.x, a.y, b.x, b.y, 0.045f * size, ShapeColour::White, std::nullopt);
        // The lamps sit at 0.2, under the display, whose lower edge is at 0.06.
        for (float x : {-0.32f, -0.16f, 0.0f}) circle(sheet, f.at(x, 0.2f), 0.045f * size, ShapeColour::White, ShapeColour::White, 0.0f);
        const Vec2 t = f.at(0.0f, -0.11f);
        push_text(sheet, t.x, t.y, std::string(tr("safety.bmc", "BMC")), 0.2f * size, ShapeColour::White, TextAlign::Center,
                  true);
        break;
    }
    case EvacKind::Verzamelplaats:
        sign_rounded_rect(sheet, centre, size, 0.999f);
        draw_outline(sheet, assembly_point_outline(), f, 1.0f, kSignGreen, false);
        break;
    case EvacKind::Hier: {
        // The mark points down and to the right at angle 0, hence the added 45 degrees. Along that
        // direction the arrow runs from -0.48 to 0.02 and the dot from 0.04 to 0.44, so the tip
        // stops just short of the dot. Both offsets use the same direction, which keeps that gap
        // at each angle.
        const float phi = radians(angle_deg + 45.0f);
        const Vec2 d{std::cos(phi), std::sin(phi)};
        circle(sheet, f.at(0.24f * d.x, 0.24f * d.y), 0.2f * size, kSignRed, kSignRed, 0.0f);
        arrow_shapes(sheet, f.at(-0.23f * d.x, -0.23f * d.y), 0.5f * size, angle_deg + 45.0f, ShapeColour::Ink);
        break;
    }
    case EvacKind::Ehbo:
        sign_rounded_rect(sheet, centre, size, 1.0f);
        // Two overlapping bars, each 0.18 thick and 0.6 long, form the cross.
        white_poly(sheet, f, {{-0.09f, -0.30f}, {0.09f, -0.30f}, {0.09f, 0.30f}, {-0.09f, 0.30f}});
        white_poly(sheet, f, {{-0.30f, -0.09f}, {0.30f, -0.09f}, {0.30f, 0.09f}, {-0.30f, 0.09f}});
        break;
    }
}

}  // namespace vd
