// The influence pictograms, shape by shape.
#include "safety/pictograms.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "safety/sign_frame.h"

namespace vd {

namespace {

using sign::filled_poly;
using sign::Frame;
using sign::radians;

// Draws the influence pictograms, and supplies the arrow and the green rounded plate that the
// evacuation signs share. influence_pictogram selects a figure by column and builds it in a single
// colour, so parts that must read as one overlap and parts that must stay apart leave a real gap.
// Coordinates are fractions of the size with y downward, placed through a Frame; radii and line
// widths are multiplied by the size separately. influence_icon_sheet wraps one figure in a small
// page of its own. The circle here has stroke width 0, so its radius is its full extent.
void filled_circle(Sheet& sheet, Vec2 c, float r, ShapeColour colour) {
    ShapeCircle circle;
    circle.cx = c.x;
    circle.cy = c.y;
    circle.r = r;
    circle.width = 0.0f;
    circle.fill = colour;
    circle.stroke = colour;
    sheet.shapes.emplace_back(circle);
}

void line(Sheet& sheet, Vec2 a, Vec2 b, float w, ShapeColour colour) { push_line(sheet, a.x, a.y, b.x, b.y, w, colour); }

// Turns fractions of the size into sheet points and keeps their order, which is the order in which
// the outline is traced.
std::vector<Vec2> points_of(const Frame& f, std::initializer_list<std::pair<float, float>> pts) {
    std::vector<Vec2> out;
    out.reserve(pts.size());
    for (const auto& [a, b] : pts) out.push_back(f.at(a, b));
    return out;
}

}  // namespace

// The outline is a tip followed by an arc, closed by straight sides. k scales the drop about its
// own origin while the offset stays in fractions of the full size, so a drop of k 0.5 is placed
// independently of its scale.
void drop_pictogram(Sheet& sheet, Vec2 centre, float size, ShapeColour colour, Vec2 offset, float k) {
    const Frame f{centre, size};
    std::vector<Vec2> pts;
    pts.reserve(14);
    pts.push_back(f.at(offset.x, offset.y - 0.42f * k));
    // Thirteen points in steps of about 20.8 degrees run from -35 to 215, which is from upper
    // right through the bottom (90, at i = 6) to upper left. Both ends lie at the same height, so
    // the drop is symmetric; with the tip that makes the 14 reserved points.
    for (int i = 0; i <= 12; ++i) {
        const float a = radians(-35.0f + static_cast<float>(i) * 250.0f / 12.0f);
        pts.push_back(f.at(offset.x + 0.25f * k * std::cos(a), offset.y + 0.12f * k + 0.25f * k * std::sin(a)));
    }
    filled_poly(sheet, std::move(pts), colour);
}

// The end circles have the bar's width as diameter, so the bar reaches w / 2 beyond both a and b.
void round_bar(Sheet& sheet, Vec2 a, Vec2 b, float w, ShapeColour colour) {
    line(sheet, a, b, w, colour);
    filled_circle(sheet, a, w / 2.0f, colour);
    filled_circle(sheet, b, w / 2.0f, colour);
}

// The arrow is laid out pointing right with length 1 around the centre, then scaled and turned, so
// centre is the middle of its length and not its tip. Thickness grows with the length: the head is
// 0.72 of it wide.
void arrow_shapes(Sheet& sheet, Vec2 centre, float length, float angle_deg, ShapeColour colour) {
    const float c = std::cos(radians(angle_deg));
    const float s = std::sin(radians(angle_deg));
    // Turns before scaling and shifting. With y downward, 90 degrees makes the arrow point down
    // the page.
    auto turned = [&](float x, float y) {
        return Vec2{centre.x + (x * c - y * s) * length, centre.y + (x * s + y * c) * length};
    };
    // The shaft runs to 0.08 although the head starts at 0.02; the overlap leaves no gap between
    // the two.
    filled_poly(sheet, {turned(-0.5f, -0.11f), turned(0.08f, -0.11f), turned(0.08f, 0.11f), turned(-0.5f, 0.11f)},
                colour);
    filled_poly(sheet, {turned(0.5f, 0.0f), turned(0.02f, -0.36f), turned(0.02f, 0.36f)}, colour);
}

// size is the height and ratio the width over the height: size 80 with ratio 2.1161 gives a plate
// about 169 wide with corners of radius 2.8.
void sign_rounded_rect(Sheet& sheet, Vec2 centre, float size, float ratio) {
    const float hw = 0.5f * ratio * size;
    const float hh = 0.5f * size;
    const float r = 0.035f * size;
    // Centres of the corner arcs, inset by the radius. Their order, lower right, lower left, upper
    // left, upper right, must match the quarter turns in the loop below, otherwise the outline
    // crosses itself.
    const Vec2 corners[] = {{hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
    std::vector<Vec2> pts;
    pts.reserve(24);
    for (int q = 0; q < 4; ++q) {
        // Six points 18 degrees apart include both 0 and 90, so each arc ends exactly where a
        // straight side begins; four arcs give the 24 reserved points.
        for (int i = 0; i < 6; ++i) {
            const float a = radians(static_cast<float>(q) * 90.0f + static_cast<float>(i) * 18.0f);
            pts.push_back({centre.x + corners[q].x + r * std::cos(a), centre.y + corners[q].y + r * std::sin(a)});
        }
    }
    filled_poly(sheet, std::move(pts), kSignGreen);
}

Sheet influence_icon_sheet(std::size_t column, bool dark) {
    Sheet sheet;
    sheet.page = {0.0f, 0.0f, 100.0f, 100.0f};
    const ShapeColour accent = dark ? ShapeColour::from_rgb(0x4A, 0x82, 0xEE) : ShapeColour::from_rgb(0x1D, 0x4E, 0xD8);
    // A size of 92 on a page of 100 leaves a margin of 4 on each side.
    influence_pictogram(sheet, column, {50.0f, 50.0f}, 92.0f, accent);
    return sheet;
}

// Column numbers count from 0 in the order of the cases. Column 8 and anything above it ends in
// the default figure, so a new column needs its own case.
void influence_pictogram(Sheet& sheet, std::size_t column, Vec2 centre, float size, ShapeColour colour) {
    const Frame f{centre, size};
    const float w = 0.075f * size;
    switch (column) {
        case 0:  // AA: thermometer
            filled_circle(sheet, f.at(0.0f, 0.24f), 0.14f * size, colour);
            // The tube ends at 0.20, inside the bulb, whose top is at 0.10, so the two merge. The
            // tube's half width is about 0.05, which keeps it clear of the marks starting at 0.13.
            round_bar(sheet, f.at(0.0f, -0.34f), f.at(0.0f, 0.20f), 1.4f * w, colour);
            for (const float y : {-0.26f, -0.13f, 0.0f}) line(sheet, f.at(0.13f, y), f.at(0.25f, y), 0.6f * w, colour);
            return;
        case 1:  // AD: drop
            drop_pictogram(sheet, centre, size, colour, {0.0f, 0.0f}, 1.0f);
            return;
        case 2: {  // AE: grains
            struct Grain {
                float x, y, r;
            };
            static constexpr Grain kGrains[] = {{-0.22f, -0.20f, 0.07f}, {0.05f, -0.28f, 0.05f}, {0.25f, -0.12f, 0.08f},
                                                {-0.05f, -0.02f, 0.09f}, {-0.28f, 0.16f, 0.06f}, {0.18f, 0.18f, 0.06f},
                                                {0.0f, 0.30f, 0.07f},    {-0.14f, 0.33f, 0.04f}, {0.30f, 0.33f, 0.04f}};
            // The radius is scaled by hand because the frame only converts positions.
            for (const Grain& g : kGrains) filled_circle(sheet, f.at(g.x, g.y), g.r * size, colour);
            return;
        }
        case 3:  // AF: two drops over a pitted surface
            // At half scale a drop reaches 0.185 below its offset, so the lower one ends at 0.155
            // and stays clear of the surface at 0.20. The point at (0, 0.28) is the pit.
            drop_pictogram(sheet, centre, size, colour, {-0.13f, -0.18f}, 0.5f);
            drop_pictogram(sheet, centre, size, colour, {0.13f, -0.03f}, 0.5f);
            filled_poly(sheet,
                        points_of(f, {{-0.38f, 0.20f}, {-0.06f, 0.20f}, {0.0f, 0.28f}, {0.07f, 0.20f}, {0.38f, 0.20f},
                                      {0.38f, 0.36f}, {-0.38f, 0.36f}}),
                        colour);
            return;
        case 4:  // AG: hammer
            round_bar(sheet, f.at(-0.30f, 0.34f), f.at(0.06f, -0.02f), 1.3f * w, colour);
            // These corners form a rectangle of 0.44 by 0.18, turned 45 degrees around (0.12,
            // -0.12). The handle's rounded end lies wholly inside it, so no joint shows.
            filled_poly(sheet,
                        points_of(f, {{-0.0992f, -0.02808f}, {0.21192f, -0.3392f}, {0.3392f, -0.21192f}, {0.02808f, 0.0992f}}),
                        colour);
            line(sheet, f.at(-0.36f, -0.20f), f.at(-0.22f, -0.12f), 0.6f * w, colour);
            line(sheet, f.at(-0.30f, -0.36f), f.at(-0.16f, -0.22f), 0.6f * w, colour);
            return;
        case 5:  // BA: person
            // The head ends at -0.13 and the shoulders start at -0.08; that gap separates them in
            // a single colour.
            filled_circle(sheet, f.at(0.0f, -0.25f), 0.12f * size, colour);
            filled_poly(sheet,
                        points_of(f, {{-0.24f, 0.38f}, {-0.24f, 0.04f}, {-0.13f, -0.08f}, {0.13f, -0.08f}, {0.24f, 0.04f},
                                      {0.24f, 0.38f}}),
                        colour);
            return;
        case 6:  // BC: earth symbol
            // The stem stops on the first bar. The three bars are 0.14 apart and shrink from 0.60
            // to 0.38 to 0.16.
            line(sheet, f.at(0.0f, -0.38f), f.at(0.0f, 0.02f), w, colour);
            line(sheet, f.at(-0.30f, 0.02f), f.at(0.30f, 0.02f), w, colour);
            line(sheet, f.at(-0.19f, 0.16f), f.at(0.19f, 0.16f), w, colour);
            line(sheet, f.at(-0.08f, 0.30f), f.at(0.08f, 0.30f), w, colour);
            return;
        case 7: {  // BD: door with arrow; the door is the one outline-only shape
            ShapePoly door;
            door.closed = true;
            door.width = 0.06f * size;  // lengths are multiples of S
            door.stroke = colour;
            door.points = points_of(f, {{-0.34f, -0.36f}, {-0.02f, -0.36f}, {-0.02f, 0.36f}, {-0.34f, 0.36f}});
            sheet.shapes.emplace_back(std::move(door));
            // The arrow runs from -0.09 to 0.37, so its tail starts inside the door and crosses
            // the right post at -0.02.
            arrow_shapes(sheet, f.at(0.14f, 0.0f), 0.46f * size, 0.0f, colour);
            return;
        }
        default:  // BE: flame
            // The points (-0.22, -0.10), (-0.12, 0.04) and (-0.10, -0.20) cut a notch into the
            // left side, which gives the flame a second, smaller tongue.
            filled_poly(sheet,
                        points_of(f, {{0.0f, -0.42f}, {0.10f, -0.25f}, {0.24f, -0.10f}, {0.30f, 0.10f}, {0.25f, 0.28f},
                                      {0.10f, 0.38f}, {-0.10f, 0.38f}, {-0.25f, 0.28f}, {-0.30f, 0.10f}, {-0.22f, -0.10f},
                                      {-0.12f, 0.04f}, {-0.10f, -0.20f}}),
                        colour);
            return;
    }
}

}  // namespace vd
