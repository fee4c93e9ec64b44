// The letters of the circuits and of the REM-breaker group heads, in one
// running order over the whole project, and the names derived from them.
//
// Nothing here is stored: the rows are rebuilt from the groups whenever a
// letter is shown. `for_each_letter_row` walks the order without building a
// list, so that the per-frame lookups (`kring_letter`) allocate nothing
// beyond their short result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kringen/letters.h"
#include "model/project.h"

namespace vd {

// One row of the running order: a group head (kring null) or a circuit.
// The pointers are into the groups the rows were built from and are valid
// until those change.
struct LetterRow {
    std::string letter;
    const Rcd* rcd = nullptr;
    const Kring* kring = nullptr;  // null for the head row of a REM-breaker group

    bool is_head() const { return kring == nullptr; }
};

// Calls fn(letter, group, circuit-or-null) for every row in order: for a
// group whose head is a REM breaker first its head row, then one row per
// circuit. fn returns false to stop early.
template <typename Fn>
void for_each_letter_row(const std::vector<Rcd>& groups, Fn&& fn) {
    std::uint64_t counter = 0;
    for (const Rcd& g : groups) {
        if (g.breaker) {
            const std::string head = kring_letters(g.letter, counter);
            ++counter;
            if (!fn(std::string_view(head), g, static_cast<const Kring*>(nullptr))) return;
        }
        for (const Kring& k : g.kringen) {
            const std::string letter = kring_letters_next(k, counter);
            if (!fn(std::string_view(letter), g, &k)) return;
        }
    }
}

// The head rows of REM-breaker groups and one row per circuit, in order.
std::vector<LetterRow> letter_rows(const std::vector<Rcd>& groups);

// A circuit row: (letter, circuit).
struct KringLetterRow {
    std::string letter;
    const Kring* kring = nullptr;
};

// The circuit rows of `letter_rows`, then one more row "–" for every circuit
// without a device and without an own letter (which has the empty letter in
// its first row). Such a circuit therefore occurs twice.
std::vector<KringLetterRow> kring_letter_rows(const std::vector<Rcd>& groups);

// The letter of a circuit; empty when it has none or no circuit has the id.
std::string kring_letter(const std::vector<Rcd>& groups, std::uint64_t kring_id);

// Called after a circuit is created or a point moved into it: when the
// circuit's letter (own or automatic) is empty or used by another row, it
// gets the first automatic letter no other row uses, stored as its own
// letter. A unique letter is left alone.
void free_kring_letter(std::vector<Rcd>& groups, std::uint64_t kring_id);

// "kring {}" with the circuit's letter; for a circuit without letter the
// direct-connection text: to the board it feeds, with its name, or plain.
std::string kring_display_name(const Project& project, std::uint64_t kring_id);
// The same for the first circuit with its id, whose letter the caller has
// from its own walk of the letter rows: no second walk.
std::string kring_display_name(const Project& project, const Kring& kring, std::string_view letter);

// The circuit's name, with "(voedt {})" and the fed board when it feeds one.
std::string feeds_label(const Project& project, const Kring& kring);

// How a group is protected or fed: its own RCD, the first RCD up its chain
// for a REM-breaker or meter head, else the feeding circuit of its board or
// the main RCD.
std::string feed_path_label(const Project& project, const Rcd& group);

}  // namespace vd
