/*
 * Draws the multi-wire diagram, in which every conductor has a line of its own, as a list of
 * sheets. The main board comes first and then the sub-boards, each starting a new sheet and filled
 * from left to right with group heads and their circuits. Bus rows are drawn late: an open group
 * waits on a stack with the furthest x used so far until it closes or the sheet breaks. Circuit
 * letters and terminal numbers run on over the boards, so the order of layout decides them. Title
 * blocks come last, when the number of sheets is known.
 */
#include "schema/multiwire.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "draw/text_wrap.h"
#include "draw/title_block.h"
#include "kringen/conductors.h"
#include "kringen/letters.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "model/labels.h"
#include "model/letters.h"
#include "model/protection.h"
#include "model/text_util.h"
#include "schema/schema_context.h"
#include "symbols/symbol_draw.h"

namespace vd {

namespace {

// A head or circuit that would pass kFitLimit moves to a new sheet. Lines that go on there run to
// kContinueX, 40 further, so they reach past the last circuit.
constexpr float kFitLimit = 2850.0f;
constexpr float kContinueX = 2890.0f;
constexpr float kEarthY = 1710.0f;
constexpr float kWire = 2.5f;

const ShapeColour kEarth = ShapeColour::Green;

// The conductors of the supply net. The index is a conductor's identity: it fixes its row on a
// bus, its offset in a group head and its colour. The names are only viewed, so their storage must
// outlive the Net. An index past the names is coloured as PE.
struct Net {
    std::span<const std::string_view> names;
    std::size_t count() const { return names.size(); }
    ShapeColour colour(std::size_t i) const { return conductor_colour(i < names.size() ? names[i] : "PE"); }
};

// Level 0 is the board's main bus, and 1 to 3 are the buses of nested groups; deeper levels share
// the rows of 3. With four conductors level 3 ends at 1000 + 3 * 24 = 1072, just above the 1090
// where a circuit's protection begins, so there is no room for larger steps.
float row_y(std::uint64_t level, std::size_t i) {
    const auto fi = static_cast<float>(i);
    switch (std::min<std::uint64_t>(level, 3)) {
        case 0: return 230.0f + 36.0f * fi;
        case 1: return 515.0f + 24.0f * fi;
        case 2: return 760.0f + 24.0f * fi;
        default: return 1000.0f + 24.0f * fi;
    }
}

float row_width(std::uint64_t level) { return level == 0 ? 3.5f : 2.5f; }

// A group whose own bus rows are still to be drawn, because their right end is known only after
// its last circuit or subgroup. The rows start at x, and x_max is the furthest point that hangs
// from them.
struct OpenGroupHead {
    std::string label;
    std::vector<std::size_t> conductors;
    std::uint64_t group_id = 0;
    std::uint64_t level = 1;
    float x = 0.0f;
    float x_max = 0.0f;
    bool stagger = true;
};

// The state of one board during layout. x is the left edge of the next item, and extent is to the
// main bus what x_max is to a group. bus_start matches the 540 at which both board heads end their
// wires. bus_open turns false when, at a sheet break, nothing still to come hangs from the main
// bus.
struct Layout {
    float x = 640.0f;
    float bus_start = 540.0f;
    float extent = 600.0f;
    float pe_start = 140.0f;
    bool bus_open = true;
    std::vector<OpenGroupHead> stack;
};

using Reference = std::optional<std::uint64_t>;

void dot(Sheet& sheet, float x, float y, ShapeColour c) {
    ShapeCircle circle;
    circle.cx = x;
    circle.cy = y;
    circle.r = 5.0f;
    circle.width = 0.0f;
    circle.fill = c;
    circle.stroke = c;
    sheet.shapes.emplace_back(circle);
}

void white_circle(Sheet& sheet, float x, float y, float r, float width, ShapeColour outline) {
    ShapeCircle circle;
    circle.cx = x;
    circle.cy = y;
    circle.r = r;
    circle.width = width;
    circle.fill = ShapeColour::White;
    circle.stroke = outline;
    sheet.shapes.emplace_back(circle);
}

void white_box(Sheet& sheet, float x0, float y0, float x1, float y1, float width, ShapeColour outline) {
    push_rect(sheet, x0, y0, x1, y1, width, outline, ShapeColour::White);
}

std::string board_name_of(const Project& p, std::uint64_t id) {
    if (id == 0) return p.supply.board_name;
    for (const SubBoard& b : p.boards)
        if (b.id == id) return b.name;
    return "?";
}

// With `stagger`, row i starts 22 * i further right, where group_head lands the wire of conductor
// i; after a sheet break there are no such wires and the rows start together. A row whose end is
// not right of its start is skipped.
void bus_rows_draw(Sheet& sheet, const Net& net, std::span<const std::size_t> subset, std::uint64_t level,
                   float start_x, bool stagger, float end_x) {
    for (const std::size_t i : subset) {
        const float x1 = stagger ? start_x + 22.0f * static_cast<float>(i) : start_x;
        if (end_x > x1) push_line(sheet, x1, row_y(level, i), end_x, row_y(level, i), row_width(level), net.colour(i));
    }
}

std::vector<std::size_t> all_conductors(const Net& net) {
    std::vector<std::size_t> out(net.count());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = i;
    return out;
}

void conductor_labels(Sheet& sheet, const Net& net) {
    for (std::size_t i = 0; i < net.count(); ++i)
        schema_text(sheet, 80, row_y(0, i), std::string(net.names[i]), 24, 2, 0, net.colour(i), true);
}

void pe_label(Sheet& sheet) { schema_text(sheet, 120, kEarthY, "PE", 24, 2, 0, kEarth, true); }

// ---------------------------------------------------------------------------
// Heads and circuits
// ---------------------------------------------------------------------------

void main_board_head(SchemaContext& ctx, const Net& net) {
    Sheet& sheet = ctx.sheet();
    const Supply& s = ctx.project.supply;
    const std::size_t n = net.count();
    const float yl = row_y(0, n - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const float y = row_y(0, i);
        const ShapeColour c = net.colour(i);
        push_line(sheet, 95, y, 170, y, 3, c);
        push_line(sheet, 250, y, 300, y, 3, c);
        switch_contact_draw(sheet, {300, y}, {400, y}, c, s.main_prot.kind == ProtectionKind::Automaat);
        push_line(sheet, 400, y, 440, y, 3, c);
        // Without a main RCD a plain wire fills the 100 units of its contact, so the rows still
        // end at 540, where the main bus takes over.
        if (s.main_rcd_ma != 0) {
            switch_contact_draw(sheet, {440, y}, {540, y}, c, false);
        } else {
            push_line(sheet, 440, y, 540, y, 3, c);
        }
    }
    // The box fills the gap the row wires left from 170 to 250, and thin lines in the same colours
    // then carry the conductors through it. In the other order the white fill would cover them.
    white_box(sheet, 170, 202, 250, yl + 28, 2.5f, ShapeColour::Ink);
    schema_text(sheet, 210, (230 + yl) / 2, "kWh", 24, 1, 0, ShapeColour::Ink, false);
    for (std::size_t i = 0; i < n; ++i) push_line(sheet, 170, row_y(0, i), 250, row_y(0, i), 1, net.colour(i));
    push_line(sheet, 360, 220, 360, yl + 10, 2, ShapeColour::Ink, true);
    schema_text(sheet, 350, 180, protection_label(s.main_prot, static_cast<std::uint32_t>(n)), 20, 1, 0,
                ctx.colour_of(FindingTarget::Supply, 0), false);
    const ShapeColour ci = ctx.colour_of(FindingTarget::Installation, 0);
    if (s.main_rcd_ma != 0) {
        push_line(sheet, 500, 220, 500, yl + 40, 2, ShapeColour::Ink, true);
        white_circle(sheet, 500, yl + 62, 20, 2.5f, ShapeColour::Ink);
        schema_text(sheet, 500, 110, tr_values("model.ma_type", "{} mA type {}", s.main_rcd_ma, rcd_type_text(s.main_rcd_type)),
                    20, 1, 0, ci, false);
        schema_text(sheet, 500, 138, std::to_string(s.main_rcd_amps) + " A", 20, 1, 0, ci, false);
    }
    if (!s.board_name.empty()) schema_text(sheet, 100, 110, s.board_name, 30, 0, 0, ShapeColour::Ink, true);
    ctx.region(kSelectSupply, 0, Rect4{60, 150, 420, yl + 90}, ctx.selection_kind == kSelectSupply);
    ctx.region(kSelectMainBoard, 0, Rect4{420, 80, 560, yl + 90}, ctx.selection_kind == kSelectMainBoard);
    ctx.region(kSelectMainBoard, 0, Rect4{80, 80, 560, 135}, false);
}

void main_board_earthing(SchemaContext& ctx) {
    Sheet& sheet = ctx.sheet();
    const Supply& s = ctx.project.supply;
    symbol_draw_on_wire(sheet, 124, {180, 1710}, {180, 1800}, true, ShapeColour::Ink, kWire);
    symbol_draw_on_wire(sheet, 125, {180, 1800}, {180, 1890}, true, ShapeColour::Ink, kWire);
    schema_text(sheet, 230, 1836,
                s.earth_ohm > 0 ? tr_values("schema.ra", "Ra = {} Ω", format_decimal(s.earth_ohm, 1))
                                : std::string(tr("schema.ra_2", "Ra = ....... Ω")),
                22, 0, 0, ctx.colour_of(FindingTarget::Installation, 0), false);
}

void sub_board_head(SchemaContext& ctx, const Net& net, std::uint64_t b) {
    Sheet& sheet = ctx.sheet();
    const Project& p = ctx.project;
    const ShapeColour f = ctx.colour_of(FindingTarget::Board, b);
    const SubBoard* sub = nullptr;
    for (const SubBoard& s : p.boards)
        if (s.id == b) sub = &s;
    schema_text(sheet, 100, 110, sub != nullptr ? sub->name : std::string("?"), 30, 0, 0, ShapeColour::Ink, true);
    std::string info;
    const std::string_view room = sub != nullptr ? trim_ws(sub->room) : std::string_view{};
    if (!room.empty()) info = tr_values("schema.plaats", "Plaats: {}", room);
    std::string feed;
    for (const Rcd& g : p.rcds) {
        for (const Kring& k : g.kringen) {
            // Nothing breaks out of the two loops, so the test for an empty feed is what keeps the
            // first circuit that feeds this board. An unset `feeds` equals no id.
            if (k.feeds == b && feed.empty()) {
                feed = tr_values("schema.vanuit_2", "Vanuit {}, {}: {}", board_name_of(p, g.board),
                                 kring_display_name(p, k.id),
                                 cable_description(k.cable, kring_conductors(k.phase, p.supply.net).count));
            }
        }
    }
    if (feed.empty()) feed = std::string(tr("schema.voeding_nog_niet_gekozen", "Voeding nog niet gekozen"));
    info += (info.empty() ? "" : "   ·   ") + feed;
    schema_text(sheet, 100, 160, std::move(info), 20, 0, 0, f, false);
    const float yl = row_y(0, net.count() - 1);
    for (std::size_t i = 0; i < net.count(); ++i) push_line(sheet, 95, row_y(0, i), 540, row_y(0, i), 3.5f, net.colour(i));
    schema_text(sheet, 300, yl + 40, std::string(tr("schema.voeding", "voeding")), 18, 1, 0, ShapeColour::Slate, false);
    ctx.region(kSelectBoard, b, Rect4{60, 70, 560, yl + 60}, ctx.selected(kSelectBoard, b));
}

struct HeadResult {
    std::vector<std::size_t> conductors;
    float xl = 0.0f;
};

// Draws the head of one group at nesting depth d: its conductors drop from the bus above, through
// a contact or straight on for a mere meter, to the group's own bus. The rows of that bus are left
// to close_head; the result tells the caller which rows those are and where the head's last wire
// position lies.
HeadResult group_head(SchemaContext& ctx, const Net& net, const Rcd& g, float x, std::size_t d,
                      const std::optional<std::string>& letters) {
    Sheet& sheet = ctx.sheet();
    const Project& p = ctx.project;
    const ShapeColour gc = ctx.colour_of(FindingTarget::Group, g.id);
    HeadResult out;
    // A group with a phase of its own may use only some of the conductors. Sorting matters, as
    // sheet_break takes the front one for the topmost row.
    if (const std::optional<Phase> phase = rcd_group_phase(p, g)) {
        for (const std::uint8_t i : kring_conductors(*phase, p.supply.net)) out.conductors.push_back(i);
        std::sort(out.conductors.begin(), out.conductors.end());
    } else {
        out.conductors = all_conductors(net);
    }
    // Depth 2 and more tap level 2 and feed level 3, the lowest rows there are. f_r lies 55 under
    // the last row of the tapped bus: with four conductors at depth 0 that is 230 + 3 * 36 + 55 =
    // 393, so the contact runs to 483 and the own bus starts at 515.
    const std::size_t m = std::min<std::size_t>(d, 2);
    const auto last = static_cast<float>(net.count() - 1);
    const float f_r = (m == 0 ? 36.0f : 24.0f) * last + (m == 0 ? 230.0f : m == 1 ? 515.0f : 760.0f) + 55.0f;
    const std::uint64_t own_level = std::min<std::size_t>(d, 2) + 1;
    const std::uint64_t tapped_level = std::min<std::size_t>(d, 2);
    const bool meter_only = g.meter && !g.breaker && g.ma == 0;
    for (const std::size_t i : out.conductors) {
        const float xi = x + 22.0f * static_cast<float>(i);
        const ShapeColour c = net.colour(i);
        const float tapped = row_y(tapped_level, i);
        dot(sheet, xi, tapped, c);
        push_line(sheet, xi, tapped, xi, f_r, kWire, c);
        if (meter_only) {
            push_line(sheet, xi, f_r, xi, f_r + 90, kWire, c);
        } else {
            switch_contact_draw(sheet, {xi, f_r}, {xi, f_r + 90}, c, g.breaker);
        }
        push_line(sheet, xi, f_r + 90, xi, row_y(own_level, i), kWire, c);
    }
    out.xl = x + 22.0f * last;
    const float b = row_y(own_level, 0);
    if (g.meter) {
        float h = 60.0f, t = f_r + 15.0f;
        if (!meter_only) {
            // The meter has to fit between the contact and the group's own bus. With four
            // conductors at depth 0 the gap is 515 - 483 = 32, so the box is 22 high and starts at
            // 488, 5 from either end. A meter alone takes the contact's place instead.
            const float gap = b - (f_r + 90);
            h = std::clamp(gap - 10.0f, 14.0f, 60.0f);
            t = f_r + 90 + (gap - h) / 2;
        }
        white_box(sheet, x - 14, t, out.xl + 14, t + h, 2.5f, ShapeColour::Ink);
        for (std::size_t j = 0; j < net.count(); ++j) {
            const float xj = x + 22.0f * static_cast<float>(j);
            push_line(sheet, xj, t, xj, t + h, 1, net.colour(j));
        }
        schema_text(sheet, out.xl + 22, t + h / 2, "kWh", 18, 0, 0, ShapeColour::Ink, false);
    }
    std::string label;
    if (meter_only) {
        label = truncate_text(trim_ws(g.name), 12);
    } else {
        push_line(sheet, x - 12, f_r + 40, out.xl + 30, f_r + 40, 2, ShapeColour::Ink, true);
        if (g.breaker) {
            label = truncate_text(trim_ws(g.name), 10) + " " + std::to_string(g.amps) + " A";
            white_circle(sheet, out.xl + 48, f_r + 40, 22, 2.5f, gc);
            schema_text(sheet, out.xl + 48, f_r + 40, letters.value_or(""), 24, 1, 0, gc, true);
        } else {
            white_circle(sheet, out.xl + 48, f_r + 40, 16, 2.5f, ShapeColour::Ink);
            label = tr_values("schema.ma_a_type", "{} mA {} A type {}", g.ma, g.amps, rcd_type_text(g.rtype));
        }
    }
    schema_text(sheet, x - 34, f_r + 45, std::move(label), 19, 1, -90, gc, false);
    ctx.region(kSelectGroup, g.id, Rect4{x - 50, f_r - 10, out.xl + 70, f_r + 100}, ctx.selected(kSelectGroup, g.id));
    return out;
}

// Lists the kinds in order of first appearance, with a number only from two up: entries of kinds
// A, B, A give "2x A, B". A circuit without points gives an empty text.
std::string points_description(const Kring& k) {
    std::vector<std::pair<PointKind, std::size_t>> kinds;
    for (const Point& p : k.points) {
        const auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& e) { return e.first == p.kind; });
        if (it == kinds.end()) {
            kinds.emplace_back(p.kind, 1);
        } else {
            ++it->second;
        }
    }
    std::string out;
    for (const auto& [kind, count] : kinds) {
        if (!out.empty()) out += ", ";
        out += count < 2 ? point_kind_label(kind) : std::to_string(count) + "x " + point_kind_label(kind);
    }
    return out;
}

