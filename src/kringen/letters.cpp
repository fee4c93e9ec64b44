#include "kringen/letters.h"

#include <algorithm>

#include "model/text_util.h"

namespace vd {

std::string kring_auto_letter(std::uint64_t index) {
    // At most 14 letters for a 64-bit index: built backwards in a fixed
    // buffer so that the result fits the small-string buffer unallocated.
    char buf[16];
    std::size_t at = sizeof buf;
    std::uint64_t n = index;
    for (;;) {
        buf[--at] = static_cast<char>('A' + n % 26);
        if (n < 26) break;
        n = n / 26 - 1;
    }
    return std::string(buf + at, sizeof buf - at);
}

std::string kring_letters(std::string_view own_letter, std::uint64_t index) {
    const std::string_view own = trim_ws(own_letter);
    if (!own.empty()) return to_upper_full(first_chars(own, 4));
    return kring_auto_letter(index);
}

std::string kring_letters_next(const Kring& kring, std::uint64_t& counter) {
    if (kring.prot.kind == ProtectionKind::Geen && trim_ws(kring.letter).empty()) return {};
    std::string letter = kring_letters(kring.letter, counter);
    ++counter;
    return letter;
}

}  // namespace vd
