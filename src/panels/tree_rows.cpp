/*
 * Turns the project into the flat list of rows the installation tree shows, top to bottom.
 * Findings are first reduced to one colour per element, and the circuit letters are gathered once
 * into arrays that all rows read. Then come the supply, the main board with its groups and
 * circuits, and each sub-board followed by its own. Nesting is expressed only by the level in each
 * row, so the order of the pushes is the order on screen. Points appear only under the circuit in
 * focus.
 */
#include "panels/tree_rows.h"

#include <algorithm>
#include <tuple>

#include "kringen/conductors.h"
#include "lang/tr.h"
#include "model/designations.h"
#include "model/enums.h"
#include "model/labels.h"
#include "model/letters.h"
#include "model/lookup.h"
#include "model/text_util.h"
#include "utf8/utf8.h"

namespace vd {
namespace {

// Caps the walk up the parent links, so that groups in a circle still get a finite level.
constexpr int kMaxDepth = 33;
constexpr std::string_view kDash = "\xE2\x80\x93";  // en dash

RowColour sensitivity_colour(std::uint32_t ma) {
    if (ma == 0) return RowColour::Neutral;
    // 30 mA itself still counts as sensitive; 100 and 300 do not.
    return ma <= 30 ? RowColour::Sensitive : RowColour::Insensitive;
}

std::string ma_type_text(std::uint32_t ma, RcdType type) {
    return tr_values("panels.ma_type", "{} mA · type {}", ma, rcd_type_text(type));
}

// The number of `parent` links above a group; a link to a missing group
// still counts, and a loop ends at the cap.
int group_depth(const Project& project, const Rcd& group) {
    // A group behind a group that has no parent gets 1, and one behind that gets 2.
    int depth = 0;
    const Rcd* cur = &group;
    while (cur->parent && depth < kMaxDepth) {
        ++depth;
        cur = find_rcd(project.rcds, *cur->parent);
        if (!cur) break;
    }
    return depth;
}

std::uint32_t kring_poles(const Kring& k, NetKind net) {
    const std::uint32_t n = kring_conductors(k.phase, net).count;
    // An RCBO on three conductors is labelled with 4 poles; in the other cases the poles equal the
    // conductors.
    return k.prot.kind == ProtectionKind::Rcbo && n == 3 ? 4 : n;
}

}  // namespace

std::string_view row_colour_name(RowColour colour) {
    switch (colour) {
        case RowColour::Danger: return "danger";
        case RowColour::Warning: return "warning";
        case RowColour::Neutral: return "neutral";
        case RowColour::Sensitive: return "sensitive";
        case RowColour::Insensitive: return "insensitive";
        case RowColour::Point: return "point";
    }
    return "neutral";
}

// Reduces the findings to one entry per element, sorted so that colour() can search them by
// halving. Tips are left out and so never colour a row.
FindingColours::FindingColours(std::span<const AreiFinding> findings) {
    entries_.reserve(findings.size());
    for (const AreiFinding& f : findings) {
        if (f.severity == FindingSeverity::Tip) continue;
        // The supply and the whole installation are one element each, whatever id a finding carries.
        const bool whole = f.target == FindingTarget::Supply || f.target == FindingTarget::Installation;
        entries_.push_back({f.target, whole ? 0 : f.target_id, f.severity});
    }
    // Sorting brings the entries of one element together, which std::unique needs. It also relies
    // on FindingSeverity being declared from worst to mildest; reordering those enumerators would
    // change which entry is kept.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.target, a.id, a.worst) < std::tie(b.target, b.id, b.worst);
    });
    // The first entry of each element is its worst: keep only that one.
    entries_.erase(std::unique(entries_.begin(), entries_.end(),
                               [](const Entry& a, const Entry& b) { return a.target == b.target && a.id == b.id; }),
                   entries_.end());
}