// Draws one circuit from its bus down to the box with its name and description, and returns the x
// of its last conductor, up to which the caller stretches the bus. Wires stand side by side, so
// the position j can differ from the net index idx, which picks the row and the colour.
float circuit(SchemaContext& ctx, const Net& net, const Kring& k, float x, std::uint64_t level,
              std::uint64_t& letters, std::uint64_t& terminal) {
    Sheet& sheet = ctx.sheet();
    const Project& p = ctx.project;
    const ShapeColour kc = ctx.colour_of(FindingTarget::Kring, k.id);
    const std::string letter = kring_letters_next(k, letters);
    const Conductors conductors = kring_conductors(k.phase, p.supply.net);
    const std::size_t n = conductors.size();
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t idx = conductors[j];
        const ShapeColour c = net.colour(idx);
        const float xj = x + 26.0f * static_cast<float>(j);
        dot(sheet, xj, row_y(level, idx), c);
        push_line(sheet, xj, row_y(level, idx), xj, 1090, kWire, c);
        switch (k.prot.kind) {
            case ProtectionKind::Geen: push_line(sheet, xj, 1090, xj, 1180, kWire, c); break;
            case ProtectionKind::Smelt:
                // The body goes first because its white fill would hide the wire that runs through
                // it.
                push_rect(sheet, xj - 7, 1110, xj + 7, 1160, 2, c, ShapeColour::White);
                push_line(sheet, xj, 1090, xj, 1180, 2, c);
                break;
            case ProtectionKind::Automaat:
            case ProtectionKind::Rcbo: switch_contact_draw(sheet, {xj, 1090}, {xj, 1180}, c, true); break;
        }
        push_line(sheet, xj, 1180, xj, 1250, kWire, c);
        white_circle(sheet, xj, 1250, 8, 2, ShapeColour::Ink);
        schema_text(sheet, xj - 14, 1286, "X" + std::to_string(terminal++), 15, 1, -90, ShapeColour::Slate, false);
        push_line(sheet, xj, 1258, xj, 1420, kWire, c);
    }
    const float xp = x + 26.0f * static_cast<float>(n);
    // The earth wire takes the slot after the n conductors. It is drawn from 1420, but the white
    // box added later covers it down to 1640, so it shows only between the box and the earth bar.
    push_line(sheet, xp, 1420, xp, kEarthY, kWire, kEarth);
    dot(sheet, xp, kEarthY, kEarth);
    if (n > 1) push_line(sheet, x - 10, 1135, x + 26.0f * static_cast<float>(n - 1) + 10, 1135, 2, ShapeColour::Ink, true);
    const auto poles = static_cast<std::uint32_t>(k.prot.kind == ProtectionKind::Rcbo && n == 3 ? 4 : n);
    schema_text(sheet, xp + 28, 1135, protection_short_label(k.prot, poles), 19, 1, -90, kc, false);
    schema_text(sheet, xp + 26, 1335, cable_kind_label(k.cable, static_cast<std::uint32_t>(n)), 16, 1, -90,
                ShapeColour::Ink, false);
    white_box(sheet, x - 20, 1420, x + 165, 1640, 2.5f, kc);
    if (!letter.empty()) schema_text(sheet, x - 10, 1448, letter, 30, 0, 0, kc, true);
    const std::vector<std::string> name = wrap_text_lines(k.name, 13, 2);
    for (std::size_t l = 0; l < name.size(); ++l)
        schema_text(sheet, x + 24, 1444 + 21.0f * static_cast<float>(l), name[l], 15, 0, 0, ShapeColour::Ink, true);
    const std::string description =
        k.feeds ? tr_values("schema.voedt", "voedt {}", board_name_of(p, *k.feeds)) : points_description(k);
    // The description starts under the name and may run to 1628. With a one-line name y0 is 1476
    // and (1628 - 1476) / 22 allows 6 lines; with two lines it is 1498 and 5 lines. An empty name
    // still takes up one line.
    const float y0 = 1454 + 22.0f * static_cast<float>(std::max<std::size_t>(1, name.size()));
    const auto max_lines = std::max<std::size_t>(1, static_cast<std::size_t>(std::floor((1628 - y0) / 22)));
    const std::vector<std::string> lines = wrap_text_lines(description, 18, max_lines);
    for (std::size_t l = 0; l < lines.size(); ++l)
        schema_text(sheet, x - 10, y0 + 22.0f * static_cast<float>(l), lines[l], 15, 0, 0, ShapeColour::Slate, false);
    ctx.region(kSelectKring, k.id, Rect4{x - 26, 1070, x + 171, 1646}, ctx.selected(kSelectKring, k.id));
    return x + 26.0f * static_cast<float>(n - 1);
}

