/*
 * Draws the circuit list as one card per board, with ten columns, and reports clicks through an
 * output struct. `fuse_list_tab` places the header, takes headings and base widths from
 * `fuse_list_columns`, fits them to each card with `fuse_share_widths` and hands the rows to
 * `fuse_list_rows_draw`. There each row is measured first with `split_two_lines`, then reserved as
 * one clickable item, and only then filled through `two_line_cell` and `cell_line`. The cell order
 * of `row_cells` and the column order of `fuse_list_columns` have to stay the same. The selection
 * is only read here; a click goes to `out`.
 */
#include "kringen/fuse_list_tab.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <imgui_internal.h>

#include "lang/tr.h"
#include "utf8/utf8.h"
#include "widgets/badges.h"
#include "widgets/buttons.h"
#include "widgets/frame.h"
#include "widgets/item_log.h"
#include "widgets/labels.h"
#include "widgets/palette.h"
#include "widgets/response.h"
#include "widgets/text_layout.h"

namespace vd {

namespace {

constexpr float kCellPadding = 6.0f;  // left of each cell's text
constexpr float kRowPadding = 4.0f;   // above and below the lines of a row
constexpr float kButtonHeight = 32.0f;
constexpr char32_t kCsvGlyph = 0xEB1C;

ImU32 themed(RgbaPair colour) {
    // The lowest byte is split from the upper three: 0x336699CC is passed on as 0x336699 and 0xCC.
    const std::uint32_t rgba = kit::dark_mode() ? colour.dark : colour.light;
    return kit::rgb(rgba >> 8, rgba & 0xFFu);
}

float line_height(float text_size) { return kit::layout_glyph("Ag", kit::regular(text_size)).size.y; }

// A text cut into at most two lines that fit `width`: the first takes as
// many whole words as fit, the second the rest (cut with "…" when drawn).
// A text without a fitting break stays on one line.
std::pair<std::string_view, std::string_view> split_two_lines(std::string_view text, kit::FontRef font,
                                                              float width) {
    // Both results are views into `text`, so its storage must outlive them.
    if (kit::layout_glyph(text, font).size.x <= width) return {text, {}};
    std::size_t best = std::string_view::npos;
    // Measures the prefix before each space in turn and stops at the first that is too wide, as
    // longer ones only grow. With "aa bb cc", where "aa bb" fits and the whole does not, the
    // result is "aa bb" and "cc".
    for (std::size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
        if (kit::layout_glyph(text.substr(0, at), font).size.x > width) break;
        best = at;
    }
    // Reached when there is no space or the first word alone is too wide; the text then stays
    // whole and is cut when drawn.
    if (best == std::string_view::npos) return {text, {}};
    // The space at the break belongs to neither line, hence the + 1.
    return {text.substr(0, best), text.substr(best + 1)};
}

kit::Response cell_line(std::string_view text, kit::FontRef font, ImU32 colour, float width) {
    const kit::Galley g = kit::layout_wrapped(text, font, width);
    // Read before `allocate`, which moves the cursor past the reserved space. The space is
    // reserved even when nothing is painted, so the layout does not depend on what is in view.
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const kit::Response r = kit::allocate(g.size, kit::Sense::Hover, std::string(text) + "##cell");
    if (r.visible) kit::paint_galley(ImGui::GetWindowDrawList(), g, pos, colour);
    return r;
}

// The ten texts of a row in column order.
std::array<std::string_view, kFuseColumns> row_cells(const FuseRow& row) {
    // The views refer to the row's own texts, so the row must outlive the array. The voltage drop
    // has to stay last: the row drawing picks the warning colour by that position.
    return {row.letter, row.description, row.rooms,  row.protection, row.rcd,
            row.cable,  row.phase,       row.power,  row.current,    row.voltage_drop};
}

float total_width(const std::array<float, kFuseColumns>& widths) {
    float sum = 0.0f;
    for (float w : widths) sum += w;
    return sum;
}

void draw_heading_line(const std::array<std::string, kFuseColumns>& headings,
                       const std::array<float, kFuseColumns>& widths, float text_size) {
    const float h = line_height(text_size) + 2.0f * kRowPadding;
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const kit::Response r =
        kit::allocate(ImVec2(total_width(widths), h), kit::Sense::Hover, "##fuse_heading");
    // Leaves only after the space is reserved, so the rows below keep their place when the heading
    // is scrolled out of view.
    if (!r.visible) return;
    ImDrawList* painter = ImGui::GetWindowDrawList();
    float x = origin.x;
    for (std::size_t i = 0; i < kFuseColumns; ++i) {
        const kit::Galley g =
            kit::layout_wrapped(headings[i], kit::medium(text_size), widths[i] - 2.0f * kCellPadding);
        kit::paint_centered_text(painter, g, x + kCellPadding, (r.min.y + r.max.y) * 0.5f, kit::text_muted());
        x += widths[i];
    }
    painter->AddLine(ImVec2(r.min.x, r.max.y - 0.5f), ImVec2(r.max.x, r.max.y - 0.5f), kit::border());
}

}  // namespace

std::array<FuseListColumn, kFuseColumns> fuse_list_columns() {
    std::array<FuseListColumn, kFuseColumns> c = {{
        {std::string(tr("codes.kring", "Kring")), 60.0f},
        {std::string(tr("material.omschrijving", "Omschrijving")), 0.0f},
        {std::string(tr("panels.lokalen", "Lokalen")), 0.0f},
        {std::string(tr("codes.beveiliging", "Beveiliging")), 200.0f},
        {std::string(tr("codes.differentieel", "Differentieel")), 130.0f},
        {std::string(tr("codes.kabel", "Kabel")), 170.0f},
        {std::string(tr("panels.fase", "Fase")), 70.0f},
        {std::string(tr("cover.vermogen", "Vermogen")), 86.0f},
        {std::string(tr("panels.stroom", "Stroom")), 74.0f},
        {std::string(tr("panels.spanningsval", "Spanningsval")), 0.0f},
    }};
    // The heading is translated, so its width differs per language and is measured here. The font
    // is the one `draw_heading_line` uses at the tab's text size of 12; change both together.
    c[9].width = fuse_drop_column_width(kit::layout_glyph(c[9].heading, kit::medium(12.0f)).size.x);
    return c;
}

void two_line_cell(std::string_view first, std::string_view second, float leading, float text_size,
                   ImU32 colour, float width) {
    // Lines are placed by position rather than by item spacing: ImGui puts
    // the next item on a whole pixel, and the lead is kept to 1/32.
    const float lead = std::round(leading * 32.0f) / 32.0f;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(ImVec2(at.x, at.y + std::max(lead, 0.0f)));
    const kit::Response top = cell_line(first, kit::regular(text_size), colour, width);
    if (second.empty()) return;
    // Starts at the bottom edge of the first line's item, at the same left edge, so no item
    // spacing comes between the two.
    ImGui::SetCursorScreenPos(ImVec2(at.x, top.max.y));
    cell_line(second, kit::regular(text_size), colour, width);
}

std::optional<std::size_t> fuse_list_rows_draw(std::span<const FuseRow> rows,
                                               const std::array<std::string, kFuseColumns>& headings,
                                               const std::array<float, kFuseColumns>& widths, float text_size,
                                               const Selection& selection) {
    // Only the vertical spacing is cleared, so that the first row follows the heading line
    // directly; the tab itself runs with a spacing of 12.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 0.0f));
    draw_heading_line(headings, widths, text_size);
    const float line_h = line_height(text_size);
    const float width = total_width(widths);
    std::optional<std::size_t> clicked;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const FuseRow& row = rows[index];
        const std::array<std::string_view, kFuseColumns> cells = row_cells(row);
        std::array<std::pair<std::string_view, std::string_view>, kFuseColumns> lines;
        bool two = false;
        // Every cell is split before the row is reserved, because one cell with two lines makes
        // the whole row taller. With a line height of 15 a row is 15 + 8 = 23 high, or 30 + 8 = 38
        // when a cell wraps.
        for (std::size_t i = 0; i < kFuseColumns; ++i) {
            lines[i] = split_two_lines(cells[i], kit::regular(text_size), widths[i] - 2.0f * kCellPadding);
            two = two || !lines[i].second.empty();
        }
        const float row_h = (two ? 2.0f : 1.0f) * line_h + 2.0f * kRowPadding;
        const ImVec2 origin = ImGui::GetCursorScreenPos();
        // Kind and id are both part of the item's identity, so rows with equal descriptions, or
        // equal ids under different kinds, stay apart.
        const std::string id = row.description + "##fuse_row_" +
                               std::to_string(static_cast<unsigned>(row.kind)) + "_" + std::to_string(row.id);
        const kit::Response r = kit::allocate(ImVec2(width, row_h), kit::Sense::Click, id);
        const bool selected = row.kind == selection.kind && row.id == selection.id;
        // Applies to the last submitted item, so it has to come before the cells submit theirs.
        kit::note_last_item_selected(selected);
        if (r.clicked) clicked = index;
        if (r.visible) {
            ImDrawList* painter = ImGui::GetWindowDrawList();
            // The background goes into the draw list before the texts, which would otherwise be
            // covered. Selection takes precedence over hover.
            if (selected) painter->AddRectFilled(r.min, r.max, kit::tone_fill(kit::Tone::Accent), 4.0f);
            else if (r.hovered) painter->AddRectFilled(r.min, r.max, kit::pick(kit::colors::kHoverSurface), 4.0f);
            painter->AddLine(ImVec2(r.min.x, r.max.y - 0.5f), ImVec2(r.max.x, r.max.y - 0.5f), kit::border());
            const ImU32 text = themed(row.colour);
            float x = origin.x;
            for (std::size_t i = 0; i < kFuseColumns; ++i) {
                const bool drop_too_high = i == kFuseColumns - 1 && row.over_limit;
                const ImU32 colour = drop_too_high ? kit::tone_color(kit::Tone::Danger) : text;
                // Each cell is centred by its own line count. In a row 38 high with lines of 15, a
                // single line starts (38 - 15) / 2 = 11.5 down and a double one at 4, the row
                // padding.
                const float used = (lines[i].second.empty() ? 1.0f : 2.0f) * line_h;
                ImGui::SetCursorScreenPos(ImVec2(x + kCellPadding, origin.y));
                ImGui::BeginGroup();
                two_line_cell(lines[i].first, lines[i].second, (row_h - used) * 0.5f, text_size, colour,
                              widths[i] - 2.0f * kCellPadding);
                ImGui::EndGroup();
                x += widths[i];
            }
        }
        // The cells leave the cursor at their own texts, so it is set to the start of the next
        // row, whether or not this one was painted.
        ImGui::SetCursorScreenPos(ImVec2(origin.x, origin.y + row_h));
    }
    // ImGui extends the surrounding area by submitted items, not by cursor moves; this empty item
    // makes the area include the last row's end and the full width.
    ImGui::Dummy(ImVec2(width, 0.0f));
    ImGui::PopStyleVar();
    return clicked;
}

