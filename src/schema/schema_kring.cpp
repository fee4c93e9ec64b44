/*
 * Turns one circuit into a vertical column of shapes and clickable regions, rising from level y; y
 * grows downwards, so higher parts have smaller values. The layout step weighs the available
 * height against the control groups and settles rows, row height, column count and column width.
 * Drawing then takes that result, places the same groups again with the same row count and works
 * upwards through device, letter, cable, fed board, points and name. Both steps must therefore get
 * the same circuit, level and item list. Their fixed distances mirror each other, so a size
 * changed in one has to change in the other.
 */
#include "schema/schema_kring.h"

#include <algorithm>
#include <cmath>

#include "draw/text_wrap.h"
#include "draw/title_block.h"
#include "kringen/conductors.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "model/labels.h"
#include "model/lookup.h"
#include "model/text_util.h"
#include "symbols/symbol_draw.h"
#include "symbols/symbol_ids.h"
#include "symbols/symbol_table.h"

namespace vd {

namespace {

constexpr float kWireWidth = 2.5f;
constexpr float kStubWidth = 2.0f;
// Text is never measured here: 10 characters at size 20 count as 10 * 20 * 0.55 = 110 units.
constexpr float kCharWidth = 0.55f;  // estimated width of a character per unit of text size

// Single is one point drawn in the circuit's own wire, Switch a horizontal row of controls and
// driven points branching off it, and Module a symbol with controls on an upper row and driven
// points on a lower one.
enum class ItemShape { Single, Switch, Module };

// The single flag wins over the module flag, so a group with both is drawn as a single point.
ItemShape shape_of(const ControlGroup& g) {
    if (g.single) return ItemShape::Single;
    return g.module ? ItemShape::Module : ItemShape::Switch;
}

// A module needs two slots of height because its two rows lie 56 units apart.
std::uint64_t slots_of(const ControlGroup& g) { return shape_of(g) == ItemShape::Module ? 2 : 1; }

// Row 0 is where the wire enters the column: the bottom in even columns, the top in odd ones.
struct Placed {
    std::uint64_t column = 0;
    std::uint64_t row = 0;
};

// Fills columns in order without splitting an item. With 3 rows and items of 1, 1 and 2 slots, the
// first two get rows 0 and 1 of column 0; the third would end at 4, so it opens column 1 at row 0.
std::vector<Placed> assign_columns(const std::vector<ControlGroup>& items, std::uint64_t rows) {
    std::vector<Placed> placed;
    placed.reserve(items.size());
    std::uint64_t column = 0, row = 0;
    for (const ControlGroup& g : items) {
        const std::uint64_t s = slots_of(g);
        // The test on row > 0 lets an item taller than the column stay in an empty one instead of
        // leaving that column blank.
        if (row > 0 && row + s > rows) {
            ++column;
            row = 0;
        }
        placed.push_back(Placed{column, row});
        row += s;
    }
    return placed;
}

// The same width formula as schema_number_box plus 4 units of clearance: position 7 gives the
// minimum 26 + 4 = 30, position 12 gives 28.7 + 4 = 32.7.
float number_box_need(std::uint64_t position) {
    const float digits = static_cast<float>(std::to_string(position).size());
    return std::max(digits * 17.0f * kCharWidth + 10.0f, 26.0f) + 4.0f;
}

// A row point's symbol: its own when the table has it, else its kind's.
std::uint32_t row_symbol(const Point& p) {
    if (p.sym != 0 && symbol_table_get(p.sym) != nullptr) return p.sym;
    return point_kind_symbol_id(p.kind, p.count);
}

// The room of the first point with a non-empty trimmed room, B before A.
std::string_view first_room(const ControlGroup& g) {
    // The room comes back untrimmed as a view into the point, so callers trim it and must not
    // outlive the point.
    for (const Point* p : g.driven)
        if (!trim_ws(p->room).empty()) return p->room;
    for (const Point* p : g.controls)
        if (!trim_ws(p->room).empty()) return p->room;
    return {};
}

std::uint32_t live_conductors(const SchemaContext& ctx, const Kring& k) {
    return kring_conductors(k.phase, ctx.project.supply.net).count;
}

// Board id 0 stands for the main board, whose name is kept with the supply; an id that matches no
// board shows as "?".
std::string fed_board_name(const Project& project, std::uint64_t board) {
    if (board == 0) return project.supply.board_name;
    for (const SubBoard& b : project.boards)
        if (b.id == board) return b.name;
    return "?";
}

// Removes every " <ma>mA" from an RCBO label: the mA figure gets a line of its own.
std::string without_ma(std::string label, std::uint32_t ma) {
    // The leading space keeps the match to a whole figure: " 30mA" does not hit " 300mA".
    const std::string part = " " + std::to_string(ma) + "mA";
    for (std::size_t at = label.find(part); at != std::string::npos; at = label.find(part))
        label.erase(at, part.size());
    return label;
}

}  // namespace

std::string point_number_label(std::string_view number, std::uint64_t position) {
    const std::string_view own = trim_ws(number);
    return own.empty() ? std::to_string(position) : std::string(own);
}

float note_label_width(std::string_view room) {
    const std::string_view trimmed = trim_ws(room);
    if (trimmed.empty()) return 0.0f;
    // Measures the text after the same cut that the drawing applies, plus 12 units of margin.
    // "Keuken" gives 6 * 16 * 0.55 + 12 = 64.8.
    return static_cast<float>(text_chars(truncate_text(trimmed, 10))) * 16.0f * kCharWidth + 12.0f;
}

void schema_number_box(Sheet& sheet, float x, float y, std::string_view text) {
    if (text.empty()) return;
    // One character would need 19.35 units and is widened to 26, which makes a square box since
    // the height is also 26.
    const float w = std::max(static_cast<float>(text_chars(text)) * 17.0f * kCharWidth + 10.0f, 26.0f);
    ShapePoly box;
    box.closed = true;
    box.width = 1.5f;
    box.fill = ShapeColour::White;
    box.stroke = ShapeColour::Ink;
    box.points = {{x - w, y - 13}, {x, y - 13}, {x, y + 13}, {x - w, y + 13}};
    sheet.shapes.emplace_back(std::move(box));
    schema_text(sheet, x - w / 2, y, std::string(text), 17, 1, 0, ShapeColour::Ink, false);
}

KringColumns schema_kring_layout(const SchemaContext& ctx, const Kring& k, float y) {
    return schema_kring_layout(k, y, ctx.control_groups(k.points));
}

KringColumns schema_kring_layout(const Kring& k, float y, const std::vector<ControlGroup>& items) {
    std::uint64_t slots = 0;
    for (const ControlGroup& g : items) slots += slots_of(g);
    // Height kept free above the base of the points, for the circuit's name among others. A fed
    // board takes 110 units first, the same distance by which drawing raises the base from y - 310
    // to y - 420.
    const float e = k.feeds ? 110.0f + 350.0f : 240.0f;
    // The 90 and 220 are the device and the cable. At y = 1520 without a fed board this leaves
    // 1520 - 310 - 240 = 970; the floor of 64 keeps room for one row at a very high level.
    const float h = std::max(64.0f, y - 90.0f - 220.0f - e);
    KringColumns out;
    // An empty circuit keeps the defaults of one column, no rows and width 240, and must return
    // here because placed.back() below needs an item.
    if (items.empty()) return out;
    out.rows = slots;
    // One column at 90 units per row is kept while it fits; otherwise rows may shrink to about 64
    // before a column is added. With h = 970, 11 slots stay in one column at step 88.2, while 16
    // slots exceed the 15 that fit and become two columns of 8 rows at step 90.
    if (h < static_cast<float>(slots) * 90.0f) {
        const auto fit = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::floor(h / 64.0f)));
        // Both divisions round up. The cap of 8 columns takes precedence over the 64 units, so a
        // very full circuit gets a smaller step instead of more columns.
        const std::uint64_t wanted = std::min<std::uint64_t>(8, (slots + fit - 1) / fit);
        out.rows = (slots + wanted - 1) / wanted;
        out.step = std::min(h / static_cast<float>(out.rows), 90.0f);
    }
    const bool has_module = std::any_of(items.begin(), items.end(),
                                        [](const ControlGroup& g) { return shape_of(g) == ItemShape::Module; });
    // A module spans two slots, so a column of one row could not hold it.
    if (has_module && out.rows < 3) out.rows = 2;
    const std::vector<Placed> placed = assign_columns(items, out.rows);
    // Counted from the real placement, since an unsplittable module can push items into more
    // columns than the division above asked for.
    out.columns = placed.back().column + 1;

    // The widest reach to each side of the wire over the items; one pair of values serves each
    // column, so the columns stay evenly spaced.
    float left = 0.0f, right = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ControlGroup& g = items[i];
        const float b = number_box_need(i + 1);
        float l = b + 10.0f, r = 0.0f;
        switch (shape_of(g)) {
            case ItemShape::Single: {
                // At least 56 units, or the symbol's half-width plus 14; drawing computes the same
                // reach to place the number box and the room note.
                const float reach =
                    std::max(symbol_side_extent(point_symbol_id(*g.point), out.step) + 14.0f, 56.0f);
                const float note = note_label_width(g.point->room);
                l = b + reach;
                // Takes the 12 units of margin back out of the note's width, because the note
                // already starts at the reach. A blank room has width 0 and adds nothing.
                r = note + reach - std::min(note, 12.0f);
                break;
            }
            case ItemShape::Module:
                // The rows start 92 units from the wire and each point takes 72; the longer of the
                // two rows decides.
                r = static_cast<float>(std::max(g.controls.size(), g.driven.size())) * 72.0f + 92.0f;
                break;
            case ItemShape::Switch:
                // Controls and driven points share one row. Two points end at 84 + 72 = 156 and
                // the note starts 12 further, at 168 = 2 * 72 + 24.
                r = static_cast<float>(g.controls.size() + g.driven.size()) * 72.0f + 24.0f +
                    note_label_width(first_room(g));
                break;
        }
        left = std::max(left, l);
        right = std::max(right, r);
    }
    // The extra 40 units separate neighbouring columns.
    out.column_width = std::max(left + right + 40.0f, 240.0f);
    return out;
}