// ---------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------

void close_head(Sheet& sheet, const Net& net, const OpenGroupHead& h, float end_x) {
    bus_rows_draw(sheet, net, h.conductors, h.level, h.x, h.stagger, end_x);
}

// Ends the current sheet and opens the next. `refs` tells what the items still to come hang from,
// with no value for the main bus. Buses found there run to the right edge and go on; the others
// stop 40 past their last use and are dropped. The rows must be drawn before the stack is pruned,
// or those of the dropped groups would be lost.
void sheet_break(SchemaContext& ctx, const Net& net, Layout& s, const std::vector<Reference>& refs) {
    const bool any_main = std::any_of(refs.begin(), refs.end(), [](const Reference& r) { return !r; });
    const bool bus_continues = s.bus_open && any_main;
    const auto listed = [&](std::uint64_t id) {
        return std::any_of(refs.begin(), refs.end(), [id](const Reference& r) { return r && *r == id; });
    };
    Sheet& old_sheet = ctx.sheet();
    const std::vector<std::size_t> all = all_conductors(net);
    if (s.bus_open) bus_rows_draw(old_sheet, net, all, 0, s.bus_start, false, bus_continues ? kContinueX : s.extent + 40);
    for (const OpenGroupHead& h : s.stack) close_head(old_sheet, net, h, listed(h.group_id) ? kContinueX : h.x_max + 40);
    push_line(old_sheet, s.pe_start, kEarthY, kContinueX, kEarthY, 4, kEarth);
    schema_text(old_sheet, kContinueX, 190, std::string(tr("schema.vervolg_volgende_blad", "vervolg op het volgende blad >")),
                20, 2, 0, ShapeColour::Slate, false);
    std::erase_if(s.stack, [&](const OpenGroupHead& h) { return !listed(h.group_id); });
    s.bus_open = bus_continues;

    ctx.new_sheet();
    Sheet& sheet = ctx.sheet();
    schema_text(sheet, 100, 190, std::string(tr("schema.vervolg_vorige_blad", "< vervolg van het vorige blad")), 20, 0, 0,
                ShapeColour::Slate, false);
    if (bus_continues) conductor_labels(sheet, net);
    for (OpenGroupHead& h : s.stack) {
        const std::size_t first = h.conductors.empty() ? 0 : h.conductors.front();
        schema_text(sheet, 100, row_y(h.level, first) - 22, "< " + h.label, 18, 0, 0, ShapeColour::Slate, false);
        // On the new sheet the kept buses start at the left with no wires dropping onto them, so
        // the stagger goes, and x_max is reset because it measured the finished sheet.
        h.x = 100.0f;
        h.x_max = 100.0f;
        h.stagger = false;
    }
    pe_label(sheet);
    s.bus_start = 100.0f;
    s.extent = 100.0f;
    s.pe_start = 140.0f;
    s.x = 300.0f;
}

