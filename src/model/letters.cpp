#include "model/letters.h"

#include <algorithm>

#include "model/lookup.h"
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

}  // namespace vd
