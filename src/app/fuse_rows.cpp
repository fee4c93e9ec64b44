/*
 * Turns the project into the text cells of the fuse list and carries the tab's clicks back into
 * the App. The build walks the lettered rows once, opens a group and its heading wherever the
 * board changes, and makes each entry a head row or a circuit row. The circuit rows of one build
 * share a single FeedLoads. Limits and colours are chosen here from the calculated numbers, while
 * the cells hold rounded text.
 */
#include "app/fuse_rows.h"

#include <algorithm>

#include "draw/fuse_sheet.h"
#include "kringen/conductors.h"
#include "kringen/kring_calc.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "model/enums.h"
#include "model/labels.h"
#include "model/letters.h"
#include "model/lookup.h"
#include "model/protection.h"
#include "model/text_util.h"

namespace vd {

namespace {

constexpr std::string_view kNoLetter = "\xE2\x80\x93";  // en dash

bool lights_and_controls_only(std::span<const Point> points) {
    // all_of is true for an empty range, so without this test a circuit with no points would get
    // the 3 % limit instead of 5 %.
    if (points.empty()) return false;
    return std::all_of(points.begin(), points.end(), [](const Point& p) {
        return is_lighting_kind(p.kind) || is_control_kind(p.kind);
    });
}

}  // namespace

float fuse_drop_limit(std::span<const Point> points) {
    return lights_and_controls_only(points) ? 3.0f : 5.0f;
}

RgbaPair fuse_row_colour(std::uint32_t ma) {
    if (ma == 0) return fuse_colours::kNormal;
    if (ma <= 30) return fuse_colours::kPersonal;
    return fuse_colours::kGeneral;
}

FuseRow fuse_kring_row(const Project& project, const Rcd& group, const Kring& kring,
                       std::string_view letter, const FeedLoads* loads) {
    const NetKind net = project.supply.net;
    const float extra = loads ? loads->extra_w(kring) : kring_feed_extra_w(project, kring);
    const KringCalc calc = kring_calc(kring, net, extra);
    const std::uint32_t conductors = static_cast<std::uint32_t>(kring_conductors(kring.phase, net).size());
    // An RCBO on three conductors is labelled with 4 poles; every other combination takes as many
    // poles as there are conductors.
    const std::uint32_t poles =
        kring.prot.kind == ProtectionKind::Rcbo && conductors == 3 ? 4 : conductors;

    FuseRow row;
    row.kind = SelectionKind::Kring;
    row.id = kring.id;
    row.letter = letter.empty() ? std::string(kNoLetter) : std::string(letter);
    row.description = feeds_label(project, kring);
    row.rooms = kring_rooms_text(kring.points);
    row.protection = protection_label(kring.prot, poles);
    row.rcd = feed_path_label(project, group);
    const std::string cable = cable_kind_label(kring.cable, conductors);
    // The length is added only for a cable of a kind other than geen; otherwise the label stands
    // alone.
    row.cable = is_geen(kring.cable.kind)
                    ? cable
                    : tr_values("cover.m", "{}, {} m", cable, format_decimal(kring.cable.length_m, 0));
    row.phase = fuse_phase_text(net, kring.phase);
    row.power = format_decimal(calc.load_w, 0) + " W";
    row.current = format_decimal(calc.current_a, 1) + " A";
    row.voltage_drop = format_decimal(calc.drop_pct, 1) + " %";
    // The colour goes by the group's value, not by the circuit's own protection.
    row.colour = fuse_row_colour(group.ma);
    // Compares the unrounded drop, so a lights-only circuit at 3.04 % is marked although its cell
    // is written with one decimal; exactly 3 % is still within the limit.
    row.over_limit = calc.drop_pct > fuse_drop_limit(kring.points);
    return row;
}

// Rooms, power, current and voltage drop stay empty in a head row, and it keeps the normal colour
// and is never marked over the limit.
FuseRow fuse_head_row(const Project& project, const Rcd& group, std::string_view letter) {
    FuseRow row;
    row.kind = SelectionKind::Rcd;
    row.id = group.id;
    row.letter = std::string(letter);
    row.description = group.meter
                          ? tr_values("panels.met_kwh_teller", "{} (met kWh-teller)", group.name)
                          : group.name;
    row.protection = board_supply_label(group, project.supply.net, fuse_head_poles(project, group));
    // A group without a parent, or with a parent id that is not found, shows a dash.
    const Rcd* parent = group.parent ? find_rcd(project.rcds, *group.parent) : nullptr;
    row.rcd = parent ? feed_path_label(project, *parent) : "-";
    row.cable = "-";
    row.phase = "-";
    return row;
}

FuseBoardHeading fuse_board_heading(const Project& project, std::uint64_t board) {
    FuseBoardHeading heading;
    heading.title = any_board_name(project, board);
    if (board != 0) {
        const BoardFeed feed = board_feed(project.rcds, board);
        if (feed.kring)
            heading.fed_by =
                tr_values("panels.gevoed_door_2", "gevoed door {}", kring_display_name(project, feed.kring->id));
    }
    return heading;
}

FuseList fuse_list_build(const Project& project) {
    FuseList list;
    const FeedLoads loads(project);
    for (const LetterRow& entry : letter_rows(project.rcds)) {
        const std::uint64_t board = entry.rcd->board;
        // Only the last group is compared, and the empty test must come first because back() needs
        // an element. Group and heading are pushed together, which keeps both lists at the same
        // index.
        if (list.groups.empty() || list.groups.back().board != board) {
            list.groups.push_back(FuseGroup{board, {}});
            list.headings.push_back(fuse_board_heading(project, board));
        }
        list.groups.back().rows.push_back(entry.is_head()
                                              ? fuse_head_row(project, *entry.rcd, entry.letter)
                                              : fuse_kring_row(project, *entry.rcd, *entry.kring, entry.letter, &loads));
    }
    // Counted from the groups themselves, so head rows do not add to the number of circuits.
    std::uint64_t circuits = 0;
    for (const Rcd& g : project.rcds) circuits += g.kringen.size();
    list.count_text = kring_count_text(circuits);
    return list;
}

std::array<float, kFuseColumns> fuse_share_widths(const std::array<float, kFuseColumns>& widths,
                                                  float available) {
    float fixed = 0.0f;
    std::size_t shared = 0;
    for (float w : widths) {
        if (w > 0.0f) fixed += w;
        else ++shared;
    }
    // The divisor is at least 1, for when no column shares. With 800 available, 500 fixed and
    // three sharing columns each gets 100; with 600 available it would be 33, so each gets 60 and
    // the total exceeds what is available.
    float share = (available - fixed) / static_cast<float>(std::max<std::size_t>(shared, 1));
    if (!(share >= 60.0f)) share = 60.0f;  // also for a width that is not a number
    std::array<float, kFuseColumns> out = widths;
    for (float& w : out)
        if (!(w > 0.0f)) w = share;
    return out;
}

bool apply_fuse_list_outputs(App& app, const FuseListOutputs& outputs) {
    if (outputs.clicked) {
        app.selection = *outputs.clicked;
        app.centre_tab = CentreTab::SingleLine;
    }
    return outputs.csv;
}

}  // namespace vd
