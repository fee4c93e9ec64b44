// The evacuation sheet, in drawing order: map, frame, signs, title, legend,
// fire instruction, title block. Floor geometry reaches the page only
// through the plan's mapping, so a moved or resized drawing moves walls,
// rooms and openings together while the signs keep their sheet positions.
#include "safety/evac_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "draw/text_wrap.h"
#include "draw/title_block.h"
#include "lang/tr.h"
#include "model/text_util.h"
#include "plan/opening_draw.h"
#include "safety/evac.h"
#include "safety/evac_symbols.h"
#include "utf8/utf8.h"

namespace vd {

namespace {

// Turns an evacuation plan into a Sheet of shapes, hit targets and a caption. evac_sheets_build
// picks one of three map sources, then puts the signs and the right-hand column at sheet
// coordinates that the map's zoom does not touch. Shapes are appended to one list and later ones
// lie over earlier ones, so the order of calls is the stacking order. The column hangs on a
// running height: draw_title returns where the legend starts, and draw_legend returns where the
// fire instruction starts. evac_document_sheets runs the same builder once per plan with the
// highlight off.
constexpr ShapeColour kRoomFill = ShapeColour::from_rgb(0xFC, 0xFC, 0xFC);
constexpr float kMapSymbolSize = 80.0f;
constexpr float kTitleX = 2420.0f;
constexpr float kLegendSymbolX = 2470.0f;
constexpr float kLegendTextX = 2530.0f;
constexpr float kLegendStep = 78.0f;
// Compared with the height of the next row, after a row has been drawn.
constexpr float kLegendLastY = 1680.0f;

// First aid comes before the you-are-here mark, unlike the kinds' own order.
constexpr std::array<EvacKind, 12> kLegendOrder{
    EvacKind::Nooduitgang,  EvacKind::Vluchtrichting, EvacKind::Noodverlichting, EvacKind::Brandblusser,
    EvacKind::Haspel,       EvacKind::Branddetector,  EvacKind::Handmelder,      EvacKind::Sirene,
    EvacKind::Brandcentrale, EvacKind::Verzamelplaats, EvacKind::Ehbo,           EvacKind::Hier};

// The exit sign is 2.1161 times as wide as its size, so at 44 it spans about 93 units and ends
// near x = 2517, clear of the text at kLegendTextX. At the default 56 it would reach about 2529
// and touch the label. The 1.4 times wide Brandcentrale is reduced for the same column.
float legend_size(EvacKind kind) {
    switch (kind) {
    case EvacKind::Nooduitgang: return 44.0f;
    case EvacKind::Brandcentrale: return 50.0f;
    default: return 56.0f;
    }
}

// The exit sign is wider than the others; its hit area follows.
float hit_half_width(EvacKind kind) { return kind == EvacKind::Nooduitgang ? 80.0f : 48.0f; }

// A fill of nullopt leaves only the outline. The room fills pass width 0 and the same colour
// twice, so they add no visible border.
void closed_poly(Sheet& sheet, const std::array<Vec2, 4>& corners, float width, ShapeColour stroke,
                 std::optional<ShapeColour> fill) {
    ShapePoly p;
    p.closed = true;
    p.width = width;
    p.fill = fill;
    p.stroke = stroke;
    p.points.assign(corners.begin(), corners.end());
    sheet.shapes.emplace_back(std::move(p));
}

// A stored rectangle wins. Otherwise the picture is fitted, keeping its aspect (width over
// height), into the box from (60, 60) to (2910, 1780) in plan units. The threshold is 2850 / 1720,
// where both limits meet: aspect 2 fills the width and ends at y = 1485, aspect 1 fills the height
// and ends at x = 1780. The lower bound of 0.1 keeps a zero aspect out of the division.
Rect4 floor_background_rect(const Floor& f) {
    if (f.bg_rect) return *f.bg_rect;
    const float r = std::max(f.bg_aspect, 0.1f);
    return r >= 1.6569767f ? Rect4{60.0f, 60.0f, 2910.0f, 2850.0f / r + 60.0f}
                           : Rect4{60.0f, 60.0f, 1720.0f * r + 60.0f, 1780.0f};
}

void draw_floor(Sheet& sheet, const Project& project, const Floor& f, const EvacMapping& m) {
    const float s = m.scale;
    // Lines thin out with the drawing but not below 6 sheet units: a scale of 0.5 gives 7, a scale
    // of 0.3 would give 4.2 and is raised to 6.
    const float w = std::max(14.0f * s, 6.0f);
    if (!f.background.empty() && !f.bg_hidden) {
        const Rect4 r = floor_background_rect(f);
        // Mapping two opposite corners is enough because EvacMapping only scales evenly and
        // shifts. The picture's own rotation is therefore passed on unchanged as an angle.
        const Vec2 a = m.apply({r[0], r[1]});
        const Vec2 b = m.apply({r[2], r[3]});
        ShapeImage image;
        image.cx = (a.x + b.x) / 2.0f;
        image.cy = (a.y + b.y) / 2.0f;
        image.w = b.x - a.x;
        image.h = b.y - a.y;
        image.angle = f.bg_angle;
        image.source = f.background;
        sheet.shapes.emplace_back(std::move(image));
    }
    // Corners run around the rectangle, so c[0] and c[2] are opposite ones. The name below relies
    // on that for its middle x, and on rect[1] being the upper edge for its height.
    const auto corners = [&](const Room& room) {
        const Vec2 a = m.apply({room.rect[0], room.rect[1]});
        const Vec2 b = m.apply({room.rect[2], room.rect[3]});
        return std::array<Vec2, 4>{Vec2{a.x, a.y}, Vec2{b.x, a.y}, Vec2{b.x, b.y}, Vec2{a.x, b.y}};
    };
    // All fills first, so no room's fill covers a neighbour's outline.
    for (const Room& room : f.rooms) closed_poly(sheet, corners(room), 0.0f, kRoomFill, kRoomFill);
    for (const Room& room : f.rooms) {
        const auto c = corners(room);
        closed_poly(sheet, c, w, ShapeColour::Graphite, std::nullopt);
        push_text(sheet, (c[0].x + c[2].x) / 2.0f, c[0].y + 50.0f, room.name, 28.0f, ShapeColour::Slate,
                  TextAlign::Center);
    }
    for (const Wall& wall : f.walls) {
        const Vec2 a = m.apply(wall.a);
        const Vec2 b = m.apply(wall.b);
        push_line(sheet, a.x, a.y, b.x, b.y, w, ShapeColour::Graphite);
    }
    // The floor's own scale overrides the project's, and 0 is replaced by 1 so that an opening
    // never gets a length of zero metres per unit. At scale 100 one plan unit is 0.01 m.
    std::uint32_t scale = f.scale ? *f.scale : project.plan.scale;
    if (scale == 0) scale = 1;
    const float metres_per_unit = static_cast<float>(scale) / 10000.0f;
    const PointTransform to_sheet = [m](Vec2 p) { return m.apply(p); };
    for (const Opening& o : f.openings) draw_opening(sheet, o, ShapeColour::Graphite, to_sheet, s, metres_per_unit);
}

// Fits the picture into the 2310 by 1700 frame around kEvacCentre, with 2310 / 1700 as the
// threshold: aspect 2 gives 2310 by 1155, aspect 1 gives 1700 by 1700. Zoom is applied to the size
// only and shift to the centre only, so zooming does not make the picture wander. evac_zoom is
// used instead of the stored value because that may be 0.
void draw_plan_picture(Sheet& sheet, const Evac& plan) {
    const float r = std::max(plan.bg_aspect, 0.1f);
    const bool wide = r >= 1.3588235f;
    const float hw = wide ? 1155.0f : 1700.0f * r / 2.0f;
    const float hh = wide ? 2310.0f / r / 2.0f : 850.0f;
    const float zoom = evac_zoom(plan);
    ShapeImage image;
    image.cx = kEvacCentre.x + plan.shift.x;
    image.cy = kEvacCentre.y + plan.shift.y;
    image.w = 2.0f * hw * zoom;
    image.h = 2.0f * hh * zoom;
    image.source = plan.background;
    sheet.shapes.emplace_back(std::move(image));
}

// Returns the running height below the title.
float draw_title(Sheet& sheet, const Evac& plan) {
    const std::string title = to_upper_full(plan.title);
    // Counts code points, not bytes, so an accented letter weighs as one. Up to 20 characters keep
    // size 34, where exactly 20 fit on a line; 21 give 499.8, exceed 490 and drop to size 28 with
    // 25 per line.
    const std::size_t k = code_point_count(title);
    const float t = static_cast<float>(k) * 0.7f * 34.0f > 490.0f ? 28.0f : 34.0f;
    const auto per_line = std::max<std::size_t>(4, static_cast<std::size_t>(std::floor(350.0f / (t / 2.0f))));
    const std::vector<std::string> lines = wrap_text_lines(title, per_line, 3);
    float y = 110.0f;
    for (const std::string& line : lines) {
        push_text(sheet, kTitleX, y, line, t, ShapeColour::Ink, TextAlign::Left, true);
        y += 1.25f * t;
    }
    // The loop has already stepped past the last line, so one step is taken back before adding 70.
    // One line at 110 yields 180, the same as an empty title; two lines at size 28 yield 215.
    return lines.empty() ? 180.0f : y - 1.25f * t + 70.0f;
}

float draw_legend(Sheet& sheet, const Evac& plan, float h) {
    push_text(sheet, kTitleX, h, std::string(tr("safety.legende", "Legende")), 26.0f, ShapeColour::Ink, TextAlign::Left,
              true);
    h += 60.0f;
    for (EvacKind kind : kLegendOrder) {
        const auto count = static_cast<std::uint64_t>(
            std::count_if(plan.items.begin(), plan.items.end(), [kind](const EvacItem& it) { return it.kind == kind; }));
        // An absent kind takes no row, so the rows below close up.
        if (count == 0) continue;
        evac_symbol_shapes(sheet, kind, {kLegendSymbolX, h}, 0.0f, legend_size(kind));
        push_text(sheet, kLegendTextX, h, tr_values("safety.soort_met_aantal", "{} ({})", evac_kind_label(kind), count),
                  22.0f, ShapeColour::Ink);
        h += kLegendStep;
        if (h > kLegendLastY) break;
    }
    // One full step below the last row: a heading at 180 with a single kind puts the row at 240
    // and returns 318. Without items it returns 240.
    return h;
}

}  // namespace

Sheet evac_sheets_build(const Project& project, const Evac& plan, bool highlight, std::uint64_t selected,
                        std::size_t i, std::size_t n) {
    Sheet sheet;
    const std::optional<EvacMapping> mapping = evac_mapping_for(project, plan);
    if (mapping) {
        // The index is used unchecked: a mapping exists only for a plan whose linked floor has a
        // fit. A linked floor without one falls through to the picture or the placeholder.
        draw_floor(sheet, project, project.plan.floors[*plan.plan_floor], *mapping);
    } else if (!plan.background.empty()) {
        draw_plan_picture(sheet, plan);
    } else {
        push_text(sheet, kEvacCentre.x, kEvacCentre.y,
                  std::string(tr("safety.neem_grondplan_over_uit",
                                 "Neem het grondplan over uit het situatieschema of laad een afbeelding")),
                  34.0f, ShapeColour::Mist, TextAlign::Center);
    }
    push_rect(sheet, kEvacFrameX0, kEvacFrameY0, kEvacFrameX1, kEvacFrameY1, 2.0f, ShapeColour::Slate, std::nullopt);

    for (const EvacItem& item : plan.items) {
        // Drawn before the sign so that it lies underneath. The highlight flag is tested too, so
        // the 0 passed as selection for the document marks nothing.
        if (highlight && item.id == selected) {
            ShapeCircle mark;
            mark.cx = item.pos.x;
            mark.cy = item.pos.y;
            mark.r = 76.0f;
            mark.width = 1.0f;
            mark.fill = ShapeColour::IceBlue;
            mark.stroke = ShapeColour::IceBlue;
            sheet.shapes.emplace_back(mark);
        }
        evac_symbol_shapes(sheet, item.kind, item.pos, item.angle, kMapSymbolSize);
        if (!item.note.empty())
            push_text(sheet, item.pos.x, item.pos.y + 60.0f, item.note, 20.0f, ShapeColour::Ink, TextAlign::Center);
        // The area stays upright whatever the item's angle, and it ends 48 below the centre, above
        // the note's anchor at 60.
        const float hw = hit_half_width(item.kind);
        sheet.targets.push_back(SheetTarget{{2, static_cast<std::int64_t>(item.id), 0},
                                            Rect4{item.pos.x - hw, item.pos.y - 48.0f, item.pos.x + hw, item.pos.y + 48.0f}});
    }

    float h = draw_title(sheet, plan);
    h = draw_legend(sheet, plan, h);
    push_text(sheet, kTitleX, h + 10.0f, std::string(tr("safety.bij_brand_verwittig_112", "Bij brand: verwittig 112,")),
              20.0f, ShapeColour::Slate);
    push_text(sheet, kTitleX, h + 40.0f, std::string(tr("safety.verlaat_gebouw_via", "verlaat het gebouw via de")), 20.0f,
              ShapeColour::Slate);
    push_text(sheet, kTitleX, h + 70.0f, std::string(tr("safety.aangeduide_vluchtweg_ga", "aangeduide vluchtweg en ga")),
              20.0f, ShapeColour::Slate);
    push_text(sheet, kTitleX, h + 100.0f, std::string(tr("safety.naar_verzamelplaats", "naar de verzamelplaats.")), 20.0f,
              ShapeColour::Slate);

    // Positions count from 0 and sheet numbers from 1: the first of three plans prints "Blad 6.1".
    const std::string number = n < 2 ? std::string(tr("safety.blad_6_2", "Blad 6"))
                                     : tr_values("safety.blad_6", "Blad 6.{}", static_cast<std::uint64_t>(i + 1));
    sheet_title_block(sheet, project, tr("safety.evacuatieplan_2", "EVACUATIEPLAN"), number);
    // A title of nothing but white space leaves the caption at its default.
    const std::string_view name = trim_ws(plan.title);
    if (!name.empty()) sheet.caption = std::string(name);
    return sheet;
}

std::vector<Sheet> evac_document_sheets(const Project& project) {
    const std::vector<const Evac*> plans = evac_plans_ordered(project);
    std::vector<Sheet> sheets;
    sheets.reserve(plans.size());
    // The plan pointers point into the project, which stays unchanged for the whole loop.
    for (std::size_t i = 0; i < plans.size(); ++i)
        sheets.push_back(evac_sheets_build(project, *plans[i], false, 0, i, plans.size()));
    return sheets;
}

}  // namespace vd
