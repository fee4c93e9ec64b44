// Base64 decoding: lenient about layout, padding and alphabet, strict about
// every other byte.
#include "model/base64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace vd {
namespace {

// Both fields are std::string, so they can hold zero bytes. A plain literal stops at its first
// zero byte, which is why the zero-byte case builds its string by length.
struct DecodeCase {
    const char* name;
    std::string input;
    std::string bytes;
};

// Four characters carry 24 bits and give three bytes. Bits that do not fill a byte are dropped:
// "YWI" has 18 bits and gives two bytes, and the lone "Y" has 6 and gives none, without being an
// error.
TEST(Base64Decode, Decodes) {
    const DecodeCase cases[] = {
        {"empty", "", ""},
        {"one character", "Y", ""},
        {"abc", "YWJj", "abc"},
        {"abc with a line break", "YW\nJj", "abc"},
        {"all skipped layout", " Y\tW\r\nJ\fj ", "abc"},
        {"padded", "YWI=", "ab"},
        {"unpadded", "YWI", "ab"},
        {"double padding", "YQ==", "a"},
        {"no padding, one byte", "YQ", "a"},
        {"too much padding is not checked", "YQ=====", "a"},
        {"= in the middle ends the input", "YWJj=YWJj", "abc"},
        {"invalid bytes after = are ignored", "YWJj=*.\v\x80", "abc"},
        {"only padding", "====", ""},
        {"standard alphabet", "+/+/", "\xfb\xff\xbf"},
        {"url-safe alphabet", "-_-_", "\xfb\xff\xbf"},
        {"mixed alphabets", "+_-/", "\xfb\xff\xbf"},
        {"zero bytes", "AAAA", std::string(3, '\0')},
        {"high bytes", "//79", "\xff\xfe\xfd"},
        {"leftover bits dropped", "YWJjZ", "abc"},
        {"utf-8 text", "w6lsw6k=", "\xc3\xa9l\xc3\xa9"},
    };
    for (const DecodeCase& c : cases) {
        // Empty output is a valid result and differs from no result, so the optional is checked
        // before its content.
        const std::optional<std::string> got = base64_decode(c.input);
        ASSERT_TRUE(got.has_value()) << c.name;
        EXPECT_EQ(*got, c.bytes) << c.name;
    }
}

// One wrong byte refuses the whole input, even after a complete group as in "YWJj!". The vertical
// tab is refused too, although tab, line feed, form feed, carriage return and space are skipped.
TEST(Base64Decode, RejectsOtherBytes) {
    const std::string inputs[] = {
        "YW*j", "YW.j", "YW\vj", "YWJj!", "\x80YWJj", "YW:Jj", "YWJj\xff",
    };
    for (const std::string& in : inputs) {
        EXPECT_FALSE(base64_decode(in).has_value()) << in;
    }
    // A string with an embedded zero byte.
    EXPECT_FALSE(base64_decode(std::string("YW\0Jj", 5)).has_value());
}

// The encoder is written out here, so the check does not depend on other library code. The 256
// bytes make 85 full groups and one single byte, so the padding is exercised as well.
TEST(Base64Decode, RoundTripsEveryByteValue) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    // Standard encoding of 0x00..0xff, wrapped at 76 characters.
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Missing bytes count as zero, which keeps the shifts below the same for a short
            // group. The cast to unsigned char stops bytes from 0x80 up from being sign-extended
            // into the bits of their neighbours.
            v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // A group of n bytes needs n + 1 characters, and the rest is padding: the last group
            // has n = 1 and gives two characters and two "=".
            encoded += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 63u] : '=';
        }
        // A full line is 76 characters plus its line break, so 77 is the period. 76 is a multiple
        // of 4, so the test after each group meets the end of every line exactly.
        if (encoded.size() % 77 == 76) encoded += '\n';
    }
    const std::optional<std::string> got = base64_decode(encoded);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, bytes);
}

}  // namespace
}  // namespace vd
