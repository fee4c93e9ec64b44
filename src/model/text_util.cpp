/*
 * Trims, compares, changes the case of and shortens UTF-8 text. White space tests and the cut by
 * characters both step through the text with decode_at, which counts a malformed byte as one
 * non-space character, so each scan moves on. Trimming and cutting return views into the caller's
 * text, which must outlive them. Case changes build a new string, byte by byte for pure ASCII and
 * through ICU otherwise.
 */
#include "model/text_util.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdint>

namespace vd {
namespace {

bool is_ascii_ws(unsigned char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

bool is_ascii(std::string_view s) {
    for (const char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// Decodes the UTF-8 sequence that starts at s[i]; gives the code point and
// its length, or -1 for a malformed sequence (never white space).
std::int32_t decode_at(std::string_view s, std::size_t i, std::size_t& len) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    std::int32_t cp = 0;
    if (b0 < 0x80) {
        len = 1;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        len = 1;
        return -1;
    }
    if (i + n > s.size()) {
        // A sequence cut off by the end counts as one byte, so the caller goes on at the next byte
        // and not past the end.
        len = 1;
        return -1;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            len = 1;
            return -1;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 2 * 64 + 2 = 130, then 130
        // * 64 + 44 = 8364, U+20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    len = n;
    return cp;
}

bool is_ws_at(std::string_view s, std::size_t i, std::size_t& len) {
    const std::int32_t cp = decode_at(s, i, len);
    if (cp < 0) return false;
    if (cp < 0x80) return is_ascii_ws(static_cast<unsigned char>(cp));
    return u_isUWhiteSpace(cp) != 0;
}

// Length in bytes of the white space at the front of s, by code point.
std::size_t leading_ws(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t len = 1;
        if (!is_ws_at(s, i, len)) break;
        i += len;
    }
    return i;
}

// Length in bytes of the white space at the end of s, by code point.
std::size_t trailing_ws(std::string_view s) {
    std::size_t end = s.size();
    while (end > 0) {
        std::size_t start = end - 1;
        // Back over at most three continuation bytes to the lead byte.
        while (start > 0 && end - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
        std::size_t len = 1;
        // The character must end exactly at `end`. For the bytes 20 80 the space at 0 has length
        // 1, not 2, so the stray 80 stops the trim.
        if (!is_ws_at(s, start, len) || start + len != end) break;
        end = start;
    }
    return s.size() - end;
}

}  // namespace

std::string_view trim_ws(std::string_view text) {
    const std::size_t front = leading_ws(text);
    text.remove_prefix(front);
    // Measured after the front is gone: for text that is all white space nothing is left, so no
    // byte is removed twice.
    text.remove_suffix(trailing_ws(text));
    return text;
}

bool starts_with_ws(std::string_view text) {
    std::size_t len = 1;
    return !text.empty() && is_ws_at(text, 0, len);
}

bool equals_ascii_ci(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        // Only ASCII letters are folded; the bytes of é and É stay different.
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

bool is_geen(std::string_view cable_kind) { return equals_ascii_ci(trim_ws(cable_kind), "geen"); }

std::string to_upper_full(std::string_view text) {
    std::string out(text);
    if (is_ascii(text)) {
        for (char& c : out) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        }
        return out;
    }
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    // The root locale keeps the result independent of the user's language. Full mapping can
    // lengthen the text: ß becomes SS.
    u.toUpper(icu::Locale::getRoot());
    // toUTF8String appends, and `out` still holds the copy of the input.
    out.clear();
    u.toUTF8String(out);
    return out;
}

std::string to_lower_full(std::string_view text) {
    std::string out(text);
    if (is_ascii(text)) {
        for (char& c : out) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        }
        return out;
    }
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    u.toLower(icu::Locale::getRoot());
    out.clear();
    u.toUTF8String(out);
    return out;
}

// Counts code points, not bytes: "één" with n = 2 gives four bytes. A larger n gives the whole
// text.
std::string_view first_chars(std::string_view text, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t k = 0; k < n && pos < text.size(); ++k) {
        std::size_t len = 1;
        decode_at(text, pos, len);
        pos += len;
    }
    return text.substr(0, pos);
}

}  // namespace vd
