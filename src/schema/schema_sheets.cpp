/*
 * Lays out the boards of a project from left to right over as many sheets as they need. For each
 * board a cursor x moves past the groups and their circuits, while a stack holds the groups whose
 * own bus is still open. When the next piece does not fit, the buses still needed are carried to a
 * new sheet and the others are closed. Letters are handed out from one counter across the boards,
 * so the order of layout decides them. Title blocks come last, because their labels need the final
 * number of sheets.
 */
#include "schema/schema_sheets.h"

#include <algorithm>
#include <optional>
#include <string>

#include "draw/title_block.h"
#include "kringen/letters.h"
#include "lang/tr.h"
#include "model/labels.h"
#include "schema/schema_context.h"
#include "schema/schema_heads.h"
#include "schema/schema_kring.h"

namespace vd {

namespace {

// Sheet positions: content has to end by kFitLimit, a bus that continues is drawn on to
// kContinueX, and circuits on a continuation sheet start at kRestartX.
constexpr float kMainBusY = 1520.0f;
constexpr float kFitLimit = 2850.0f;
constexpr float kContinueX = 2890.0f;
constexpr float kRestartX = 340.0f;
constexpr float kGroupGap = 40.0f;
constexpr float kEmptyWidth = 240.0f;

// A group whose head has been drawn and whose bus can still carry circuits or nested groups.
// start_x and end_x cover the current sheet and are reset at a break.
struct OpenGroup {
    std::string label;
    std::uint64_t group_id = 0;
    float bus_y = 0.0f;
    float start_x = 0.0f;
    float end_x = 0.0f;
};

// An entry of a continuation list: a group id, or the main bus.
using Reference = std::optional<std::uint64_t>;

// The defaults belong to the main board; a sub-board changes just the ends of its bus. Once
// bus_open is false, the main bus is not drawn again for this board.
struct BoardState {
    float x = 590.0f;
    float bus_start = 420.0f;
    float bus_end = 460.0f;
    bool bus_open = true;
    std::vector<OpenGroup> stack;
};

void group_bus_line(const OpenGroup& g, Sheet& sheet) {
    // A bus starts with both ends at its head, so a group with one circuit straight above that
    // head has no length to draw.
    if (g.start_x < g.end_x) push_line(sheet, g.start_x, g.bus_y, g.end_x, g.bus_y, 3.0f, ShapeColour::Ink);
}

void draw_main_bus(Sheet& sheet, const BoardState& s, float to) {
    push_line(sheet, s.bus_start, kMainBusY, to, kMainBusY, 5.0f, ShapeColour::Ink);
}

// Keeps the main bus at least 40 units long, even with nothing standing on it.
float main_bus_end(const BoardState& s) { return std::max(s.bus_end, s.bus_start + 40.0f); }

// Ends the current sheet and starts the next. refs must name the bus under each remaining piece,
// since a bus missing from it is closed here for good.
void continue_sheet(SchemaContext& ctx, BoardState& s, const std::vector<Reference>& refs) {
    const bool listed_main = std::any_of(refs.begin(), refs.end(), [](const Reference& r) { return !r; });
    const bool bus_continues = s.bus_open && listed_main;
    const auto listed = [&](std::uint64_t id) {
        return std::any_of(refs.begin(), refs.end(), [id](const Reference& r) { return r && *r == id; });
    };
    // Must not be used after new_sheet(): adding a sheet can move the elements of the vector this
    // refers into.
    Sheet& old_sheet = ctx.sheet();
    if (s.bus_open) draw_main_bus(old_sheet, s, bus_continues ? kContinueX : main_bus_end(s));
    // Ends are extended first, then the lines are drawn, and unlisted groups are dropped last, so
    // that a closing group still gets its final stretch of bus on the old sheet.
    for (OpenGroup& g : s.stack)
        if (listed(g.group_id)) g.end_x = kContinueX;
    for (const OpenGroup& g : s.stack) group_bus_line(g, old_sheet);
    schema_text(old_sheet, kContinueX, 1560,
                std::string(tr("schema.vervolg_volgende_blad", "vervolg op het volgende blad >")), 20, 2, 0,
                ShapeColour::Slate, false);
    std::erase_if(s.stack, [&](const OpenGroup& g) { return !listed(g.group_id); });
    s.bus_open = bus_continues;

    ctx.new_sheet();
    Sheet& sheet = ctx.sheet();
    schema_text(sheet, 70, 1560, std::string(tr("schema.vervolg_vorige_blad", "< vervolg van het vorige blad")), 20, 0,
                0, ShapeColour::Slate, false);
    for (OpenGroup& g : s.stack) {
        schema_text(sheet, 70, g.bus_y + 34, tr_values("schema.vervolg", "< vervolg {}", g.label), 18, 0, 0,
                    ShapeColour::Slate, false);
        // Both ends return to the left margin; the next piece to stand on the bus pulls the end
        // out to its own x.
        g.start_x = 60.0f;
        g.end_x = 60.0f;
    }
    s.bus_start = 60.0f;
    s.bus_end = 100.0f;
    s.x = kRestartX;
}

// The bus drawn things stand on: the innermost open group, else the main bus.
Reference bus_below(const std::vector<OpenGroup>& stack) {
    return stack.empty() ? Reference{} : Reference{stack.back().group_id};
}

// The references for a break before group `index` (it and every later group):
// the bus each will stand on, found by closing and opening groups as the
// layout will. A group nested under a head stands on that head's bus whether
// or not it has a head itself.
std::vector<Reference> refs_from(const std::vector<const Rcd*>& groups, std::size_t index,
                                 const std::vector<OpenGroup>& stack) {
    // Works on a copy of the ids, so this look ahead leaves the real stack alone. With A open and
    // then B nested in A with a head, C nested in B, and D without a parent, the result is A, B,
    // main bus.
    std::vector<std::uint64_t> open;
    for (const OpenGroup& e : stack) open.push_back(e.group_id);
    std::vector<Reference> refs;
    for (std::size_t i = index; i < groups.size(); ++i) {
        const Rcd& g = *groups[i];
        while (!open.empty() && !(g.parent && open.back() == *g.parent)) open.pop_back();
        refs.push_back(open.empty() ? Reference{} : Reference{open.back()});
        if (rcd_has_head(g)) open.push_back(g.id);
    }
    return refs;
}

// Reaches the bus under x, the innermost open group's or the main bus, out to x.
void raise_end(BoardState& s, float x) {
    float& end = s.stack.empty() ? s.bus_end : s.stack.back().end_x;
    end = std::max(end, x);
}

// Lays out one board on sheets of its own; id 0 is the main board. letters is shared with the
// other boards and runs on from one to the next.
void lay_out_board(SchemaContext& ctx, std::uint64_t board, std::uint64_t& letters) {
    ctx.new_sheet();
    BoardState s;
    if (board == 0) {
        schema_main_board_head(ctx);
    } else {
        schema_sub_board_head(ctx, board);
        s.bus_start = 150.0f;
        s.bus_end = 190.0f;
    }
    std::vector<const Rcd*> groups;
    // The project's order is kept, and nesting relies on it: a parent that has no head or is
    // already closed is not on the stack, so its child falls back to the main bus.
    for (const Rcd& g : ctx.project.rcds)
        if (g.board == board) groups.push_back(&g);

    for (std::size_t gi = 0; gi < groups.size(); ++gi) {
        const Rcd& g = *groups[gi];
        // Close the groups this one is not nested in.
        while (!s.stack.empty() && !(g.parent && s.stack.back().group_id == *g.parent)) {
            group_bus_line(s.stack.back(), ctx.sheet());
            s.stack.pop_back();
        }
        const float base = s.stack.empty() ? kMainBusY : s.stack.back().bus_y;
        const bool head = rcd_has_head(g);
        // A meter together with a breaker or an mA value needs two device heights. From the main
        // bus at 1520 the group's bus then lies at 1300, otherwise at 1390.
        const float head_height = g.meter && (g.breaker || g.ma > 0) ? 180.0f : 90.0f;
        const float bus_y = base - head_height - 40.0f;
        // Circuits of a group without a head stand directly on the bus below it.
        const float level = head ? bus_y : base;

        // The first circuit's groups and layout serve both the fit test and its drawing.
        std::vector<ControlGroup> first_items;
        KringColumns first_layout;
        if (!g.kringen.empty()) {
            // This layout stays valid after a sheet break: the bus under the group is the first
            // reference passed on, so it survives with the same height and level does not change.
            first_items = ctx.control_groups(g.kringen.front().points);
            first_layout = schema_kring_layout(g.kringen.front(), level, first_items);
        }
        const float first_width = g.kringen.empty() ? kEmptyWidth : first_layout.width();
        // A circuit's line stands at x with 120 units kept to its left, hence the subtraction. At
        // x = 2740 a width of 240 ends at 2860 and breaks, while at 2730 it ends at 2850 and just
        // fits. Testing the first circuit before the head keeps the two together.
        if (s.x + first_width - 120.0f > kFitLimit) continue_sheet(ctx, s, refs_from(groups, gi, s.stack));

        std::optional<std::string> head_letter;
        // Taken before the circuits ask for theirs, so the head's letter comes first; the counter
        // moves on whatever g.letter holds.
        if (g.breaker) head_letter = kring_letters(g.letter, letters++);

        if (head) {
            // Has to come before the push: it extends the bus the head stands on, and afterwards
            // the innermost bus would be the group's own.
            raise_end(s, s.x);
            schema_group_head(ctx, g, s.x, base, bus_y, head_letter,
                              ctx.colour_of(FindingTarget::Group, g.id));
            s.stack.push_back(OpenGroup{board_supply_short_label(g), g.id, bus_y, s.x, s.x});
        }

        // An empty group with nested groups leaves just a small step for their heads; without them
        // it shows a note and takes the width of a normal column.
        const bool has_children = std::any_of(ctx.project.rcds.begin(), ctx.project.rcds.end(),
                                              [&](const Rcd& r) { return r.parent && *r.parent == g.id; });
        if (g.kringen.empty()) {
            if (has_children) {
                s.x += 120.0f;
            } else {
                schema_text(ctx.sheet(), s.x + 20, level - 40, std::string(tr("schema.geen_kringen", "(geen kringen)")),
                            20, 0, 0, ShapeColour::Slate, false);
                s.x += kEmptyWidth;
            }
        } else {
            for (std::size_t ki = 0; ki < g.kringen.size(); ++ki) {
                const Kring& k = g.kringen[ki];
                // The first circuit's list is moved out, which is fine because it is needed once;
                // later circuits compute their own.
                std::vector<ControlGroup> items =
                    ki == 0 ? std::move(first_items) : ctx.control_groups(k.points);
                const KringColumns layout = ki == 0 ? first_layout : schema_kring_layout(k, level, items);
                if (s.x + layout.width() - 120.0f > kFitLimit) {
                    // The circuits still to come in this group stand on the current bus, so it is
                    // listed ahead of the buses the later groups need.
                    std::vector<Reference> refs{bus_below(s.stack)};
                    const std::vector<Reference> later = refs_from(groups, gi + 1, s.stack);
                    refs.insert(refs.end(), later.begin(), later.end());
                    continue_sheet(ctx, s, refs);
                }
                // A group without a head stands on the bus of the head it is
                // nested in, if any: that bus, not the main bus, must reach it.
                raise_end(s, s.x);
                const std::string letter = kring_letters_next(k, letters);
                schema_draw_kring(ctx, k, letter, s.x, level, layout, items);
                s.x += layout.width();
            }
        }
        s.x += kGroupGap;
    }
    // Groups still open at the end of the board get their last stretch of bus on the current
    // sheet.
    while (!s.stack.empty()) {
        group_bus_line(s.stack.back(), ctx.sheet());
        s.stack.pop_back();
    }
    if (s.bus_open) draw_main_bus(ctx.sheet(), s, main_bus_end(s));
}

// Runs after the last board, when the total number of sheets is known.
void finish_sheets(SchemaContext& ctx) {
    const std::size_t n = ctx.sheets.size();
    for (std::size_t i = 0; i < n; ++i) {
        Sheet& sheet = ctx.sheets[i];
        // Such a sheet keeps its targets but loses its shapes, and it gets no highlights or title
        // block.
        if (ctx.drawn_sheet && i != *ctx.drawn_sheet) {
            // The heads and bus lines were drawn on it all the same.
            sheet.shapes.clear();
            continue;
        }
        ctx.put_highlights_under(i);
        // A single sheet is "Blad 1"; the second of three becomes "Blad 1.2 van 3".
        const std::string label = n == 1 ? std::string(tr("schema.blad_1_2", "Blad 1"))
                                         : tr_values("schema.blad_1", "Blad 1.{} van {}", i + 1, n);
        sheet_title_block(sheet, ctx.project, tr("schema.eendraadschema", "EENDRAADSCHEMA"), label);
    }
}

}  // namespace

namespace {

std::vector<Sheet> build(const Project& project, std::uint64_t selection_kind, std::uint64_t selection_id,
                         std::span<const AreiFinding> findings, std::optional<std::size_t> drawn) {
    SchemaContext ctx{project, selection_kind, selection_id, findings, control_links(project.rcds), {}, {}, drawn};
    std::uint64_t letters = 0;
    lay_out_board(ctx, 0, letters);
    for (const SubBoard& b : project.boards) lay_out_board(ctx, b.id, letters);
    finish_sheets(ctx);
    // The move is needed because returning a member of a local object would otherwise copy the
    // sheets.
    return std::move(ctx.sheets);
}

}  // namespace

std::vector<Sheet> schema_sheets_build(const Project& project, std::uint64_t selection_kind,
                                       std::uint64_t selection_id, std::span<const AreiFinding> findings) {
    return build(project, selection_kind, selection_id, findings, std::nullopt);
}

// An index beyond the last sheet matches none, so the sheets then come back with targets and no
// shapes.
std::vector<Sheet> schema_sheets_build(const Project& project, std::uint64_t selection_kind,
                                       std::uint64_t selection_id, std::span<const AreiFinding> findings,
                                       std::size_t drawn) {
    return build(project, selection_kind, selection_id, findings, drawn);
}

}  // namespace vd