// Sets fields of `out` only when something happened and never clears them, so the caller has to
// pass a fresh or reset one each frame.
void fuse_list_tab(const FuseList& list, const Selection& selection, FuseListOutputs& out) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 12.0f));

    // Header: the title block on the left; the button and the count on the right.
    const float avail = kit::available_width();
    const ImVec2 start = ImGui::GetCursorScreenPos();
    // Leaves 300 for the button and count, but never makes the title block narrower than 300: 1000
    // available gives 700, 500 gives 300.
    const float block_width = std::max(avail - 300.0f, 300.0f);
    ImGui::BeginGroup();
    // The wrap position is local to the window, so it builds on `GetCursorPosX` and not on the
    // screen position in `start`.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + block_width);
    kit::label_block(tr("dialogs.zekeringlijst", "Zekeringlijst"),
                     tr("panels.alle_kringen_per_bord",
                        "Alle kringen per bord met hun beveiliging en kabel. Klik op een regel om de kring te "
                        "openen."));
    ImGui::PopTextWrapPos();
    ImGui::EndGroup();
    // Right after `EndGroup` the last item is the whole group, so this is the bottom of the title
    // block; any item in between would change the answer.
    const float block_bottom = ImGui::GetItemRectMax().y;

    const std::string icon = utf8_of(kCsvGlyph);
    const std::string_view csv_label = tr("panels.csv_bewaren", "CSV bewaren");
    const kit::ButtonClass cls = kit::button_class(kButtonHeight);
    // The button is aligned to the right, so its width is needed before it is drawn. This sum has
    // to follow what `tone_button` lays out, or the right edge shifts.
    const float button_width = cls.margin + kit::layout_glyph(icon, kit::regular(cls.font_size + 1.0f)).size.x +
                               7.0f + kit::layout_glyph(csv_label, kit::medium(cls.font_size)).size.x;
    const float badge_width = kit::layout_glyph(list.count_text, kit::medium(12.0f)).size.x + 18.0f;
    // In a narrow tab the header runs past the available width instead of overlapping the title.
    // With 400 available, a block of 300, a button of 120 and a badge of 60, the edge lies at 496
    // and the badge starts at 308, 8 past the block.
    const float right = start.x + std::max(avail, block_width + button_width + badge_width + 16.0f);
    ImGui::SetCursorScreenPos(ImVec2(right - button_width, start.y));
    kit::ButtonSpec button;
    button.icon = icon;
    button.label = csv_label;
    button.height = kButtonHeight;
    button.style = kit::ButtonStyle::Primary;
    if (kit::tone_button(button).clicked) out.csv = true;
    ImGui::SetCursorScreenPos(ImVec2(right - button_width - 8.0f - badge_width, start.y + (kButtonHeight - 22.0f) * 0.5f));
    kit::tone_badge(std::nullopt, list.count_text, kit::Tone::Neutral);
    // The cards start below whichever is lower, the title block or the button; the empty item
    // makes ImGui count that position.
    ImGui::SetCursorScreenPos(ImVec2(start.x, std::max(block_bottom, start.y + kButtonHeight)));
    ImGui::Dummy(ImVec2(0.0f, 0.0f));

    // The columns, translated in every frame.
    const std::array<FuseListColumn, kFuseColumns> columns = fuse_list_columns();
    std::array<std::string, kFuseColumns> headings;
    std::array<float, kFuseColumns> widths{};
    for (std::size_t i = 0; i < kFuseColumns; ++i) {
        headings[i] = columns[i].heading;
        widths[i] = columns[i].width;
    }

    // A card per group.
    kit::FrameStyle card;
    card.fill = kit::surface();
    card.stroke_width = 1.0f;
    card.stroke = kit::border();
    card.radius = 12.0f;
    card.margin = kit::margin_all(8.0f);
    for (std::size_t g = 0; g < list.groups.size(); ++g) {
        const FuseGroup& group = list.groups[g];
        // Headings are matched to groups by index; a group beyond the end of the headings gets an
        // empty one.
        const FuseBoardHeading heading = g < list.headings.size() ? list.headings[g] : FuseBoardHeading{};
        // The heading line has the same id text in every card, so the group index keeps the items
        // apart.
        ImGui::PushID(static_cast<int>(g));
        // The 16 is the card margin of 8 on both sides and has to change with it.
        const float inner = std::max(kit::available_width() - 16.0f, 0.0f);
        kit::FrameScope scope;
        kit::begin_frame(scope, card, inner);
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 0.0f));
        ImGui::Dummy(ImVec2(0.0f, 12.0f));
        kit::heading_label(heading.title);
        if (!heading.fed_by.empty()) kit::label(heading.fed_by, kit::regular(13.0f), kit::text_muted());
        ImGui::Dummy(ImVec2(0.0f, 4.0f));
        ImGui::PopStyleVar();
        const std::array<float, kFuseColumns> card_widths = fuse_share_widths(widths, inner);
        const std::optional<std::size_t> hit =
            fuse_list_rows_draw(group.rows, headings, card_widths, 12.0f, selection);
        // The index counts within this group's rows only, so it is turned into kind and id before
        // the next card is drawn.
        if (hit && *hit < group.rows.size())
            out.clicked = Selection{group.rows[*hit].kind, group.rows[*hit].id};
        kit::end_frame(scope);
        ImGui::PopID();
    }
    ImGui::PopStyleVar();
}

}  // namespace vd
