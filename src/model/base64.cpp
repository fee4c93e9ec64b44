/*
 * Decodes Base64 in one pass: a table built at compile time maps each byte to its six bits or to
 * an action, and whole bytes are taken from a bit buffer.
 */
#include "model/base64.h"

#include <array>
#include <cstdint>

namespace vd {

namespace {

// The actions are negative, so they cannot collide with the digit values 0 to 63.
constexpr std::int8_t kSkip = -1;
constexpr std::int8_t kEnd = -2;
constexpr std::int8_t kBad = -3;

// Value of every byte: 0..63 for a digit of either alphabet, or what to do.
constexpr std::array<std::int8_t, 256> make_table() {
    std::array<std::int8_t, 256> t{};
    t.fill(kBad);
    for (int i = 0; i < 26; ++i) {
        t[static_cast<std::size_t>('A' + i)] = static_cast<std::int8_t>(i);
        t[static_cast<std::size_t>('a' + i)] = static_cast<std::int8_t>(26 + i);
    }
    for (int i = 0; i < 10; ++i) t[static_cast<std::size_t>('0' + i)] = static_cast<std::int8_t>(52 + i);
    t['+'] = 62;
    t['-'] = 62;
    t['/'] = 63;
    t['_'] = 63;
    t['='] = kEnd;
    for (char c : {' ', '\t', '\n', '\f', '\r'}) t[static_cast<unsigned char>(c)] = kSkip;
    return t;
}

constexpr std::array<std::int8_t, 256> kTable = make_table();

}  // namespace

std::optional<std::string> base64_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3 + 2);
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char c : text) {
        const std::int8_t v = kTable[static_cast<unsigned char>(c)];
        if (v == kSkip) continue;
        if (v == kEnd) break;
        if (v == kBad) return std::nullopt;
        // "TW" gives 19 and 22, twelve bits in all: the top eight make 77, "M", and four stay
        // pending. Bits already used are shifted out at the top, which is harmless for an unsigned
        // value.
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            out.push_back(static_cast<char>((bits >> pending) & 0xffu));
        }
    }
    return out;
}

}  // namespace vd