// A group without a head has no bus of its own, so its circuits hang from the main bus, whatever
// its parent.
Reference reference_of(const Rcd& g) { return rcd_has_head(g) ? g.parent : std::nullopt; }

void lay_out_board(SchemaContext& ctx, const Net& net, std::uint64_t board, std::uint64_t& letters,
                   std::uint64_t& terminal) {
    ctx.new_sheet();
    conductor_labels(ctx.sheet(), net);
    if (board == 0) {
        main_board_head(ctx, net);
    } else {
        sub_board_head(ctx, net, board);
    }
    pe_label(ctx.sheet());
    if (board == 0) main_board_earthing(ctx);

    Layout s;
    std::vector<const Rcd*> groups;
    for (const Rcd& g : ctx.project.rcds)
        if (g.board == board) groups.push_back(&g);
    const auto refs_from = [&](std::size_t index) {
        std::vector<Reference> refs;
        for (std::size_t i = index; i < groups.size(); ++i) refs.push_back(reference_of(*groups[i]));
        return refs;
    };
    for (std::size_t gi = 0; gi < groups.size(); ++gi) {
        const Rcd& g = *groups[gi];
        // Closes the groups that end before this one, which relies on children following their
        // parent in the list. For A, B under A, C under A, reaching C closes B and keeps A, so d
        // is 1. A group without a parent closes all.
        while (!s.stack.empty() && !(g.parent && *g.parent == s.stack.back().group_id)) {
            close_head(ctx.sheet(), net, s.stack.back(), s.stack.back().x_max + 40);
            s.stack.pop_back();
        }
        const std::size_t d = s.stack.size();
        const bool head = rcd_has_head(g);
        std::uint64_t level = 0;
        if (head) {
            std::optional<std::string> head_letters;
            if (g.breaker) head_letters = kring_letters(g.letter, letters++);
            // 299 is the 134 a head takes plus the 165 a circuit's box reaches right of x, so a
            // head is not left at the end of a sheet without its first circuit.
            if (s.x + 299 > kFitLimit) sheet_break(ctx, net, s, refs_from(gi));
            const HeadResult r = group_head(ctx, net, g, s.x, d, head_letters);
            const std::uint64_t hang = std::min<std::size_t>(d, 2);
            OpenGroupHead* parent_bus = nullptr;
            // The bus this head taps must reach at least to its last wire. The innermost open head
            // on that level owns it; without one it is the main bus. The pointer is used before
            // push_back, which may move the stack's elements.
            for (auto it = s.stack.rbegin(); it != s.stack.rend(); ++it)
                if (it->level == hang) {
                    parent_bus = &*it;
                    break;
                }
            if (parent_bus != nullptr) {
                parent_bus->x_max = std::max(parent_bus->x_max, r.xl);
            } else {
                s.extent = std::max(s.extent, r.xl);
            }
            s.stack.push_back(OpenGroupHead{board_supply_short_label(g), r.conductors, g.id, hang + 1, s.x, r.xl, true});
            level = hang + 1;
            s.x += 134;
        }
        for (const Kring& k : g.kringen) {
            if (s.x + 190 - 25 > kFitLimit) {
                // This group's remaining circuits still need its bus, so its own reference goes in
                // with those of the later groups. Example: at x 2690 the box would end at 2855,
                // past 2850, and the circuit moves to the next sheet.
                std::vector<Reference> refs{head ? Reference{g.id} : Reference{}};
                const std::vector<Reference> later = refs_from(gi + 1);
                refs.insert(refs.end(), later.begin(), later.end());
                sheet_break(ctx, net, s, refs);
            }
            const float last_x = circuit(ctx, net, k, s.x, level, letters, terminal);
            if (level > 0 && !s.stack.empty()) {
                s.stack.back().x_max = std::max(s.stack.back().x_max, last_x);
            } else {
                s.extent = std::max(s.extent, last_x);
            }
            s.x += 190;
        }
        const bool has_children = std::any_of(ctx.project.rcds.begin(), ctx.project.rcds.end(),
                                              [&](const Rcd& r) { return r.parent && *r.parent == g.id; });
        // A group with neither circuits nor subgroups keeps the width of one circuit, so that the
        // next group does not crowd it.
        if (g.kringen.empty() && !has_children) s.x += 190;
        s.x += 40;
    }
    while (!s.stack.empty()) {
        close_head(ctx.sheet(), net, s.stack.back(), s.stack.back().x_max + 40);
        s.stack.pop_back();
    }
    if (s.bus_open) bus_rows_draw(ctx.sheet(), net, all_conductors(net), 0, s.bus_start, false, s.extent + 30);
    push_line(ctx.sheet(), s.pe_start, kEarthY, std::max(s.x, 600.0f), kEarthY, 4, kEarth);
}

