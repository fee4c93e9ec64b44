// The keystream that scrambles packed built-in data. The packer (at build
// time) and unpack_embedded (at run time) both include this header, so the
// seed and the byte slice can never disagree.
//
// Scrambling is not protection: it only keeps the language tables and the
// price book from showing up as plain text in the executable, where they
// would invite hand edits of the program file instead of a language file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vd {

// Any non-zero value works; xorshift32 stays at zero forever from zero.
inline constexpr std::uint32_t kKeystreamSeed = 0x7C3A91E5u;
// Each byte is XORed with bits 16..23 of the state after the step: the low
// bits of xorshift32 are its weakest.
inline constexpr unsigned kKeystreamShift = 16;

constexpr std::uint32_t xorshift32_step(std::uint32_t x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// XORs every byte with the next keystream byte, from the first byte on. Its
// own inverse: scrambling twice gives the bytes back.
constexpr void scramble(std::span<std::uint8_t> bytes) {
    std::uint32_t state = kKeystreamSeed;
    for (std::uint8_t& b : bytes) {
        state = xorshift32_step(state);
        b = static_cast<std::uint8_t>(b ^ ((state >> kKeystreamShift) & 0xFFu));
    }
}

}  // namespace vd
