/*
 * Derives circuit letters and the names built on them from one walk, for_each_letter_row, so that
 * lists, single lookups and the search for a free letter agree on the order. The display names
 * take the letter from that walk and fall back to the fed board or the circuit's name when it is
 * empty. Apart from free_kring_letter, which stores a letter in a circuit, the functions leave the
 * project unchanged.
 */
#include "model/letters.h"

#include <algorithm>

#include "lang/tr.h"
#include "model/lookup.h"
#include "model/protection.h"
#include "model/text_util.h"

namespace vd {

std::vector<LetterRow> letter_rows(const std::vector<Rcd>& groups) {
    std::vector<LetterRow> rows;
    for_each_letter_row(groups, [&rows](std::string_view letter, const Rcd& g, const Kring* k) {
        rows.push_back({std::string(letter), &g, k});
        return true;
    });
    return rows;
}

std::vector<KringLetterRow> kring_letter_rows(const std::vector<Rcd>& groups) {
    std::vector<KringLetterRow> rows;
    for_each_letter_row(groups, [&rows](std::string_view letter, const Rcd&, const Kring* k) {
        if (k) rows.push_back({std::string(letter), k});
        return true;
    });
    // A second pass, so that the dash rows come after the whole running order instead of between
    // its rows.
    for (const Rcd& g : groups) {
        for (const Kring& k : g.kringen) {
            if (k.prot.kind == ProtectionKind::Geen && trim_ws(k.letter).empty()) {
                rows.push_back({"\u2013", &k});
            }
        }
    }
    return rows;
}

std::string kring_letter(const std::vector<Rcd>& groups, std::uint64_t kring_id) {
    std::string found;
    for_each_letter_row(groups, [&](std::string_view letter, const Rcd&, const Kring* k) {
        if (!k || k->id != kring_id) return true;
        // Copied because the view points into a string local to the walk. Returning false ends the
        // walk at the first circuit with the id.
        found = letter;
        return false;
    });
    return found;
}

void free_kring_letter(std::vector<Rcd>& groups, std::uint64_t kring_id) {
    std::string own;
    bool seen_own = false;
    std::vector<std::string> used;
    for_each_letter_row(groups, [&](std::string_view letter, const Rcd&, const Kring* k) {
        // Only the first circuit with the id counts as the own row; a later one with the same id
        // goes into used, like the group heads.
        if (k && k->id == kring_id && !seen_own) {
            own = letter;
            seen_own = true;
        } else {
            used.emplace_back(letter);
        }
        return true;
    });
    const auto taken = [&used](std::string_view l) {
        return std::find(used.begin(), used.end(), l) != used.end();
    };
    // An unknown id leaves own empty too and ends at the null test below. With rows A, B, B and
    // the last one asked for, B is taken and the search for a free letter starts.
    if (!own.empty() && !taken(own)) return;
    Kring* kring = find_kring(groups, kring_id);
    if (!kring) return;
    for (std::uint64_t n = 0;; ++n) {
        std::string candidate = kring_auto_letter(n);
        if (!taken(candidate)) {
            kring->letter = std::move(candidate);
            return;
        }
    }
}

namespace {

std::string display_name(const Project& project, const Kring* k, std::string_view letter) {
    // The letter wins over the fed board. Below this line k may be null, for an unknown id, which
    // ends in the plain text.
    if (!letter.empty()) return tr_values("model.kring", "kring {}", letter);
    if (k && k->feeds) {
        return tr_values("model.rechtstreekse_verbinding_naar", "rechtstreekse verbinding naar {}",
                         any_board_name(project, *k->feeds));
    }
    if (k) {
        const std::string_view name = trim_ws(k->name);
        if (!name.empty()) return tr_values("model.rechtstreekse_verbinding", "rechtstreekse verbinding ({})", name);
    }
    return std::string(tr("model.rechtstreekse_verbinding_2", "rechtstreekse verbinding"));
}

}  // namespace

std::string kring_display_name(const Project& project, std::uint64_t kring_id) {
    // Both lookups stop at the first circuit with the id, so letter and circuit belong together
    // even when an id occurs twice.
    return display_name(project, find_kring(project.rcds, kring_id), kring_letter(project.rcds, kring_id));
}

std::string kring_display_name(const Project& project, const Kring& kring, std::string_view letter) {
    return display_name(project, &kring, letter);
}

std::string feeds_label(const Project& project, const Kring& kring) {
    if (!kring.feeds) return kring.name;
    return tr_values("model.voedt", "{} (voedt {})", kring.name, any_board_name(project, *kring.feeds));
}

std::string feed_path_label(const Project& project, const Rcd& group) {
    auto sensitivity = [](const Rcd& g) {
        return std::to_string(g.ma) + " mA " + std::string(rcd_type_text(g.rtype));
    };
    if (group.ma != 0) return sensitivity(group);
    if (group.breaker || group.meter) {
        // Up the parents, at most 34 ancestors.
        const Rcd* g = &group;
        // The limit also ends the climb when parents form a loop. A parent id that is not found
        // breaks off, and the board decides below.
        for (std::size_t n = 0; n < kMaxChainGroups && g->parent; ++n) {
            g = find_rcd(project.rcds, *g->parent);
            if (!g) break;
            if (g->ma != 0) return sensitivity(*g);
        }
    }
    // Board 0 is the main board, which has no feeding circuit and is described by the main RCD.
    if (group.board != 0) {
        const BoardFeed feed = board_feed(project.rcds, group.board);
        if (feed.kring) return tr_values("model.via", "via {}", kring_display_name(project, feed.kring->id));
        return std::string(tr("model.via_voeding", "via voeding"));
    }
    return tr_values("model.ma_hoofd", "{} mA (hoofd)", project.supply.main_rcd_ma);
}

}  // namespace vd