void finish(SchemaContext& ctx) {
    // Runs after all boards because the labels need the total: of three sheets the second is "Blad
    // 2.2 van 3", while a single one is just "Blad 2".
    const std::size_t n = ctx.sheets.size();
    for (std::size_t i = 0; i < n; ++i) {
        Sheet& sheet = ctx.sheets[i];
        ctx.put_highlights_under(i);
        const std::string label = n < 2 ? std::string(tr("schema.blad_2_2", "Blad 2"))
                                        : tr_values("schema.blad_2", "Blad 2.{} van {}", i + 1, n);
        sheet_title_block(sheet, ctx.project, tr("schema.meerdraadschema", "MEERDRAADSCHEMA"), label);
        // Group heads first, then circuits, then the rest: the tab hits the first match.
        const auto rank = [](const SheetTarget& t) { return t.item[1] == 3 ? 0 : t.item[1] == 4 ? 1 : 2; };
        // The sort is stable, so targets of equal rank keep the order in which they were added.
        std::stable_sort(sheet.targets.begin(), sheet.targets.end(),
                         [&](const SheetTarget& a, const SheetTarget& b) { return rank(a) < rank(b); });
    }
}

}  // namespace

ShapeColour conductor_colour(std::string_view name) {
    if (name == "L" || name == "L1") return ShapeColour::Brown;
    if (name == "L2") return ShapeColour::Black;
    if (name == "L3") return ShapeColour::Grey;
    if (name == "N") return ShapeColour::Azure;
    return ShapeColour::Green;
}

