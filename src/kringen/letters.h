// Circuit letters: A, B, ..., Z, AA, AB, ... or the user's own letter text.
//
// One counter runs over the whole project (see `letter_rows`), so the
// automatic letter of a circuit depends on its place; a circuit or REM-breaker
// head with a letter of its own still uses up one counter value, so that
// typing a letter for one circuit does not reletter all the others.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/project.h"

namespace vd {

// The automatic letter of an index: bijective base 26 over A to Z (0 A,
// 25 Z, 26 AA, 701 ZZ, 702 AAA).
std::string kring_auto_letter(std::uint64_t index);

// The own letter (trimmed, cut to its first four characters, upper-cased by
// the full Unicode rules) when that is not empty; else the automatic letter
// of the index.
std::string kring_letters(std::string_view own_letter, std::uint64_t index);

// The letter of the next circuit in the running order. A circuit without a
// device (`Geen`) and without an own letter gets the empty text and leaves
// the counter; any other circuit gets `kring_letters` of its letter and the
// counter's value, and the counter advances by one.
std::string kring_letters_next(const Kring& kring, std::uint64_t& counter);

}  // namespace vd
