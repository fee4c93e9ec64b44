/*
 * Builds the drawing of one floor as a sheet of shapes, along with target rectangles that tie
 * places on it to plan items. plan_sheet pushes shapes from back to front: images, rooms, walls,
 * openings, texts, marks, then circuits and loose points. While drawing it gathers obstacles and
 * pending labels, and place_labels puts the labels down once the symbols are known. The legend,
 * the caller's extra shapes and the title block follow. The order matters, as later shapes cover
 * earlier ones and labels avoid only what was gathered before.
 */
#include "plan/plan_sheet.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "draw/title_block.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "model/designations.h"
#include "model/letters.h"
#include "model/text_util.h"
#include "plan/opening_draw.h"
#include "plan/plan_geometry.h"
#include "plan/rect_grid.h"
#include "symbols/symbol_draw.h"
#include "symbols/symbol_ids.h"

namespace vd {

namespace {

constexpr float kBaseSymbolSize = 70.0f;
constexpr ShapeColour kRoomFill = ShapeColour::from_rgb(0xFB, 0xFB, 0xFD);
constexpr ShapeColour kDomoticaColour = ShapeColour::from_rgb(0x78, 0x5A, 0xAA);

constexpr std::array<std::array<std::uint8_t, 3>, 10> kPalette = {{
    {0x25, 0x63, 0xEB}, {0xDC, 0x26, 0x26}, {0x16, 0x96, 0x5A}, {0xD9, 0x77, 0x06}, {0x7C, 0x3A, 0xED},
    {0x08, 0x91, 0xB2}, {0xDB, 0x27, 0x77}, {0x65, 0xA3, 0x0D}, {0x47, 0x55, 0x69}, {0xB4, 0x53, 0x09},
}};

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx: "m²" is
// three bytes and counts as 2. The width estimates below build on it.
std::size_t char_count(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

Rect4 around(Vec2 p, float hx, float hy) { return {p.x - hx, p.y - hy, p.x + hx, p.y + hy}; }

void push_closed(Sheet& sheet, std::vector<Vec2> points, float width, std::optional<ShapeColour> fill,
                 ShapeColour stroke) {
    ShapePoly poly;
    poly.closed = true;
    poly.width = width;
    poly.fill = fill;
    poly.stroke = stroke;
    poly.points = std::move(points);
    sheet.shapes.emplace_back(std::move(poly));
}

std::vector<Vec2> corners(const Rect4& r) { return {{r[0], r[1]}, {r[2], r[1]}, {r[2], r[3]}, {r[0], r[3]}}; }

void push_disc(Sheet& sheet, Vec2 c, float r) {
    ShapeCircle disc;
    disc.cx = c.x;
    disc.cy = c.y;
    disc.r = r;
    disc.width = 1.0f;
    disc.fill = ShapeColour::IceBlue;
    disc.stroke = ShapeColour::IceBlue;
    sheet.shapes.emplace_back(disc);
}

// A label that waits until the symbols are drawn. `symbol` holds the bounds of the symbol it
// belongs to, around which its candidate places are laid.
struct PendingLabel {
    std::string text;
    Rect4 symbol;
    float size;
    ShapeColour colour;
};

// A free text's box: its estimated width along its direction.
Rect4 text_box(const PlanText& t) {
    // Ten characters at size 20 are taken as 112 long, which gives half extents of 64 along the
    // text and 15 across it. Counting at least two characters keeps a usable box for an empty or
    // one-letter text.
    const float n = static_cast<float>(std::max<std::size_t>(char_count(t.text), 2));
    const float w = n * t.size * 0.56f;
    // The box stays parallel to the page: the angle is folded into 0 to 180, and between 45 and
    // 135 degrees the text counts as vertical.
    float a = std::fmod(t.angle, 180.0f);
    if (a < 0.0f) a += 180.0f;
    const bool vertical = std::fabs(a - 90.0f) < 45.0f;
    return vertical ? around(t.pos, 0.75f * t.size, w / 2.0f + 8.0f) : around(t.pos, w / 2.0f + 8.0f, 0.75f * t.size);
}

// Strips 2g wide over the four edges. They stand for the outline of a room and leave its inside
// free.
std::array<Rect4, 4> edge_strips(const Rect4& r, float g) {
    return {{{r[0] - g, r[1] - g, r[2] + g, r[1] + g},
             {r[0] - g, r[3] - g, r[2] + g, r[3] + g},
             {r[0] - g, r[1] - g, r[0] + g, r[3] + g},
             {r[2] - g, r[1] - g, r[2] + g, r[3] + g}}};
}

std::uint32_t mark_symbol(const MarkKind& kind) {
    switch (kind.variant) {
    case MarkKindVariant::Bord: return 123;
    case MarkKindVariant::Teller: return 119;
    case MarkKindVariant::Aftakdoos: return 127;
    case MarkKindVariant::Aftakkast: return 126;
    case MarkKindVariant::Aardingsonderbreker: return 124;
    case MarkKindVariant::Aardelektrode: return 125;
    case MarkKindVariant::Ander: break;
    }
    return kind.symbol;
}

// Once this is true, callers use p.place without a further check.
bool on_floor(const Point& p, std::size_t floor) { return p.place && p.place->floor == floor; }

// The twelve places a label may take around its symbol, best first, and the
// size of its box.
struct LabelCandidates {
    std::array<Vec2, 12> anchors;
    float w;
    float h;
};

LabelCandidates label_candidates(const PendingLabel& l) {
    // An estimate, as no font is measured here: "A1" at size 22 gives w = 2 * 22 * 0.6 + 6 = 32.4
    // and h = 19.8.
    const float t = static_cast<float>(std::max<std::size_t>(char_count(l.text), 1));
    const float w = t * l.size * 0.6f + 6.0f;
    const float h = 0.9f * l.size;
    const auto [x0, y0, x1, y1] = l.symbol;
    const float xm = (x0 + x1) / 2.0f;
    const float ym = (y0 + y1) / 2.0f;
    // An anchor is the left end of the text, halfway up its box. As label_box starts 3 to the left
    // of it, x1 + 8 and x0 - 5 - w both leave a gap of 5 beside the symbol. The order is right,
    // left, above, below, the four corners, then the corners one box height further out.
    return {{{
                {x1 + 8, ym},          {x0 - 5 - w, ym},          {xm - w / 2, y0 - 5 - h / 2},
                {xm - w / 2, y1 + 5 + h / 2}, {x1 + 8, y0 - h / 2}, {x0 - 5 - w, y0 - h / 2},
                {x1 + 8, y1 + h / 2},  {x0 - 5 - w, y1 + h / 2},  {x1 + 8, y0 - 1.5f * h},
                {x0 - 5 - w, y0 - 1.5f * h}, {x1 + 8, y1 + 1.5f * h}, {x0 - 5 - w, y1 + 1.5f * h},
            }},
            w,
            h};
}

// Both label_reach and place_labels go through this, so the area searched for obstacles matches
// the boxes that are tested.
Rect4 label_box(Vec2 anchor, float w, float h) { return {anchor.x - 3, anchor.y - h / 2, anchor.x + w, anchor.y + h / 2}; }

// How far outside the page a label is still placed with care: symbols on
// the page's edge put theirs just beyond it.
constexpr float kLabelReachBeyondPage = 1000.0f;

// Where the boxes of the labels can lie: the bounds of all their candidate
// boxes, cut to the page and a margin around it. An obstacle outside it can
// touch no label, so a wall longer than the page is only looked at here.
std::optional<Rect4> label_reach(const std::vector<PendingLabel>& labels, const Rect4& page) {
    if (labels.empty()) return std::nullopt;
    // Starts inside out, so that the first box sets all four sides.
    Rect4 reach{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (const PendingLabel& l : labels) {
        const LabelCandidates c = label_candidates(l);
        for (const Vec2& anchor : c.anchors) {
            const Rect4 box = label_box(anchor, c.w, c.h);
            reach = {std::min(reach[0], box[0]), std::min(reach[1], box[1]), std::max(reach[2], box[2]),
                     std::max(reach[3], box[3])};
        }
    }
    reach = {std::max(reach[0], page[0] - kLabelReachBeyondPage), std::max(reach[1], page[1] - kLabelReachBeyondPage),
             std::min(reach[2], page[2] + kLabelReachBeyondPage), std::min(reach[3], page[3] + kLabelReachBeyondPage)};
    // When the candidate boxes all lie beyond the margin, nothing is left after the cut and the
    // walls set no obstacles.
    if (!(reach[0] < reach[2] && reach[1] < reach[3])) return std::nullopt;
    return reach;
}

// Places the labels one by one on the first free spot of twelve around their
// symbol, or on the least crowded one.
void place_labels(Sheet& sheet, const std::vector<Rect4>& obstacles, const std::vector<PendingLabel>& labels) {
    // The obstacles, the symbols and the labels placed so far, in one grid:
    // a spot is measured against its neighbourhood, not the whole floor.
    RectGrid taken(sheet.page);
    for (const Rect4& o : obstacles) taken.add(o);
    // The symbols all go in before the first label is placed, so that an early label counts the
    // symbol of a later one as taken. The 2 units added stay below the gap of 5, so a symbol does
    // not block its own label's places.
    for (const PendingLabel& l : labels) taken.add({l.symbol[0] - 2, l.symbol[1] - 2, l.symbol[2] + 2, l.symbol[3] + 2});
    for (const PendingLabel& l : labels) {
        const LabelCandidates candidates = label_candidates(l);
        const float w = candidates.w;
        const float h = candidates.h;
        std::size_t best = 0;
        std::size_t best_count = SIZE_MAX;
        for (std::size_t i = 0; i < candidates.anchors.size(); ++i) {
            const Rect4 box = label_box(candidates.anchors[i], w, h);
            // Only a spot less crowded than the best so far can win.
            const std::size_t count = taken.count_overlaps(box, best_count);
            // The strict comparison keeps the earlier, preferred place when two are equally
            // crowded.
            if (count < best_count) {
                best = i;
                best_count = count;
                if (count == 0) break;
            }
        }
        const Vec2 c = candidates.anchors[best];
        const Rect4 box = label_box(c, w, h);
        // The label is now an obstacle for the ones after it, so the order of `labels` decides
        // which one chooses first.
        taken.add(box);
        // The white box hides the wires and lines behind the text, so it has to be pushed before
        // the text.
        push_closed(sheet, corners(box), 0.0f, ShapeColour::White, ShapeColour::White);
        push_text(sheet, c.x, c.y, l.text, l.size, l.colour, TextAlign::Left, true);
    }
}

// The wire from A to B as a dashed quadratic curve that sags sideways by 12 %
// of the distance, at most 60 units, so that wires along one wall stay apart.
void push_wire(Sheet& sheet, Vec2 a, Vec2 b, float width, ShapeColour colour) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // At least 1, so that two points on one spot do not cause a division by zero below.
    const float d = std::max(std::sqrt(dx * dx + dy * dy), 1.0f);
    const float o = std::min(0.12f * d, 60.0f);
    // The control point lies o beside the middle, at right angles to the wire, and the curve
    // itself reaches half of that: a wire of 100 units has o = 12 and bends out by 6. From 500
    // units on o stays 60. Swapping a and b puts the bend on the other side.
    const Vec2 c{(a.x + b.x) / 2.0f - o * dy / d, (a.y + b.y) / 2.0f + o * dx / d};
    auto at = [&](float t) {
        const float u = 1.0f - t;
        return Vec2{u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
    };
    Vec2 prev = a;
    for (int i = 1; i <= 12; ++i) {
        const Vec2 next = at(static_cast<float>(i) / 12.0f);
        push_line(sheet, prev.x, prev.y, next.x, next.y, width, colour, true);
        prev = next;
    }
}

}  // namespace

ShapeColour circuit_palette_colour(std::size_t row) {
    // Row 10 takes the colour of row 0 again. plan_sheet passes the same row index for a circuit's
    // labels and for its legend line, so the two agree.
    const auto& c = kPalette[row % kPalette.size()];
    return ShapeColour::from_rgb(c[0], c[1], c[2]);
}

// Covers the part of a wall near `region` with small squares, since one box around a slanting wall
// would block the whole area it spans.
void wall_label_obstacles(Vec2 a, Vec2 b, const Rect4& region, std::vector<Rect4>& out) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // A wall without a finite length or start (no project holds one once
    // read) sets no obstacle.
    if (!std::isfinite(len) || !std::isfinite(a.x) || !std::isfinite(a.y)) return;
    // Squares 24 wide at steps of at most 20 leave no gaps: a wall of 100 has m = 5 and six
    // squares. The cap keeps the conversion to an integer in range for a huge length.
    const std::int64_t m =
        std::max<std::int64_t>(static_cast<std::int64_t>(std::min(std::ceil(len / 20.0f), 1.0e9f)), 1);
    // The part of the wall whose squares can reach the region, found in
    // double precision and grown a little for the float positions below.
    const double grow = 12.0 + 2.0;
    // t runs from 0 at a to 1 at b. Each call of keep cuts the range from t0 to t1 by one side of
    // the region, as in Liang-Barsky clipping, so the loop visits only the steps near the region,
    // however long the wall is.
    double t0 = 0.0;
    double t1 = 1.0;
    const auto keep = [&](double p, double q) {  // where p t <= q holds
        // The wall runs parallel to this side, so it lies either wholly within it or wholly beyond
        // it.
        if (p == 0.0) return q >= 0.0;
        const double r = q / p;
        // Dividing by a negative p turns the comparison round, so r is then a lower limit for t
        // and otherwise an upper one.
        if (p < 0.0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!keep(-dx, a.x - (region[0] - grow)) || !keep(dx, (region[2] + grow) - a.x) ||
        !keep(-dy, a.y - (region[1] - grow)) || !keep(dy, (region[3] + grow) - a.y)) {
        return;
    }
    const auto steps = static_cast<double>(m);
    // One extra step at both ends makes up for rounding, and the limits keep i within 0 to m.
    // Squares that miss the region after all are dropped by the overlap test.
    const std::int64_t first = std::max<std::int64_t>(static_cast<std::int64_t>(std::floor(t0 * steps)) - 1, 0);
    const std::int64_t last = std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(t1 * steps)) + 1, m);
    for (std::int64_t i = first; i <= last; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(m);
        const Rect4 square = around({a.x + dx * t, a.y + dy * t}, 12.0f, 12.0f);
        if (rects_overlap(square, region)) out.push_back(square);
    }
}

Rect4 symbol_with_bounds(Sheet& sheet, std::uint32_t symbol, Vec2 centre, float size, float angle,
                         ShapeColour colour) {
    // Drawn on a sheet of its own because shapes_bounds measures a whole sheet, and the shared one
    // already holds the rest of the plan.
    Sheet own;
    own.page = sheet.page;
    symbol_draw_centered(own, symbol, centre, size, angle, colour, 2.5f);
    // A symbol that draws nothing still needs a box for its label to stand beside.
    if (own.shapes.empty()) return around(centre, 0.4f * size, 0.4f * size);
    // Has to be measured before the loop moves the shapes out.
    const Rect4 bounds = shapes_bounds(own);
    for (Shape& s : own.shapes) sheet.shapes.push_back(std::move(s));
    return bounds;
}

// Finds a place for a room's name and area line that keeps clear of openings and marks. It returns
// the anchor of the name and the rectangle that both lines take up.
std::pair<Vec2, Rect4> room_label_position(const Floor& floor, const Room& room) {
    const auto [x0, y0, x1, y1] = room.rect;
    const float f = (x0 + x1) / 2.0f;
    // Half the label's width, at 19 units a character and at least 120 in full: a name of ten
    // characters gives 95.
    const float v = std::max(19.0f * static_cast<float>(char_count(room.name)), 120.0f) / 2.0f;
    std::vector<Rect4> obstacles;
    for (const Opening& o : floor.openings) {
        const float theta = o.angle * 0.017453292f;
        const float cs = std::fabs(std::cos(theta));
        const float sn = std::fabs(std::sin(theta));
        // Half extents in the opening's own direction, projected on the sheet's axes after the
        // switch. A Deur of 90 takes 70 along the wall and 105 across it, on both sides.
        float along = 0.0f;
        float across = 0.0f;
        switch (o.kind) {
        case OpeningKind::Deur: along = o.len / 2 + 25; across = o.len + 15; break;
        case OpeningKind::Poort: along = o.len / 2 + 25; across = o.len / 2 + 25; break;
        case OpeningKind::Trap: along = o.len / 2 + 45; across = o.width / 2 + 45; break;
        case OpeningKind::Raam: along = o.len / 2; across = o.outer ? 15.0f : 14.0f; break;
        }
        obstacles.push_back(around(o.c, along * cs + across * sn, along * sn + across * cs));
    }
    for (const Mark& m : floor.marks) {
        const float h = 60.0f * std::max(m.size, 1.0f);
        obstacles.push_back(around(m.pos, h, h));
    }
    // From 24 above the name's anchor to 50 below it, which takes in the area line that plan_sheet
    // draws 36 lower.
    auto rect_at = [&](float x, float y) { return Rect4{x - v, y - 24, x + v, y + 50}; };
    // Tried row by row from the top, and within a row from the middle outwards, left before right.
    for (float row : {60.0f, 160.0f, 260.0f}) {
        for (float dx : {0.0f, -150.0f, 150.0f, -300.0f, 300.0f, -450.0f, 450.0f}) {
            const float x = f + dx;
            const float y = y0 + row;
            const Rect4 r = rect_at(x, y);
            // The first row fits only in a room more than 125 high, and even the shortest name
            // needs a width of more than 160.
            if (!(x0 + 20 < r[0] && r[2] < x1 - 20 && y0 + 15 < r[1] && r[3] < y1 - 15)) continue;
            bool free = true;
            for (const Rect4& o : obstacles) free = free && !rects_overlap(r, o);
            if (free) return {{x, y}, r};
        }
    }
    // Without a free spot the label goes to the top middle all the same, even over an obstacle or
    // across the room's edge.
    return {{f, y0 + 60}, rect_at(f, y0 + 60)};
}

Sheet plan_sheet(const Project& project, std::size_t floor_index, const PlanSelection& sel,
                 std::span<const Shape> extra) {
    Sheet sheet;
    // An unknown floor gives the sheet as constructed, without a title block.
    if (floor_index >= project.plan.floors.size()) return sheet;
    const Plan& plan = project.plan;
    const Floor& floor = plan.floors[floor_index];
    const std::uint32_t scale = std::max<std::uint32_t>(floor.scale.value_or(plan.scale), 1);
    // Metres per sheet unit, 0.01 at 1:100.
    const float k = static_cast<float>(scale) / 10000.0f;
    const auto selected = [&](std::uint64_t id) { return sel.element && *sel.element == id; };
    const auto outline = [&](std::uint64_t id) { return selected(id) ? ShapeColour::Blue : ShapeColour::Graphite; };
    std::vector<SheetTarget> targets;
    const auto append = [&](PlanItem item, Rect4 r) { targets.push_back({item, r}); };
    // Puts a target ahead of those gathered so far, so later calls end up before earlier ones,
    // while `append` adds behind them.
    const auto front = [&](PlanItem item, Rect4 r) { targets.insert(targets.begin(), SheetTarget{item, r}); };
    std::vector<Rect4> obstacles;

    // Underlay and pictures first: the room fills hide them inside rooms.
    if (!floor.background.empty() && !floor.bg_hidden) {
        // The same fallback that the plan's bounds use, so the image is drawn where they count it.
        const Rect4 r = floor.bg_rect.value_or(default_underlay_rect(floor.bg_aspect));
        ShapeImage image;
        image.cx = (r[0] + r[2]) / 2.0f;
        image.cy = (r[1] + r[3]) / 2.0f;
        image.w = r[2] - r[0];
        image.h = r[3] - r[1];
        image.angle = floor.bg_angle;
        image.source = floor.background;
        sheet.shapes.emplace_back(std::move(image));
    }
    for (const PlanPicture& p : floor.pictures) {
        ShapeImage image;
        image.cx = p.c.x;
        image.cy = p.c.y;
        image.w = p.w;
        image.h = p.h;
        image.angle = p.angle;
        image.flip_x = p.flip_h;
        image.flip_y = p.flip_v;
        image.source = p.path;
        sheet.shapes.emplace_back(std::move(image));
    }
    // The fills of the rooms come before the outlines: in a single pass the fill of one room would
    // cover the edge it shares with an earlier one.
    if (!floor.rooms_clear)
        for (const Room& room : floor.rooms) push_closed(sheet, corners(room.rect), 0.0f, kRoomFill, kRoomFill);
    for (const Room& room : floor.rooms) push_closed(sheet, corners(room.rect), 14.0f, std::nullopt, outline(room.id));
    for (const Wall& wall : floor.walls) {
        push_line(sheet, wall.a.x, wall.a.y, wall.b.x, wall.b.y, 14.0f, outline(wall.id));
        // The 12 units on each side give a horizontal or vertical wall a target with some
        // thickness.
        append(plan_element_item(wall.id), {std::min(wall.a.x, wall.b.x) - 12, std::min(wall.a.y, wall.b.y) - 12,
                                            std::max(wall.a.x, wall.b.x) + 12, std::max(wall.a.y, wall.b.y) + 12});
    }
    // After the walls, so that an opening is drawn over the wall it sits in.
    for (const Opening& o : floor.openings) {
        draw_opening(sheet, o, outline(o.id), {}, 1.0f, k);
        front(plan_element_item(o.id), opening_box(o));
        obstacles.push_back(opening_box(o));
    }
    for (const Room& room : floor.rooms) {
        const auto [p, r] = room_label_position(floor, room);
        push_text(sheet, p.x, p.y, room.name, 30.0f, selected(room.id) ? ShapeColour::Blue : ShapeColour::Slate,
                  TextAlign::Center, true);
        // At 1:100 a room of 500 by 400 units is 5 by 4 metres, so the area is 20.
        const float area = k * (room.rect[2] - room.rect[0]) * k * (room.rect[3] - room.rect[1]);
        push_text(sheet, p.x, p.y + 36.0f, tr_values("plan.m2", "{} m²", format_decimal(area, 1)), 20.0f,
                  ShapeColour::Slate, TextAlign::Center);
        append(plan_element_item(room.id), r);
        // Only the edges and the name block labels. With the room's whole rectangle as an
        // obstacle, a symbol inside it would find no free place for its label.
        for (const Rect4& strip : edge_strips(room.rect, 12.0f)) obstacles.push_back(strip);
        obstacles.push_back(r);
    }
    for (const PlanText& t : floor.texts) {
        const Rect4 box = text_box(t);
        if (selected(t.id)) push_closed(sheet, corners(box), 0.0f, ShapeColour::IceBlue, ShapeColour::IceBlue);
        push_text(sheet, t.pos.x, t.pos.y, t.text, t.size, selected(t.id) ? ShapeColour::Blue : ShapeColour::Ink,
                  TextAlign::Center, t.bold, t.angle);
        front(plan_element_item(t.id), box);
        obstacles.push_back(box);
    }

    // sym_size counts only while abs_sizes is off.
    const float base = plan.abs_sizes ? kBaseSymbolSize : kBaseSymbolSize * plan.sym_size;
    const auto in_multi = [&](PlanItem item) {
        return std::find(sel.multi.begin(), sel.multi.end(), item) != sel.multi.end();
    };
    std::vector<PendingLabel> labels;
    for (const Mark& m : floor.marks) {
        const float z = base * std::clamp(m.size, 0.1f, 7.5f);
        const bool on = selected(m.id) || in_multi(plan_element_item(m.id));
        // Pushed before the symbol, which would otherwise disappear behind the disc.
        if (on) push_disc(sheet, m.pos, 0.85f * z);
        const ShapeColour colour = on ? ShapeColour::Blue : ShapeColour::Ink;
        const Rect4 rect = symbol_with_bounds(sheet, mark_symbol(m.kind), m.pos, z, m.angle, colour);
        if (!m.label.empty()) labels.push_back({m.label, rect, 22.0f, colour});
        // Half the side of the target, at least 24 so that a small symbol keeps a usable one; a
        // symbol of 70 gives 42.
        const float h = std::max(24.0f, 0.6f * z);
        front(plan_element_item(m.id), around(m.pos, h, h));
    }

    // The circuit to highlight: the selected one, or the selected point's.
    const Kring* highlighted = nullptr;
    for (const Rcd& g : project.rcds)
        for (const Kring& kr : g.kringen) {
            if (sel.kind == 4 && kr.id == sel.id) highlighted = &kr;
            if (sel.kind == 5)
                for (const Point& p : kr.points)
                    if (p.id == sel.id) highlighted = &kr;
        }
    const PointDesignations codes(project);
    // Letter rows without a circuit are dropped, so the palette index counts circuits only.
    std::vector<std::pair<std::string, const Kring*>> rows;
    for (const LetterRow& row : letter_rows(project.rcds))
        if (row.kring) rows.emplace_back(row.letter, row.kring);
    const auto point_selected = [&](const Point& p) {
        return (sel.kind == 5 && sel.id == p.id) || in_multi(plan_point_item(p.id));
    };
    // A symbol of 70 gives the base size itself. Below 28 the factor stays at 0.7, and above 154
    // at 1.6.
    const auto label_size = [](float base_size, float z) { return base_size * std::clamp(0.5f + z / 140.0f, 0.7f, 1.6f); };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Kring& kr = *rows[i].second;
        const ShapeColour c = plan.colored ? circuit_palette_colour(i) : ShapeColour::Ink;
        // Indices rather than points, since the last fallback for a label needs the point's
        // position in the whole circuit, not among those on this floor.
        std::vector<std::size_t> placed;
        for (std::size_t j = 0; j < kr.points.size(); ++j)
            if (on_floor(kr.points[j], floor_index)) placed.push_back(j);
        // Wires link neighbours in `placed`, so points on other floors are skipped. They are drawn
        // before the symbols, which then cover their ends.
        if (plan.show_wires)
            for (std::size_t n = 1; n < placed.size(); ++n)
                push_wire(sheet, kr.points[placed[n - 1]].place->pos, kr.points[placed[n]].place->pos,
                          &kr == highlighted ? 5.0f : 2.5f, c);
        for (std::size_t j : placed) {
            const Point& p = kr.points[j];
            const float z = base * p.place->size;
            const bool on = point_selected(p);
            if (on) push_disc(sheet, p.place->pos, 0.85f * z);
            // A highlighted circuit turns its symbols blue, while the labels keep the circuit's
            // own colour and still match the legend.
            const ShapeColour colour = on || &kr == highlighted ? ShapeColour::Blue : ShapeColour::Ink;
            const Rect4 rect = symbol_with_bounds(sheet, point_symbol_id(p), p.place->pos, z, p.place->angle, colour);
            std::string code(codes.code(p.id));
            // The designation comes first, then the point's own number, then letter and position:
            // the third point of circuit B becomes B3.
            if (code.empty()) code = std::string(trim_ws(p.number));
            if (code.empty()) code = rows[i].first + std::to_string(j + 1);
            labels.push_back({std::move(code), rect, label_size(22.0f, z), c});
            const float h = std::max(24.0f, 0.6f * z);
            append(plan_point_item(p.id), around(p.place->pos, h, h));
        }
    }
    for (const Point& p : project.loose) {
        if (!on_floor(p, floor_index)) continue;
        const float z = base * p.place->size;
        const bool on = point_selected(p);
        if (on) push_disc(sheet, p.place->pos, 0.85f * z);
        const Rect4 rect = symbol_with_bounds(sheet, point_symbol_id(p), p.place->pos, z, p.place->angle,
                                              on ? ShapeColour::Blue : ShapeColour::Ink);
        labels.push_back({"?", rect, label_size(26.0f, z), ShapeColour::Red});
        const float h = std::max(24.0f, 0.6f * z);
        append(plan_point_item(p.id), around(p.place->pos, h, h));
    }