// Draws an open contact between two points: a lead over the first 30 %, a blade swung out
// sideways, and a lead from 72 % on. From (0, 0) to (0, 90) the blade goes from (0, 27) to (19.8,
// 61.2); for a contact drawn to the right it points up the page. The cross sits where the second
// lead begins.
void switch_contact_draw(Sheet& sheet, Vec2 from, Vec2 to, ShapeColour colour, bool cross) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float len = std::hypot(dx, dy);
    // The blade divides by the length, so coinciding ends draw nothing; written this way the test
    // also stops a NaN.
    if (!(len > 0.0f)) return;
    const Vec2 p1{from.x + 0.3f * dx, from.y + 0.3f * dy};
    const Vec2 blade{from.x + 0.68f * dx + 0.22f * len * (dy / len), from.y + 0.68f * dy + 0.22f * len * (-dx / len)};
    const Vec2 p3{from.x + 0.72f * dx, from.y + 0.72f * dy};
    push_line(sheet, from.x, from.y, p1.x, p1.y, kWire, colour);
    push_line(sheet, p1.x, p1.y, blade.x, blade.y, kWire, colour);
    push_line(sheet, p3.x, p3.y, to.x, to.y, kWire, colour);
    if (cross) {
        push_line(sheet, p3.x - 7, p3.y - 7, p3.x + 7, p3.y + 7, 2, colour);
        push_line(sheet, p3.x - 7, p3.y + 7, p3.x + 7, p3.y - 7, 2, colour);
    }
}

std::vector<Sheet> multiwire_sheets_build(const Project& project, std::uint64_t selection_kind,
                                          std::uint64_t selection_id, std::span<const AreiFinding> findings) {
    SchemaContext ctx{project, selection_kind, selection_id, findings, {}, {}, {}};
    const Net net{net_conductor_labels(project.supply.net)};
    // Both counters are passed by reference through all boards, so letters and terminal numbers go
    // on from one board to the next instead of starting over.
    std::uint64_t letters = 0;
    std::uint64_t terminal = 1;
    lay_out_board(ctx, net, 0, letters, terminal);
    for (const SubBoard& b : project.boards) lay_out_board(ctx, net, b.id, letters, terminal);
    finish(ctx);
    return std::move(ctx.sheets);
}

}  // namespace vd