void schema_draw_kring(SchemaContext& ctx, const Kring& k, const std::string& letter, float x, float y,
                       const KringColumns& layout) {
    schema_draw_kring(ctx, k, letter, x, y, layout, ctx.control_groups(k.points));
}

// The layout must come from the same items, because its row count is used to place them again.
// Positions are computed even when nothing is drawn, so that the regions agree with those of a
// visible sheet.
void schema_draw_kring(SchemaContext& ctx, const Kring& k, const std::string& letter, float x, float y,
                       const KringColumns& layout, const std::vector<ControlGroup>& items) {
    Sheet& sheet = ctx.sheet();
    // On a sheet that is not shown only the clickable regions are laid out.
    const bool draw = ctx.drawing();
    const ShapeColour kc = draw ? ctx.colour_of(FindingTarget::Kring, k.id) : ShapeColour::Ink;
    const std::uint32_t n = live_conductors(ctx, k);

    // 1-2. Protection device and its label.
    if (draw) switch (k.prot.kind) {
        case ProtectionKind::Geen: {
            push_line(sheet, x, y, x, y - 90, kWireWidth, ShapeColour::Ink);
            std::string label = protection_short_label(k.prot, n);
            // The label is turned upright and centred on its point, so half its estimated length
            // is added to start it 8 units above the level. Ten characters are 99 long and get
            // their centre at y - 57.5.
            const float m = static_cast<float>(text_chars(label));
            schema_text(sheet, x + 20, y - 8 - m * 18 * kCharWidth / 2, std::move(label), 18, 1, -90, kc, false);
            break;
        }
        case ProtectionKind::Rcbo:
            symbol_draw_on_wire(sheet, 900, {x, y}, {x, y - 90}, true, kc, kWireWidth);
            // A count of 3 is passed as 4 here, while the other devices get the count unchanged.
            // This line and the mA line lie 13 units above and below y - 49.5, where the other
            // devices have their single label.
            schema_text(sheet, x + 20, y - 62.5f, without_ma(protection_short_label(k.prot, n == 3 ? 4 : n), k.prot.ma),
                        20, 0, 0, kc, false);
            schema_text(sheet, x + 20, y - 36.5f, std::to_string(k.prot.ma) + " mA", 20, 0, 0, kc, false);
            break;
        case ProtectionKind::Automaat:
        case ProtectionKind::Smelt:
            symbol_draw_on_wire(sheet, k.prot.kind == ProtectionKind::Automaat ? 129 : 128, {x, y}, {x, y - 90}, true,
                                kc, kWireWidth);
            schema_text(sheet, x + 20, y - 49.5f, protection_short_label(k.prot, n), 20, 0, 0, kc, false);
            break;
    }

    // 3. Letter.
    if (draw && !letter.empty()) {
        const bool one = text_chars(letter) == 1;
        ShapeCircle circle;
        circle.cx = x - 64;
        circle.cy = y - 36;
        // Longer letters get a larger circle and smaller text so that they stay inside it.
        circle.r = one ? 22.0f : 27.0f;
        circle.width = kWireWidth;
        circle.fill = ShapeColour::White;
        circle.stroke = kc;
        sheet.shapes.emplace_back(circle);
        schema_text(sheet, x - 64, y - 36, letter, one ? 28.0f : 23.0f, 1, 0, kc, true);
    }

    // 4. Cable.
    if (draw) {
        // The cable's labels are centred on y - 200, the middle of this 220-unit stretch.
        push_line(sheet, x, y - 90, x, y - 310, kWireWidth, ShapeColour::Ink);
        schema_text(sheet, x - 20, y - 200, cable_kind_label(k.cable, n), 19, 1, -90, ShapeColour::Ink, false);
    }
    if (draw && !is_geen(k.cable.kind)) {
        std::string length = format_decimal(k.cable.length_m, 0) + " m";
        if (k.cable.laying) length += " · " + laying_short_label(*k.cable.laying);
        schema_text(sheet, x + 20, y - 200, std::move(length), 18, 1, -90, ShapeColour::Slate, false);
    }

    // 5. Fed board.
    float w_base = y - 310;
    if (k.feeds) {
        if (draw) {
            symbol_draw_on_wire(sheet, 123, {x - 44, y - 348}, {x + 44, y - 348}, false, kc, kWireWidth);
            schema_text(sheet, x, y - 402, truncate_text(fed_board_name(ctx.project, *k.feeds), 16), 20, 1, 0, kc,
                        true);
        }
        // Stays outside the drawing test, because the regions of the points are measured from this
        // base too.
        w_base = y - 420;
    }

    // 6. Points.
    const std::vector<Placed> placed = assign_columns(items, layout.rows);
    const float step = layout.step;
    const float top = w_base - static_cast<float>(layout.rows) * step;
    // How far the wire has come so far, which is where the link to the next column must start.
    float prev_far = w_base;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ControlGroup& g = items[i];
        const Placed at = placed[i];
        const float xi = x + static_cast<float>(at.column) * layout.column_width;
        const float s = static_cast<float>(slots_of(g));
        const float r = static_cast<float>(at.row);
        // The wire runs like a snake: up in even columns and down in odd ones, so successive
        // columns join at the same end.
        const bool upwards = at.column % 2 == 0;
        // With w_base = 1000, 3 rows and step 90, top is 730. Row 0 of column 0 then spans 1000 to
        // 910, and row 0 of column 1 spans 820 to 730.
        const float lower = upwards ? w_base - r * step : top + (r + s) * step;
        const float upper = upwards ? w_base - (r + s) * step : top + r * step;
        const float ym = (lower + upper) / 2;
        if (draw && at.row == 0 && at.column > 0) {
            // A column may end short when a module did not fit in it. The first line carries the
            // wire on from there to the joining height, the second crosses to the new column.
            const float xp = xi - layout.column_width;
            const float join = upwards ? w_base : top;
            push_line(sheet, xp, prev_far, xp, join, kWireWidth, ShapeColour::Ink);
            push_line(sheet, xp, join, xi, join, kWireWidth, ShapeColour::Ink);
        }
        prev_far = upwards ? upper : lower;
        const std::uint64_t position = i + 1;
        switch (shape_of(g)) {
            case ItemShape::Single: {
                const Point& p = *g.point;
                const bool sel = ctx.selected(kSelectPoint, p.id);
                if (draw) {
                    const std::uint32_t sym = point_symbol_id(p);
                    symbol_draw_on_wire(sheet, sym, {xi, lower}, {xi, upper}, true,
                                        sel ? ShapeColour::Blue : ShapeColour::Ink, kWireWidth);
                    const float reach = std::max(symbol_side_extent(sym, lower - upper) + 14.0f, 56.0f);
                    schema_number_box(sheet, xi - reach + 4, ym, point_number_label(p.number, position));
                    if (!trim_ws(p.room).empty())
                        schema_text(sheet, xi + reach, ym, truncate_text(trim_ws(p.room), 10), 16, 0, 0,
                                    ShapeColour::Slate, false);
                }
                // Registered whether or not the sheet is drawn, so that the sheet holding a
                // selected point can be found.
                ctx.region(kSelectPoint, p.id, Rect4{xi - 114, upper, xi + 114, lower}, sel);
                break;
            }
            case ItemShape::Switch: {
                if (draw) push_line(sheet, xi, lower, xi, upper, kWireWidth, ShapeColour::Ink);
                // The box carries the number of the first control, or of the first driven point
                // when there are no controls; a group with neither gets no box.
                const Point* first = !g.controls.empty() ? g.controls.front()
                                     : !g.driven.empty() ? g.driven.front()
                                                         : nullptr;
                if (draw && first != nullptr)
                    schema_number_box(sheet, xi - 8, ym - 18, point_number_label(first->number, position));
                float v = xi;
                bool first_point = true;
                // Adds one point to the row and moves v to its right end. The first stub is 24
                // long and later ones 12, so the symbols start 72 units apart. v has to advance
                // without drawing too, as the regions depend on it.
                const auto row_point = [&](const Point* p) {
                    const float gap = first_point ? 24.0f : 12.0f;
                    first_point = false;
                    const bool sel = ctx.selected(kSelectPoint, p->id);
                    if (draw) {
                        push_line(sheet, v, ym, v + gap, ym, kStubWidth, ShapeColour::Ink);
                        symbol_draw_on_wire(sheet, row_symbol(*p), {v + gap, ym}, {v + gap + 60, ym}, true,
                                            sel ? ShapeColour::Blue : ShapeColour::Ink, kWireWidth);
                    }
                    // Leaving 4 units free above and below keeps the regions of adjacent rows
                    // apart: at step 90 each is 82 high.
                    ctx.region(kSelectPoint, p->id, Rect4{v + gap, ym - step / 2 + 4, v + gap + 60, ym + step / 2 - 4},
                               sel);
                    v += gap + 60;
                };
                for (const Point* p : g.controls) row_point(p);
                for (const Point* p : g.driven) row_point(p);
                const std::string_view room = draw ? first_room(g) : std::string_view();
                if (!room.empty())
                    schema_text(sheet, v + 12, ym, truncate_text(trim_ws(room), 10), 16, 0, 0, ShapeColour::Slate, false);
                break;
            }
            case ItemShape::Module: {
                if (draw) {
                    push_line(sheet, xi, lower, xi, upper, kWireWidth, ShapeColour::Ink);
                    push_line(sheet, xi, ym, xi + 45, ym, kWireWidth, ShapeColour::Ink);
                    symbol_draw_on_wire(sheet, 36, {xi + 24, ym}, {xi + 92, ym}, false, ShapeColour::Ink, kWireWidth);
                    // A module's box shows its position in the circuit, not a number of one of its
                    // points.
                    schema_number_box(sheet, xi - 8, ym - 18, std::to_string(position));
                }
                // Draws one row at height yr, with point j starting at xi + 92 + 72j; an empty
                // list still gets its short stub from the module.
                const auto row = [&](const std::vector<const Point*>& points, float yr) {
                    if (draw) push_line(sheet, xi + 71, yr, xi + 92, yr, kStubWidth, ShapeColour::Ink);
                    for (std::size_t j = 0; j < points.size(); ++j) {
                        const float x0 = xi + 92 + 72 * static_cast<float>(j);
                        const Point& p = *points[j];
                        const bool sel = ctx.selected(kSelectPoint, p.id);
                        if (draw) {
                            push_line(sheet, x0, yr, x0 + 12, yr, kStubWidth, ShapeColour::Ink);
                            symbol_draw_on_wire(sheet, row_symbol(p), {x0 + 12, yr}, {x0 + 72, yr}, true,
                                                sel ? ShapeColour::Blue : ShapeColour::Ink, kWireWidth);
                        }
                        // The rows lie 28 units either side of the middle, so regions reaching 24
                        // up and down leave 8 units between them.
                        ctx.region(kSelectPoint, p.id, Rect4{x0 + 12, yr - 24, x0 + 72, yr + 24}, sel);
                    }
                };
                row(g.controls, ym - 28);
                row(g.driven, ym + 28);
                break;
            }
        }
    }

    // 7. Name.
    const auto columns = static_cast<float>(layout.columns);
    // The wrap limit grows with the number of columns, since the name is centred over the full
    // width.
    const std::vector<std::string> name = wrap_text_lines(k.name, layout.columns * 19, 2);
    const float name_base = items.empty() ? w_base : top;
    const float centre_x = x + (columns - 1) * layout.column_width / 2;
    const auto nl = static_cast<float>(name.size());
    // The last line sits 22 units above the points and earlier lines go up by 24: two lines land
    // at 46 and 22 above the base.
    for (std::size_t j = 0; draw && j < name.size(); ++j)
        schema_text(sheet, centre_x, name_base - 22 - (nl - 1 - static_cast<float>(j)) * 24, name[j], 19, 1, 0,
                    ShapeColour::Ink, true);

    // 8. Region of the whole circuit.
    const float region_top = name_base - 32 - 24 * std::max(nl, 1.0f);
    ctx.region(kSelectKring, k.id, Rect4{x - 116, region_top, x + (columns - 1) * layout.column_width + 116, y},
               ctx.selected(kSelectKring, k.id));
}

}  // namespace vd
