/*
 * Turns a project into semicolon-separated text. The header line comes first, then the letter rows
 * are walked; group heads are skipped and each remaining row becomes ten fields, which pass
 * through csv_field before they are joined. Loads come from one FeedLoads object built before the
 * loop.
 */
#include "draw/fuse_csv.h"

#include <cmath>

#include "draw/fuse_sheet.h"
#include "draw/watermark.h"
#include "kringen/conductors.h"
#include "kringen/kring_calc.h"
#include "lang/number_text.h"
#include "lang/tr.h"
#include "model/examples.h"
#include "model/labels.h"
#include "model/letters.h"
#include "model/lookup.h"
#include "model/protection.h"
#include "model/text_util.h"

namespace vd {

namespace {

// Accepts an optional minus followed by digits, commas and points with at least one digit. "-12,5"
// passes and so keeps its minus without an apostrophe in csv_field; "-" and "+5" do not pass.
bool is_plain_number(std::string_view s) {
    std::size_t i = s.starts_with('-') ? 1 : 0;
    if (i == s.size()) return false;
    bool digit = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') digit = true;
        else if (s[i] != ',' && s[i] != '.') return false;
    }
    return digit;
}

// Free text loses its semicolons before csv_field sees it, so a semicolon in a name does not cause
// the field to be quoted.
std::string semicolons_to_commas(std::string text) {
    for (char& c : text)
        if (c == ';') c = ',';
    return text;
}

// Id 0 stands for the main board, whose name is kept in the supply; an id that no board has gives
// "?".
std::string board_name(const Project& project, std::uint64_t board) {
    if (board == 0) return project.supply.board_name;
    for (const SubBoard& b : project.boards)
        if (b.id == board) return b.name;
    return "?";
}

}  // namespace

std::string csv_field(std::string_view text) {
    std::string field(text);
    // The apostrophe goes in before the test for quoting, so that it ends up inside the quotes:
    // =A;B becomes "'=A;B".
    if (!field.empty() && (field[0] == '=' || field[0] == '+' || field[0] == '-' || field[0] == '@') &&
        !is_plain_number(field))
        field.insert(field.begin(), '\'');
    if (field.find_first_of(";\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string fuse_list_csv(const Project& project) {
    const NetKind net = project.supply.net;
    // This line is not passed through csv_field, because its semicolons separate the columns. A
    // translation has to keep ten names in the order of the fields below.
    std::string text(tr("app.bord_kring_beveiliging_differentieel",
                        "Bord;Kring;Beveiliging;Differentieel;Kabel;Lengte (m);Fase;Omschrijving;"
                        "Lokalen;Vermogen (W)"));
    text += "\r\n";
    const FeedLoads loads(project);
    for (const LetterRow& row : letter_rows(project.rcds)) {
        // A head row describes a group and not a circuit, so row.kring is dereferenced only after
        // this check.
        if (row.is_head()) continue;
        const Kring& k = *row.kring;
        const Rcd& g = *row.rcd;
        const std::uint32_t conductors = static_cast<std::uint32_t>(kring_conductors(k.phase, net).size());
        // An Rcbo on three conductors is labelled with four poles; otherwise the pole count equals
        // the conductor count.
        const std::uint32_t poles =
            k.prot.kind == ProtectionKind::Rcbo && conductors == 3 ? 4 : conductors;
        const float extra = loads.extra_w(k);
        const float load = kring_calc(k, net, extra).load_w;
        // Converting a NaN or an infinity to an integer is undefined, so a load that is not finite
        // is written as 0.
        const double rounded = std::isfinite(load) ? std::round(static_cast<double>(load)) : 0.0;
        const std::string fields[10] = {
            semicolons_to_commas(board_name(project, g.board)),
            row.letter,
            protection_label(k.prot, poles),
            feed_path_label(project, g),
            cable_kind_label(k.cable, conductors),
            is_geen(k.cable.kind) ? std::string() : format_decimal(k.cable.length_m, 1),
            fuse_phase_text(net, k.phase),
            semicolons_to_commas(feeds_label(project, k)),
            semicolons_to_commas(kring_rooms_text(k.points)),
            std::to_string(static_cast<long long>(rounded)),
        };
        for (int i = 0; i < 10; ++i) {
            if (i) text += ';';
            text += csv_field(fields[i]);
        }
        text += "\r\n";
    }
    if (is_unchanged_example(project)) {
        const std::string line = csv_field(example_watermark_line()) + "\r\n";
        text = line + text + line;
    }
    return text;
}

}  // namespace vd