    bool domotica_drawn = false;
    if (sel.kind == 5) {
        // Holds only circuit points on this floor, so a link with an end elsewhere is left out
        // below. The module's own position is not needed.
        std::unordered_map<std::uint64_t, Vec2> positions;
        for (const Rcd& g : project.rcds)
            for (const Kring& kr : g.kringen)
                for (const Point& p : kr.points)
                    if (on_floor(p, floor_index)) positions.emplace(p.id, p.place->pos);
        for (const ControlLink& link : control_links(project.rcds)) {
            if (!link.via_module) continue;
            // The selected point may be either end of the link or the module between them.
            if (sel.id != link.from && sel.id != link.module && sel.id != link.to) continue;
            const auto a = positions.find(link.from);
            const auto b = positions.find(link.to);
            if (a == positions.end() || b == positions.end()) continue;
            const Vec2 pa = a->second;
            const Vec2 pb = b->second;
            const float d = std::hypot(pb.x - pa.x, pb.y - pa.y);
            // Pieces of about 26 units, of which the first half is drawn: a distance of 260 gives
            // ten dashes of 13. Ends closer together than 26 still get one.
            const int n = std::max(static_cast<int>(std::floor(d / 26.0f)), 1);
            for (int j = 0; j < n && j < 100000; ++j) {
                const float t0 = static_cast<float>(j) / static_cast<float>(n);
                const float t1 = (static_cast<float>(j) + 0.5f) / static_cast<float>(n);
                push_line(sheet, pa.x + (pb.x - pa.x) * t0, pa.y + (pb.y - pa.y) * t0, pa.x + (pb.x - pa.x) * t1,
                          pa.y + (pb.y - pa.y) * t1, 5.0f, kDomoticaColour);
            }
            domotica_drawn = true;
        }
    }

