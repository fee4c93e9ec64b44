/*
 * Lays the letter rows of a project out as drawn sheets. Each letter row is first turned into a
 * Row of ready texts, by head_row for a group and by kring_row for a circuit, and its line count
 * then fixes its height. fuse_list_sheets moves y down the current sheet, adds a board header when
 * the board changes, and starts a new sheet when the next row would pass kFuseRowsBottom. The
 * header function changes the same y, so its total advance and the height reserved in the
 * page-break test must stay equal.
 */
#include "draw/fuse_sheet.h"

#include <algorithm>
#include <string>

#include "draw/text_wrap.h"
#include "draw/title_block.h"
#include "kringen/conductors.h"
#include "kringen/kring_calc.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "model/enums.h"
#include "model/labels.h"
#include "model/letters.h"
#include "model/lookup.h"
#include "model/text_util.h"

namespace vd {

namespace {

// Left edges of the eight columns, in the order of the headings in fuse_sheet_title. Columns 0, 2,
// 3, 4 and 5 take the one-line cells; columns 1, 6 and 7 take the wrapped texts.
constexpr float kColumnX[8] = {100, 230, 560, 860, 1150, 1420, 1560, 2200};

std::string board_name(const Project& project, std::uint64_t board) {
    if (board == 0) return project.supply.board_name;
    for (const SubBoard& b : project.boards)
        if (b.id == board) return b.name;
    return "?";
}

// The pointer refers into project.rcds and is valid as long as that list is not changed. Callers
// treat null, for an unknown id, as having no parent.
const Rcd* group_by_id(const Project& project, std::uint64_t id) {
    for (const Rcd& g : project.rcds)
        if (g.id == id) return &g;
    return nullptr;
}

// With a breaker the count follows the number of the net: 0, 1 and 2 give 2, 3 and 4 poles.
// Without one there is no three-pole answer: it is 2 on N2x230 and 4 on other nets.
std::uint32_t full_poles(NetKind net, bool breaker) {
    if (breaker) return static_cast<std::uint32_t>(net) + 2;
    return net == NetKind::N2x230 ? 2 : 4;
}

// True for a group that has a meter but neither a breaker nor a residual current rating;
// fuse_head_poles handles such groups apart.
bool pure_meter(const Rcd& g) { return g.meter && !g.breaker && g.ma == 0; }

struct Row {
    std::uint64_t board = 0;
    std::string cells[5];  // Kring, Differentieel, Kabel, Montage, Fase
    std::vector<std::string> protection, description, rooms;
    // The longest of the three wrapped texts sets the height. The 1 keeps a row with three empty
    // lists at one line, so that the subtraction in fuse_list_sheets cannot wrap below zero.
    std::size_t lines() const {
        return std::max({protection.size(), description.size(), rooms.size(), std::size_t{1}});
    }
};

// Gathers the texts of a circuit row without drawing them, because the layout has to know the
// number of lines before it can choose the sheet.
Row kring_row(const Project& project, const Rcd& g, const Kring& k, std::string_view letter) {
    const NetKind net = project.supply.net;
    const std::uint32_t conductors = static_cast<std::uint32_t>(kring_conductors(k.phase, net).size());
    Row row;
    row.board = g.board;
    row.cells[0] = letter.empty() ? "-" : std::string(letter);
    row.cells[1] = feed_path_label(project, g);
    row.cells[2] = cable_kind_label(k.cable, conductors);
    // The test on laying also guards the dereference after it: a cable without a laying method
    // shows a dash.
    row.cells[3] = is_geen(k.cable.kind) || !k.cable.laying ? "-" : laying_short_label(*k.cable.laying);
    row.cells[4] = fuse_phase_text(net, k.phase);
    std::string prot;
    switch (k.prot.kind) {
        case ProtectionKind::Automaat:
            prot = protection_short_label(k.prot, conductors) + " " +
                   std::string(curve_text(k.prot.curve)) + " " + format_decimal(k.prot.ka, 1) + " kA";
            break;
        case ProtectionKind::Rcbo: prot = protection_label(k.prot, conductors == 3 ? 4 : conductors); break;
        default: prot = protection_short_label(k.prot, conductors); break;
    }
    // An Rcbo label is split at its first space, so the part before it stands alone on the first
    // line. Other labels, and an Rcbo label without a space, are wrapped at 25 characters.
    if (k.prot.kind == ProtectionKind::Rcbo && prot.find(' ') != std::string::npos) {
        const auto at = prot.find(' ');
        row.protection = {prot.substr(0, at), prot.substr(at + 1)};
    } else {
        row.protection = wrap_text_lines(prot, 25, 2);
    }
    // A circuit that feeds a board is described by an arrow and that board's name, in place of its
    // own name.
    const std::string description =
        k.feeds ? "-> " + board_name(project, *k.feeds) : k.name;
    row.description = wrap_text_lines(description, 50, 2);
    row.rooms = wrap_text_lines(kring_rooms_text(k.points), 56, 2);
    return row;
}

// The row of a group itself. Its second cell shows the path of the parent group, or a dash when
// there is no parent or its id is not found; cable, laying and phase do not apply to a group and
// are dashes.
Row head_row(const Project& project, const Rcd& g, std::string_view letter) {
    Row row;
    row.board = g.board;
    row.cells[0] = std::string(letter);
    const Rcd* parent = g.parent ? group_by_id(project, *g.parent) : nullptr;
    row.cells[1] = parent ? feed_path_label(project, *parent) : "-";
    row.cells[2] = row.cells[3] = row.cells[4] = "-";
    row.protection = wrap_text_lines(
        board_supply_label(g, project.supply.net, fuse_head_poles(project, g)), 25, 2);
    const std::string name =
        g.meter ? tr_values("panels.met_kwh_teller", "{} (met kWh-teller)", g.name) : g.name;
    row.description = wrap_text_lines(name, 50, 2);
    return row;
}

}  // namespace

// The table is indexed by net and then by phase, so net 1 with phase 2 gives "L3-L1". The
// remainders keep both indexes inside the table for values beyond the enumerators.
std::string fuse_phase_text(NetKind net, Phase phase) {
    static constexpr const char* kTexts[3][4] = {{"L-N", "L-N", "L-N", "L-N"},
                                                 {"L1-L2", "L2-L3", "L3-L1", "L1-L2-L3"},
                                                 {"L1-N", "L2-N", "L3-N", "L1-L2-L3-N"}};
    return kTexts[static_cast<std::size_t>(net) % 3][static_cast<std::size_t>(phase) % 4];
}

// Walks from the group up through its parents. The first group on the way that is set below its
// full pole count makes the answer 2, since what lies under it cannot have more; without such a
// group the full count for the group itself is used.
std::uint32_t fuse_head_poles(const Project& project, const Rcd& group) {
    const NetKind net = project.supply.net;
    const Rcd* s = &group;
    // The limit of 34 steps ends the walk when parent ids in a project form a ring.
    for (int visited = 0; s && visited < 34; ++visited) {
        const auto choices = rcd_pole_choices(net, s->breaker);
        const bool allowed =
            std::find(choices.begin(), choices.end(), s->poles) != choices.end();
        // A group counts here only if it has a residual current rating, a breaker or a meter, is
        // not a bare meter, and has a nonzero pole count that the net allows. On net 2 with a
        // breaker the full count is 4, so an allowed setting of 2 returns at once.
        if ((s->ma != 0 || s->breaker || s->meter) && s->poles != 0 && !pure_meter(*s) &&
            s->poles < full_poles(net, s->breaker) && allowed)
            return 2;
        s = s->parent ? group_by_id(project, *s->parent) : nullptr;
    }
    // A bare meter is counted by the net's conductors, like a breaker: 3 on net 1, where
    // full_poles would give 4 without a breaker.
    if (pure_meter(group)) return static_cast<std::uint32_t>(net) + 2;
    return full_poles(net, group.breaker);
}

Sheet fuse_sheet_title(const Project& project, std::size_t sheet_index) {
    Sheet sheet;
    sheet_title_block(sheet, project, tr("schema.zekeringlijst", "ZEKERINGLIJST"),
                      tr("schema.blad_3", "Blad 3"));
    const Supply& s = project.supply;
    // The index counts from 0 and the heading from 1, so index 1 reads "(vervolg 2)".
    const std::string heading =
        sheet_index == 0
            ? tr_values("schema.zekeringlijst_2", "Zekeringlijst {}", s.board_name)
            : tr_values("schema.zekeringlijst_vervolg", "Zekeringlijst {} (vervolg {})", s.board_name,
                        static_cast<std::uint64_t>(sheet_index + 1));
    push_text(sheet, 100, 130, heading, 40, ShapeColour::Ink, TextAlign::Left, true);
    if (sheet_index == 0) {
        const Cable feed{s.feed_kind, s.feed_section, s.feed_length_m, s.feed_fire, s.feed_laying};
        const std::uint32_t conductors = static_cast<std::uint32_t>(s.net) + 2;
        push_text(sheet, 100, 178,
                  tr_values("schema.kabel_teller_bord_m", "Kabel teller -> bord: {}, {} m",
                            cable_description(feed, conductors), format_decimal(s.feed_length_m, 0)),
                  22, ShapeColour::Slate);
    }
    const std::string_view headings[8] = {
        tr("codes.kring", "Kring"),         tr("codes.beveiliging", "Beveiliging"),
        tr("codes.differentieel", "Differentieel"), tr("codes.kabel", "Kabel"),
        tr("schema.montage", "Montage"),    tr("panels.fase", "Fase"),
        tr("material.omschrijving", "Omschrijving"), tr("panels.lokalen", "Lokalen")};
    for (int i = 0; i < 8; ++i)
        push_text(sheet, kColumnX[i], 220, std::string(headings[i]), 24, ShapeColour::Ink,
                  TextAlign::Left, true);
    push_line(sheet, 90, 244, 2880, 244, 2, ShapeColour::Ink);
    return sheet;
}

void fuse_sheet_board_header(const Project& project, Sheet& sheet, float& y, std::uint64_t board,
                             bool continuation) {
    // These 14 units above the text and the 50 after it make up the 64 that fuse_list_sheets
    // reserves for a header.
    y += 14;
    std::string text = board_name(project, board);
    // Board 0 hangs on the supply, so no feeding circuit is sought for it. For other boards the
    // first circuit found that feeds the board is named and the search stops; a circuit without a
    // feed never compares equal to an id.
    if (board != 0) {
        for (const Rcd& g : project.rcds) {
            const Kring* feeder = nullptr;
            for (const Kring& k : g.kringen)
                if (k.feeds == board) {
                    feeder = &k;
                    break;
                }
            if (feeder) {
                text += tr_values("schema.gevoed_door", " (gevoed door {})",
                                  kring_display_name(project, feeder->id));
                break;
            }
        }
    }
    if (continuation) text += tr("schema.vervolg_2", " (vervolg)");
    push_text(sheet, 100, y, text, 26, ShapeColour::Blue, TextAlign::Left, true);
    push_line(sheet, 90, y + 22, 2880, y + 22, 1.5f, ShapeColour::Ink);
    y += 50;
}

std::vector<Sheet> fuse_list_sheets(const Project& project) {
    std::vector<Sheet> done;
    Sheet sheet = fuse_sheet_title(project, 0);
    float y = kFuseRowsTop;
    // Starting at 0 means that rows of the main board at the top of the list get no board header.
    std::uint64_t board = 0;
    for (const LetterRow& lr : letter_rows(project.rcds)) {
        const Row row = lr.is_head() ? head_row(project, *lr.rcd, lr.letter)
                                     : kring_row(project, *lr.rcd, *lr.kring, lr.letter);
        const float extra = 30.0f * static_cast<float>(row.lines() - 1);
        const float h = 46 + extra;
        const bool needs_header = row.board != board;
        // The header is counted together with the row, so that it is never left alone at the foot
        // of a sheet. A one-line row at y 1700 ends at 1746 and fits, but with a header it would
        // end at 1810 and moves to the next sheet.
        if (y + h + (needs_header ? 64.0f : 0.0f) > kFuseRowsBottom) {
            push_text(sheet, 100, y + 6,
                      std::string(tr("material.vervolg_volgende_blad", "Vervolg op het volgende blad")),
                      20, ShapeColour::Slate);
            done.push_back(std::move(sheet));
            // The finished sheet has been moved away and is replaced here. It is already counted
            // in done, so done.size() is the index of the new sheet.
            sheet = fuse_sheet_title(project, done.size());
            y = kFuseRowsTop;
            // When the same board runs on, its header is repeated as a continuation, except for
            // the main board, which has none. When the board changes at the break, it gets an
            // ordinary first header.
            if (!needs_header) {
                if (board != 0) fuse_sheet_board_header(project, sheet, y, board, true);
            } else {
                fuse_sheet_board_header(project, sheet, y, row.board, false);
                board = row.board;
            }
        } else if (needs_header) {
            fuse_sheet_board_header(project, sheet, y, row.board, false);
            board = row.board;
        }
        const int one_line[5] = {0, 2, 3, 4, 5};
        for (int i = 0; i < 5; ++i)
            push_text(sheet, kColumnX[one_line[i]], y, row.cells[i], 24, ShapeColour::Ink);
        const std::pair<float, const std::vector<std::string>*> multi[3] = {
            {kColumnX[1], &row.protection}, {kColumnX[6], &row.description}, {kColumnX[7], &row.rooms}};
        for (const auto& [x, lines] : multi)
            for (std::size_t i = 0; i < lines->size(); ++i)
                push_text(sheet, x, y + 30.0f * static_cast<float>(i), (*lines)[i], 24,
                          ShapeColour::Ink);
        // The thin line lies 22 below the last text line of the row, which leaves 24 before the
        // next row starts.
        push_line(sheet, 90, y + extra + 22, 2880, y + extra + 22, 0.8f, ShapeColour::Mist);
        y += h;
    }
    // The count of unassigned points goes on the last sheet, just under the final row and no lower
    // than 1780.
    if (!project.loose.empty()) {
        push_text(sheet, 100, std::min(y + 10, 1780.0f),
                  tr_values("schema.nog_niet_toegewezen", "Nog niet toegewezen: {} punten",
                            static_cast<std::uint64_t>(project.loose.size())),
                  22, ShapeColour::Red);
    }
    done.push_back(std::move(sheet));
    return done;
}

// Lays out the whole list and keeps a copy of the first sheet. front() relies on fuse_list_sheets
// adding its current sheet even when there are no rows.
Sheet fuse_list_first_sheet(const Project& project) { return fuse_list_sheets(project).front(); }

}  // namespace vd
