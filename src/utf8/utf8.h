// UTF-8 bytes: checking, walking by code points, encoding a code point,
// hexadecimal digits of escapes. Header-only so that the build-time tools read and write text with
// the same rules as the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vd {

// Where a text stops being UTF-8: the bytes before `at` are valid, and
// `length` bytes from `at` were found wrong (1 for a byte that cannot start
// a character or a wrong second byte, 2 or 3 for a wrong third or fourth
// byte), or 0 when the text ends inside a character. `at` is npos for a
// valid text. Stray continuation bytes, overlong forms, surrogates (U+D800
// to U+DFFF) and values above U+10FFFF are faults.
struct Utf8Fault {
    std::size_t at = std::string_view::npos;
    std::size_t length = 0;
};

constexpr Utf8Fault first_utf8_fault(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        unsigned char lo = 0x80;  // allowed range of the second byte
        unsigned char hi = 0xBF;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
        } else if (b0 == 0xE0) {
            len = 3;
            lo = 0xA0;  // no overlong three-byte forms
        } else if (b0 == 0xED) {
            len = 3;
            hi = 0x9F;  // no surrogates
        } else if (b0 >= 0xE1 && b0 <= 0xEF) {
            len = 3;
        } else if (b0 == 0xF0) {
            len = 4;
            lo = 0x90;  // no overlong four-byte forms
        } else if (b0 >= 0xF1 && b0 <= 0xF3) {
            len = 4;
        } else if (b0 == 0xF4) {
            len = 4;
            hi = 0x8F;  // nothing above U+10FFFF
        } else {
            return {i, 1};
        }
        for (std::size_t k = 1; k < len; ++k) {
            if (i + k >= n) return {i, 0};
            const auto b = static_cast<unsigned char>(text[i + k]);
            const bool fits = k == 1 ? (b >= lo && b <= hi) : (b >= 0x80 && b <= 0xBF);
            if (!fits) return {i, k};
        }
        i += len;
    }
    return {};
}

constexpr bool is_valid_utf8(std::string_view text) { return first_utf8_fault(text).at == std::string_view::npos; }

// The fault as the messages about files name it: "invalid utf-8 sequence of
// 1 bytes from index 6" or "incomplete utf-8 byte sequence from index 6".
inline std::string utf8_fault_text(const Utf8Fault& fault) {
    const std::string at = std::to_string(fault.at);
    if (fault.length == 0) return "incomplete utf-8 byte sequence from index " + at;
    return "invalid utf-8 sequence of " + std::to_string(fault.length) + " bytes from index " + at;
}

// The code point at `pos`, advancing `pos` past it. A malformed sequence
// yields U+FFFD and advances by one byte, so every text can be walked to
// its end.
inline std::uint32_t next_code_point(std::string_view s, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, cp = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, cp = b0 & 0x0Fu;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, cp = b0 & 0x07u;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (s.size() - pos < len) {
        ++pos;
        return 0xFFFD;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[pos + k]);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += len;
    return cp;
}

inline std::size_t code_point_count(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) next_code_point(s, pos);
    return n;
}

// Appends the UTF-8 form of a code point (at most U+10FFFF; the caller
// has ruled out surrogates).
inline void append_utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// One code point as UTF-8 text (an icon glyph, say).
inline std::string utf8_of(std::uint32_t cp) {
    std::string out;
    append_utf8(out, cp);
    return out;
}

// The bytes as UTF-8 text: bytes that are not UTF-8 become U+FFFD, so any
// file name can be shown.
inline std::string lenient_utf8(std::string_view bytes) {
    if (is_valid_utf8(bytes)) return std::string(bytes);
    std::string out;
    for (std::size_t pos = 0; pos < bytes.size();) append_utf8(out, next_code_point(bytes, pos));
    return out;
}

// The value of a hexadecimal digit, or -1 for any other character.
constexpr int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace vd