    // The walls as label obstacles, once it is known where labels can go.
    if (const std::optional<Rect4> reach = label_reach(labels, sheet.page))
        for (const Wall& wall : floor.walls) wall_label_obstacles(wall.a, wall.b, *reach, obstacles);
    // Comes after everything that adds to `obstacles` or `labels`, and after the wires that the
    // white boxes have to cover.
    place_labels(sheet, obstacles, labels);

    if (plan.show_legend) {
        if (domotica_drawn) {
            for (float x : {80.0f, 90.0f, 100.0f, 110.0f}) push_line(sheet, x, 1790, x + 5, 1790, 5.0f, kDomoticaColour);
            push_text(sheet, 130, 1790, std::string(tr("plan.bediening_via_domotica", "bediening via domotica")), 19.0f,
                      ShapeColour::Ink);
        }
        if (!rows.empty()) {
            push_text(sheet, 80, 1830, std::string(tr("cover.kringen", "Kringen")), 22.0f, ShapeColour::Ink,
                      TextAlign::Left, true);
            float x = 80.0f;
            float y = 1870.0f;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const ShapeColour c = plan.colored ? circuit_palette_colour(i) : ShapeColour::Ink;
                float tx = x;
                // Without wires or colours a line sample would tell nothing, so the text then
                // starts at the left edge of the column.
                if (plan.show_wires || plan.colored) {
                    push_line(sheet, x, y, x + 40, y, 4.0f, c);
                    tx = x + 50;
                }
                push_text(sheet, tx, y, rows[i].first + "  " + std::string(first_chars(rows[i].second->name, 18)), 19.0f,
                          ShapeColour::Ink);
                y += 34.0f;
                // A column holds six rows, from 1870 to 2040, before the next one starts 330 to
                // the right.
                if (y > 2050.0f) {
                    x += 330.0f;
                    y = 1870.0f;
                    // No column may come within 1740 of the page's right edge; circuits left over
                    // at that point get no legend row.
                    if (x + 320.0f > sheet.page[2] - 1740.0f) break;
                }
            }
        }
    }
    // These lie over the plan but under the title block, and they get no targets.
    for (const Shape& s : extra) sheet.shapes.push_back(s);

    const std::string label = tr_values("plan.verdieping_schaal", "{} - 1:{}", floor.name, scale);
    sheet_title_block(sheet, project, tr("plan.situatieschema", "SITUATIESCHEMA"), label);
    sheet.caption = label;

    // Added behind the targets of openings and walls that may lie on the same edge.
    for (const Room& room : floor.rooms)
        for (const Rect4& strip : edge_strips(room.rect, 14.0f)) append(plan_element_item(room.id), strip);
    // Items whose first number is 0 move ahead of the others. The stable version keeps the order
    // that `front` and `append` built up within both groups.
    std::stable_partition(targets.begin(), targets.end(), [](const SheetTarget& t) { return t.item[0] == 0; });
    sheet.targets = std::move(targets);
    return sheet;
}

}  // namespace vd
