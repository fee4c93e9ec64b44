/*
 * Draws the fixed beginnings of a diagram sheet: the head of the main board or of a sub-board at
 * the left, and the head of each group between its circuits and the bus. They draw on the
 * context's newest sheet, so one must exist. Y grows downwards, and the board heads put their
 * supply line at y 1520. Finding colours tint the parts they concern, and each head ends by
 * registering its clickable regions, whose rectangles must follow the drawing when coordinates
 * change.
 */
#include "schema/schema_heads.h"

#include "draw/title_block.h"
#include "kringen/conductors.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "model/labels.h"
#include "model/letters.h"
#include "model/lookup.h"
#include "model/protection.h"
#include "model/text_util.h"
#include "symbols/symbol_draw.h"

namespace vd {

namespace {

constexpr float kWire = 2.5f;
constexpr float kBusWidth = 5.0f;

std::uint32_t main_protection_symbol(ProtectionKind kind) {
    switch (kind) {
        case ProtectionKind::Automaat: return 129;
        case ProtectionKind::Smelt: return 128;
        case ProtectionKind::Geen: return 0;
        case ProtectionKind::Rcbo: return 900;
    }
    return 0;
}

// Index 1 gives "L2-L3" on a 3x230 net and "L2-N" on any other. A phase beyond the third gives an
// empty text, which the caller leaves out.
std::string_view phase_pair(NetKind net, Phase phase) {
    constexpr std::string_view k3x230[] = {"L1-L2", "L2-L3", "L3-L1"};
    constexpr std::string_view k3x400[] = {"L1-N", "L2-N", "L3-N"};
    const auto i = static_cast<std::size_t>(phase);
    if (i > 2) return {};
    return net == NetKind::N3x230 ? k3x230[i] : k3x400[i];
}

void text(Sheet& sheet, float x, float y, std::string t, float size, ShapeColour c, bool bold = false) {
    schema_text(sheet, x, y, std::move(t), size, 0, 0, c, bold);
}

}  // namespace

// Builds a text such as "40 A 2P L1-N". A reduced group shows two poles whatever its device.
// Otherwise a breaker or a bare meter counts the net's conductors, and the rest show 2 poles on a
// 2x230 net and 4 on the others.
std::string group_head_rating_label(const Project& project, const Rcd& g) {
    const NetKind net = project.supply.net;
    bool reduced = false;
    const Rcd* walk = &g;
    // A group below a reduced one is reduced as well, so the parents are climbed too. The depth
    // limit ends the walk if parents form a loop.
    for (int depth = 0; walk != nullptr && depth < 34; ++depth) {
        if (rcd_reduced_poles(net, *walk)) {
            reduced = true;
            break;
        }
        walk = walk->parent ? find_rcd(project.rcds, *walk->parent) : nullptr;
    }
    std::uint32_t poles = net == NetKind::N2x230 ? 2 : 4;
    if (reduced) {
        poles = 2;
    } else if (g.breaker || (g.meter && g.ma == 0)) {
        poles = net_conductor_count(net);
    }
    std::string out = std::to_string(g.amps) + " A " + std::to_string(poles) + "P";
    // A 2x230 net has just one pair to connect to, so no pair is named.
    if (net != NetKind::N2x230) {
        if (const std::optional<Phase> phase = rcd_group_phase(project, g)) {
            const std::string_view pair = phase_pair(net, *phase);
            if (!pair.empty()) out += " " + std::string(pair);
        }
    }
    return out;
}

// The supply line runs left to right in joined pieces: a stub to x 150, then symbols to 240, 330
// and 420. Moving one end means moving the start of the next.
void schema_main_board_head(SchemaContext& ctx) {
    Sheet& sheet = ctx.sheet();
    const Project& p = ctx.project;
    const Supply& s = p.supply;
    const ShapeColour cs = ctx.colour_of(FindingTarget::Supply, 0);
    const ShapeColour ci = ctx.colour_of(FindingTarget::Installation, 0);
    text(sheet, 90, 1190, s.board_name, 32, ShapeColour::Ink, true);
    if (!p.loose.empty())
        text(sheet, 90, 1130,
             tr_values("schema.nog_niet_toegewezen", "Nog niet toegewezen: {} punten", p.loose.size()), 24,
             ShapeColour::Red);
    text(sheet, 90, 1235, tr_values("schema.net_teller_a", "Net {}, teller {} A", net_kind_short_label(s.net), s.amps), 24,
         ShapeColour::Ink);
    if (!s.ean.empty()) text(sheet, 90, 1272, tr_values("schema.ean", "EAN {}", s.ean), 22, ShapeColour::Ink);
    text(sheet, 90, 1308, std::string(tr("schema.kabel_teller_bord", "Kabel teller -> bord:")), 20, cs);
    // The supply keeps its feed cable as separate fields; they are gathered in a Cable so that
    // cable_description can word it like a circuit's cable.
    Cable feed;
    feed.kind = s.feed_kind;
    feed.section = s.feed_section;
    feed.length_m = s.feed_length_m;
    feed.fire = s.feed_fire;
    feed.laying = s.feed_laying;
    const std::uint32_t conductors = net_conductor_count(s.net);
    text(sheet, 90, 1336,
         tr_values("cover.m", "{}, {} m", cable_description(feed, conductors), format_decimal(s.feed_length_m, 0)), 20,
         cs);
    push_line(sheet, 90, 1520, 150, 1520, kBusWidth, ShapeColour::Ink);
    symbol_draw_on_wire(sheet, 119, {150, 1520}, {240, 1520}, true, ShapeColour::Ink, kWire);
    symbol_draw_on_wire(sheet, main_protection_symbol(s.main_prot.kind), {240, 1520}, {330, 1520}, true, cs, kWire);
    schema_text(sheet, 285, 1450, protection_short_label(s.main_prot, conductors), 20, 1, 0, cs, false);
    // With or without a main RCD the stretch from 330 to 420 is filled, so the line reaches x 420
    // unbroken.
    if (s.main_rcd_ma > 0) {
        symbol_draw_on_wire(sheet, 132, {330, 1520}, {420, 1520}, true, ci, kWire);
        const std::uint32_t poles = s.net == NetKind::N2x230 ? 2 : 4;
        schema_text(sheet, 375, 1615,
                    tr_values("model.ma_a_p_type", "{}mA/{}A/{}P type {}", s.main_rcd_ma, s.main_rcd_amps, poles,
                              rcd_type_text(s.main_rcd_type)),
                    20, 1, 0, ci, false);
    } else {
        push_line(sheet, 330, 1520, 420, 1520, kBusWidth, ShapeColour::Ink);
    }
    symbol_draw_on_wire(sheet, 124, {170, 1690}, {170, 1780}, true, ShapeColour::Ink, kWire);
    symbol_draw_on_wire(sheet, 125, {170, 1780}, {170, 1870}, true, ShapeColour::Ink, kWire);
    // Without a positive earth resistance the label keeps a dotted blank; the insulation line
    // below is left out altogether.
    text(sheet, 220, 1816,
         s.earth_ohm > 0 ? tr_values("schema.ra", "Ra = {} Ω", format_decimal(s.earth_ohm, 1))
                         : std::string(tr("schema.ra_2", "Ra = ....... Ω")),
         22, ci);
    if (s.insulation_mohm > 0)
        text(sheet, 220, 1848, tr_values("schema.riso_m", "Riso = {} MΩ", format_decimal(s.insulation_mohm, 1)), 20,
             ShapeColour::Ink);
    // The main board has no id, so the kind alone decides. Its three rectangles share one target
    // and light up together.
    const bool board_sel = ctx.selection_kind == kSelectMainBoard;
    for (const Rect4 r : {Rect4{70, 1160, 420, 1216}, Rect4{330, 1410, 420, 1640}, Rect4{130, 1680, 470, 1920}})
        ctx.region(kSelectMainBoard, 0, r, board_sel);
    // Borders the board's rectangles at y 1216 and x 330 without overlapping them: the main
    // protection belongs to the supply, the main RCD to the board.
    ctx.region(kSelectSupply, 0, Rect4{70, 1216, 330, 1580}, ctx.selection_kind == kSelectSupply);
}

// A board id that is not found still gets a head, with "?" for its name.
void schema_sub_board_head(SchemaContext& ctx, std::uint64_t board) {
    Sheet& sheet = ctx.sheet();
    const Project& p = ctx.project;
    const ShapeColour cb = ctx.colour_of(FindingTarget::Board, board);
    const SubBoard* sub = nullptr;
    for (const SubBoard& b : p.boards)
        if (b.id == board) sub = &b;
    text(sheet, 90, 1190, sub != nullptr ? sub->name : std::string("?"), 32, ShapeColour::Ink, true);
    // First line of the feed text; a room line takes 1232 and pushes it down to 1270.
    float y = 1232;
    const std::string_view room = sub != nullptr ? trim_ws(sub->room) : std::string_view{};
    if (!room.empty()) {
        text(sheet, 90, 1232, tr_values("schema.plaats", "Plaats: {}", room), 22, ShapeColour::Ink);
        y = 1270;
    }
    // The first circuit in project order that feeds this board is taken. The inner break leaves
    // only the circuit loop, hence the second test after it.
    const Kring* feeder = nullptr;
    const Rcd* feeder_group = nullptr;
    for (const Rcd& g : p.rcds) {
        for (const Kring& k : g.kringen) {
            if (k.feeds == board) {
                feeder = &k;
                feeder_group = &g;
                break;
            }
        }
        if (feeder != nullptr) break;
    }
    if (feeder != nullptr) {
        std::string from = "?";
        // Board 0 is the main board, whose name is kept with the supply and not in the boards
        // list. An id found in neither leaves "?".
        if (feeder_group->board == 0) {
            from = p.supply.board_name;
        } else {
            for (const SubBoard& b : p.boards)
                if (b.id == feeder_group->board) {
                    from = b.name;
                    break;
                }
        }
        text(sheet, 90, y, tr_values("schema.vanuit", "Vanuit {}, {}:", from, kring_display_name(p, feeder->id)), 20,
             cb);
        // Counted from the feeding circuit's own phase, since it may use fewer conductors than the
        // net has.
        const std::uint32_t n = kring_conductors(feeder->phase, p.supply.net).count;
        text(sheet, 90, y + 28,
             tr_values("cover.m", "{}, {} m", cable_description(feeder->cable, n),
                       format_decimal(feeder->cable.length_m, 0)),
             20, cb);
    } else {
        text(sheet, 90, y, std::string(tr("schema.voeding_nog_niet_gekozen", "Voeding nog niet gekozen")), 20, cb);
    }
    push_line(sheet, 60, 1520, 150, 1520, kBusWidth, ShapeColour::Ink);
    text(sheet, 60, 1560, std::string(tr("schema.voeding", "voeding")), 18, ShapeColour::Slate);
    ctx.region(kSelectBoard, board, Rect4{70, 1160, 460, 1580}, ctx.selected(kSelectBoard, board));
}

// Stacks the head upwards from y0, each device 90 high, then joins it to the bus. With y0 at 1000,
// a breaker ends at 910, a meter on top of it at 820, and the line runs from there to bus_y;
// without devices it starts at y0. A breaker takes precedence over an RCD value.
void schema_group_head(SchemaContext& ctx, const Rcd& g, float x, float y0, float bus_y,
                       const std::optional<std::string>& letter, ShapeColour cg) {
    Sheet& sheet = ctx.sheet();
    float y1 = y0;
    // Two lines of text turned a quarter, left of the device: the name or type outside, the rating
    // nearer the symbol.
    const auto side_texts = [&](std::string first) {
        schema_text(sheet, x - 92, y0 - 72, std::move(first), 19, 1, -90, cg, false);
        schema_text(sheet, x - 68, y0 - 72, group_head_rating_label(ctx.project, g), 19, 1, -90, cg, false);
    };
    if (g.breaker) {
        symbol_draw_on_wire(sheet, 129, {x, y0}, {x, y0 - 90}, true, cg, kWire);
        side_texts(truncate_text(trim_ws(g.name), 14));
        y1 = y0 - 90;
    } else if (g.ma > 0) {
        symbol_draw_on_wire(sheet, 132, {x, y0}, {x, y0 - 90}, true, cg, kWire);
        side_texts(tr_values("model.ma_type", "{} mA type {}", g.ma, rcd_type_text(g.rtype)));
        y1 = y0 - 90;
    }
    float head_top = y1;
    if (g.meter) {
        symbol_draw_on_wire(sheet, 393, {x, y1}, {x, y1 - 90}, true, cg, kWire);
        const std::string_view name = trim_ws(g.name);
        // A group with only a meter gets no side texts, so its name stands beside the meter. When
        // another device is present, or the name is blank, the general meter label is used.
        const bool meter_only = !g.breaker && g.ma == 0;
        text(sheet, x + 34, y1 - 45,
             meter_only && !name.empty() ? truncate_text(name, 16) : std::string(tr("app.kwh_teller", "kWh-teller")), 19,
             cg);
        head_top = y1 - 90;
    }
    push_line(sheet, x, head_top, x, bus_y, 3.0f, ShapeColour::Ink);
    // Right edge of the clickable region; the letter circle reaches x + 76, so it widens to x +
    // 80.
    float right = x + 40;
    if (letter) {
        ShapeCircle circle;
        circle.cx = x + 52;
        circle.cy = y0 - 45;
        circle.r = 24;
        circle.width = kWire;
        circle.fill = ShapeColour::White;
        circle.stroke = cg;
        // The filled circle goes in before its letter, which would otherwise be covered.
        sheet.shapes.emplace_back(circle);
        schema_text(sheet, x + 52, y0 - 45, *letter, 28, 1, 0, cg, true);
        right = x + 80;
    }
    ctx.region(kSelectGroup, g.id, Rect4{x - 110, bus_y - 10, right, y0}, ctx.selected(kSelectGroup, g.id));
}

}  // namespace vd