// None means that the element has no finding above a tip, and leaves the caller its own colour.
std::optional<RowColour> FindingColours::colour(FindingTarget target, std::uint64_t id) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), std::pair(target, id),
                                     [](const Entry& e, const std::pair<FindingTarget, std::uint64_t>& key) {
                                         // Must compare in the same order as the sort in the
                                         // constructor, leaving out the severity, which the key
                                         // does not have.
                                         return std::tie(e.target, e.id) < std::tie(key.first, key.second);
                                     });
    // lower_bound gives the first entry not before the key, which may belong to another element,
    // so the match is checked.
    if (it == entries_.end() || it->target != target || it->id != id) return std::nullopt;
    return it->worst == FindingSeverity::NietConform ? RowColour::Danger : RowColour::Warning;
}

// A selected point keeps its circuit in focus, so its row stays visible while it is selected.
// Other selections give none, and then no points are listed.
std::optional<std::uint64_t> focus_kring(const Project& project, const Selection& selection) {
    if (selection.kind == SelectionKind::Kring) return selection.id;
    if (selection.kind == SelectionKind::Point) return kring_of_element(project.rcds, selection.kind, selection.id);
    return std::nullopt;
}

std::vector<TreeRow> tree_rows(const Project& project, const Selection& selection,
                               const std::optional<std::vector<std::uint64_t>>& ticked,
                               std::span<const AreiFinding> findings) {
    const FindingColours colours(findings);
    const Supply& supply = project.supply;
    // A finding takes precedence over the colour the row would otherwise have.
    const auto colour_of = [&](FindingTarget target, std::uint64_t id, RowColour otherwise) {
        return colours.colour(target, id).value_or(otherwise);
    };
    const auto is_selected = [&](SelectionKind kind, std::uint64_t id) {
        return selection.kind == kind && selection.id == id;
    };

    // The letters of the running order, by group position and by circuit
    // position within the group.
    const std::size_t group_count = project.rcds.size();
    std::vector<std::string> head_letters(group_count);
    std::vector<std::size_t> first_letter(group_count + 1, 0);
    // Running totals give each group its own stretch of the one array `letters`. Groups with 2, 0
    // and 3 circuits give 0, 2, 2, 5, so the second circuit of the third group is at 2 + 1 = 3.
    for (std::size_t i = 0; i < group_count; ++i) first_letter[i + 1] = first_letter[i] + project.rcds[i].kringen.size();
    std::vector<std::string> letters(first_letter[group_count]);
    for_each_letter_row(project.rcds, [&](std::string_view letter, const Rcd& g, const Kring* k) {
        // The positions come from subtracting addresses, which works only because the callback
        // gets references into project.rcds itself and not copies.
        const auto gi = static_cast<std::size_t>(&g - project.rcds.data());
        if (!k) {
            head_letters[gi] = std::string(letter);
        } else {
            letters[first_letter[gi] + static_cast<std::size_t>(k - g.kringen.data())] = std::string(letter);
        }
        return true;
    });
    // An element that received no letter shows a dash, so its badge is not blank.
    const auto shown_letter = [](const std::string& letter) {
        return letter.empty() ? std::string(kDash) : letter;
    };

    const std::optional<std::uint64_t> focus = focus_kring(project, selection);
    // The codes are worked out only when a circuit is in focus, since no other rows use them.
    const PointCodes codes = focus ? point_codes(project) : PointCodes{};

    std::vector<TreeRow> rows;
    // Room for the fixed rows, boards, groups and circuits; the points in focus come on top and
    // may make the list grow.
    rows.reserve(3 + project.boards.size() + group_count + first_letter[group_count]);

    {
        TreeRow r;
        r.tag = SelectionKind::Supply;
        r.badge = utf8_of(0xE2DE);
        r.colour = colour_of(FindingTarget::Supply, 0, RowColour::Neutral);
        r.title = tr_values("panels.aansluiting", "Aansluiting {}", net_kind_short_label(supply.net));
        r.right = tr_values("panels.teller_a", "teller {} A", supply.amps);
        r.selected = selection.kind == SelectionKind::Supply;
        rows.push_back(std::move(r));
    }
    {
        TreeRow r;
        r.tag = SelectionKind::MainBoard;
        r.badge = tr("panels.b", "B");
        r.colour = colour_of(FindingTarget::Installation, 0, RowColour::Neutral);
        r.title = supply.board_name;
        r.right = supply.main_rcd_ma == 0 ? std::string(tr("panels.geen_hoofddiff", "geen hoofddiff."))
                                          : std::to_string(supply.main_rcd_ma) + " mA";
        r.hover = tr("panels.hoofdbord_hoofddifferentieel_aarding_met",
                     "Hoofdbord: hoofddifferentieel, aarding en metingen");
        r.selected = selection.kind == SelectionKind::MainBoard;
        rows.push_back(std::move(r));
    }
    // This row carries the main board's tag, so a click or drop on it acts on the main board. It
    // does not set `selected`, which leaves the highlight to the board's own row.
    if (supply.main_rcd_ma > 0) {
        TreeRow r;
        r.tag = SelectionKind::MainBoard;
        r.level = 1;
        r.badge = std::to_string(supply.main_rcd_ma);
        r.colour = supply.main_rcd_ma <= 30 ? RowColour::Sensitive : RowColour::Insensitive;
        r.title = tr("app.hoofddifferentieel", "Hoofddifferentieel");
        r.right = ma_type_text(supply.main_rcd_ma, supply.main_rcd_type);
        r.hover = tr("panels.hoofddifferentieel_hoofdbord_sleep_kring",
                     "De hoofddifferentieel van het hoofdbord. Sleep kringen of differentiëlen hierop om ze er "
                     "rechtstreeks achter te zetten.");
        rows.push_back(std::move(r));
    }

    // Adds the groups of one board in list order, each followed by its circuits. Called right
    // after the board's own rows.
    const auto add_board = [&](std::uint64_t board, int base_level) {
        // The first group without a head gets no row, and its circuits stand directly at the
        // board's base level. A further headless group on the same board does get a row, so that
        // its circuits can be told apart.
        bool hidden_taken = false;
        float gap = 0.0f;
        for (std::size_t gi = 0; gi < group_count; ++gi) {
            const Rcd& g = project.rcds[gi];
            if (g.board != board) continue;
            // Set anew for each group and cleared by the first row that uses it. For the hidden
            // group that is its first circuit; if it has none, the next group simply sets the gap
            // again.
            gap = 4.0f;
            int kring_level = base_level;
            if (!rcd_has_head(g) && !hidden_taken) {
                hidden_taken = true;
            } else {
                TreeRow r;
                r.tag = SelectionKind::Rcd;
                r.id = g.id;
                // With base level 2 and one group above it, a group is at level 3, its circuits at
                // 4 and their points at 5.
                r.level = base_level + group_depth(project, g);
                r.gap_before = gap;
                gap = 0.0f;
                // The order decides: a breaker shows its letter even when the group also has a
                // meter or a sensitivity, and a meter takes the badge only when there is neither.
                if (g.breaker) {
                    r.badge = shown_letter(head_letters[gi]);
                } else if (g.meter && g.ma == 0) {
                    r.badge = "kWh";
                } else if (g.ma > 0) {
                    r.badge = std::to_string(g.ma);
                } else {
                    r.badge = "-";
                }
                r.colour = colour_of(FindingTarget::Group, g.id, g.breaker ? RowColour::Neutral : sensitivity_colour(g.ma));
                r.title = g.name;
                r.right = g.ma > 0 ? ma_type_text(g.ma, g.rtype) : board_supply_short_label(g);
                // Exactly the metered groups whose badge does not already say kWh get it added
                // here.
                if (g.meter && (g.breaker || g.ma > 0)) r.right += tr("panels.kwh", " · kWh");
                r.hover = tr("panels.sleep_groep_verplaatsen_laat",
                             "Sleep om de groep te verplaatsen. Laat hem los midden op een differentieel of "
                             "automaat om hem erachter te zetten.");
                r.selected = is_selected(SelectionKind::Rcd, g.id);
                // Read before the row is moved into the list.
                kring_level = r.level + 1;
                rows.push_back(std::move(r));
            }
            for (std::size_t ki = 0; ki < g.kringen.size(); ++ki) {
                const Kring& k = g.kringen[ki];
                const std::string letter = shown_letter(letters[first_letter[gi] + ki]);
                TreeRow r;
                r.tag = SelectionKind::Kring;
                r.id = k.id;
                r.level = kring_level;
                r.gap_before = gap;
                gap = 0.0f;
                r.badge = letter;
                // Without a finding the circuit takes the colour of its group's sensitivity, not
                // of its own protection.
                r.colour = colour_of(FindingTarget::Kring, k.id, sensitivity_colour(g.ma));
                // A name of blanks only counts as no name.
                r.title = trim_ws(k.name).empty() ? tr_values("panels.kring", "Kring {}", letter) : k.name;
                if (k.feeds) {
                    r.right = "-> " + any_board_name(project, *k.feeds);
                } else {
                    r.right = protection_short_label(k.prot, kring_poles(k, supply.net));
                }
                // Ticked circuits are highlighted along with the selected one; without a ticked
                // list only the selection counts.
                r.selected = is_selected(SelectionKind::Kring, k.id) ||
                             (ticked && std::find(ticked->begin(), ticked->end(), k.id) != ticked->end());
                rows.push_back(std::move(r));
                // An empty focus equals no id, so without a focus every circuit stops here.
                if (focus != k.id) continue;
                for (std::size_t pi = 0; pi < k.points.size(); ++pi) {
                    const Point& p = k.points[pi];
                    std::string code;
                    // The computed code comes first, then the point's own number, and last the
                    // circuit letter with the position: the third point of circuit C becomes C3.
                    if (const auto it = codes.find(p.id); it != codes.end() && !it->second.empty()) {
                        code = it->second;
                    } else if (const std::string_view own = trim_ws(p.number); !own.empty()) {
                        code = std::string(own);
                    } else {
                        code = letter + std::to_string(pi + 1);
                    }
                    TreeRow pr;
                    pr.tag = SelectionKind::Point;
                    pr.id = p.id;
                    pr.level = kring_level + 1;
                    pr.colour = colour_of(FindingTarget::Point, p.id, RowColour::Point);
                    pr.title = code + "  " + point_kind_label(p.kind);
                    if (is_socket_kind(p.kind) && p.count > 1) pr.title += " x" + std::to_string(p.count);
                    pr.right = p.room;
                    pr.selected = is_selected(SelectionKind::Point, p.id);
                    rows.push_back(std::move(pr));
                }
            }
        }
    };

    // With a main RCD row at level 1 the groups move to level 2, so that they appear behind it.
    add_board(0, supply.main_rcd_ma > 0 ? 2 : 1);
    for (const SubBoard& b : project.boards) {
        TreeRow r;
        r.tag = SelectionKind::SubBoard;
        r.id = b.id;
        r.gap_before = 8.0f;
        r.badge = tr("panels.ob", "OB");
        r.colour = colour_of(FindingTarget::Board, b.id, RowColour::Neutral);
        r.title = b.name;
        // Stays as it is unless a circuit that feeds this board is found below.
        r.right = tr("panels.niet_gevoed", "niet gevoed");
        bool found = false;
        // The first feeding circuit in list order is named; `found` ends the outer loop as well,
        // which the inner break cannot do.
        for (std::size_t gi = 0; gi < group_count && !found; ++gi) {
            const Rcd& g = project.rcds[gi];
            for (std::size_t ki = 0; ki < g.kringen.size(); ++ki) {
                if (g.kringen[ki].feeds != b.id) continue;
                r.right = tr_values("model.via", "via {}",
                                    kring_display_name(project, g.kringen[ki], letters[first_letter[gi] + ki]));
                found = true;
                break;
            }
        }
        r.hover = tr("panels.onderbord_klik_naam_plaats", "Onderbord: klik om naam, plaats en voeding te kiezen");
        r.selected = is_selected(SelectionKind::SubBoard, b.id);
        rows.push_back(std::move(r));
        // Each sub-board's groups start at level 1, wherever the board is fed from; the feed is
        // told only by the text on the right.
        add_board(b.id, 1);
    }
    return rows;
}

}  // namespace vd
