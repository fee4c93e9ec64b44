// Packed built-in data: the keystream, unpacking, and the fatal stop on bytes
// that do not unpack.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "pack/embedded.h"
#include "pack/keystream.h"
#include "pack/packed_items.h"
#include "pack/unpack.h"
#include "utf8/utf8.h"
#include "packer/packing.h"

namespace vd {
namespace {

// Packs with the packer's own routine. The text may hold bytes that are not UTF-8, which the fault
// tests below rely on. A packing failure is reported, but the test goes on with the bytes as they
// are.
std::vector<std::uint8_t> packed(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(packer::pack_text(text, bytes, error)) << error;
    return bytes;
}

TEST(Keystream, EachByteTakesTheNextStep) {
    // Three bytes: the odd last one takes the third step, like every other.
    std::uint32_t x = kKeystreamSeed;
    std::array<std::uint8_t, 3> expected{};
    // Recomputes the keystream independently of scramble: the state is stepped before a byte is
    // taken, so even the first byte comes from a changed state and not from the seed itself.
    for (std::uint8_t& b : expected) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>((x >> kKeystreamShift) & 0xFF);
    }
    // Scrambling zero bytes leaves the bare keystream, which can be compared directly. The second
    // call restores the zeros, which works only if every call starts again from the seed.
    std::array<std::uint8_t, 3> bytes{};
    scramble(bytes);
    EXPECT_EQ(bytes, expected);
    scramble(bytes);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{}));
}

TEST(UnpackEmbedded, RoundTripLeavesTheStoredBytesAlone) {
    // The cases cover an empty text, a long run that packs far smaller than its output, and
    // characters of two, three and four bytes.
    for (const std::string& text : {std::string(), std::string("{\"taal.naam\": \"Français\"}"),
                                   std::string(100000, 'x'), std::string("é€😀")}) {
        const std::vector<std::uint8_t> stored = packed(text);
        const std::vector<std::uint8_t> copy = stored;
        // Unpacking twice from the same bytes would give a different second result if the
        // scrambling were undone in place.
        EXPECT_EQ(unpack_embedded(stored), text);
        EXPECT_EQ(unpack_embedded(stored), text);
        EXPECT_EQ(stored, copy);
    }
}

TEST(UnpackEmbedded, FaultsAreReported) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    // Halving a good packed item keeps its valid start, so decoding gets under way and then runs
    // out of input.
    std::vector<std::uint8_t> cut = packed(std::string(5000, 'a') + "tekst");
    cut.resize(cut.size() / 2);
    std::vector<std::uint8_t> garbage(64, 0xA5);
    // The first two items inflate without trouble and fail only at the UTF-8 check that follows.
    // Empty input counts as a stream cut off at its start.
    const Case cases[] = {
        {packed("\xff\xfe niet utf-8"), "stream did not contain valid UTF-8"},
        {packed("\xc3"), "stream did not contain valid UTF-8"},
        {cut, "unexpected end of the deflate stream"},
        {{}, "unexpected end of the deflate stream"},
    };
    for (const Case& c : cases) {
        // The output starts filled, so text left behind after a failure would show up.
        std::string text = "voorafgaand";
        std::string error;
        EXPECT_FALSE(try_unpack(c.bytes, text, error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(text.empty());
    }
    std::string text;
    std::string error;
    // Only the presence of a message is checked here, since its wording depends on where the
    // decoder stumbles over these bytes.
    EXPECT_FALSE(try_unpack(garbage, text, error));
    EXPECT_FALSE(error.empty());
}

TEST(UnpackEmbeddedDeathTest, BrokenItemStopsTheProgram) {
    // In this style the child process runs the test from its beginning up to the fatal call,
    // instead of continuing from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<std::uint8_t> garbage(64, 0xA5);
    // The pattern is matched against stderr, and the ^ requires the message to come first there.
    EXPECT_DEATH(unpack_embedded(garbage), "^ingepakte gegevens: ");
    const std::vector<std::uint8_t> not_utf8 = packed("\xff");
    EXPECT_DEATH(unpack_embedded(not_utf8), "^ingepakte gegevens: stream did not contain valid UTF-8");
}

TEST(PackedItems, BuiltInLanguages) {
    // Asserted, because the lines below index both entries.
    ASSERT_EQ(std::size(kPackedLanguages), 2u);
    EXPECT_EQ(kPackedLanguages[0].code, "fr");
    EXPECT_EQ(kPackedLanguages[1].code, "nl");
    // The Dutch entry is the stored item of the built-in table.
    EXPECT_EQ(embedded_item(kPackedLanguages[1].item).data(), embedded_item("lang/nl.json").data());
    EXPECT_FALSE(embedded_item("lang/fr.json").empty());

    const auto fr = unpack_language("fr");
    ASSERT_TRUE(fr.has_value());
    EXPECT_NE(fr->find("\"taal.naam\""), std::string::npos);
    EXPECT_EQ(unpack_language("fr"), fr);
    EXPECT_TRUE(unpack_language("nl").has_value());
    // An unknown language or item gives an empty result, unlike broken data, which ends the
    // program. Codes are compared with case, so FR is unknown although fr exists.
    EXPECT_EQ(unpack_language("de"), std::nullopt);
    EXPECT_EQ(unpack_language("FR"), std::nullopt);
    EXPECT_EQ(unpack_item("bestaat/niet.json"), std::nullopt);
}

TEST(Utf8Check, Cases) {
    struct Case {
        std::string_view text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"abc", true},
        {"\xc3\xa9", true},                 // é
        {"\xe2\x82\xac", true},             // €
        {"\xf0\x9f\x98\x80", true},         // 😀
        {"\xf4\x8f\xbf\xbf", true},         // U+10FFFF
        {"\x80", false},                    // stray continuation
        {"\xc0\xaf", false},                // overlong
        {"\xe0\x80\xaf", false},            // overlong
        {"\xed\xa0\x80", false},            // surrogate
        {"\xf4\x90\x80\x80", false},        // above U+10FFFF
        {"\xe2\x82", false},                // cut off
        {"\xff", false},
    };
    // PrintToString shows the bytes escaped, which keeps a failure message readable for malformed
    // text.
    for (const Case& c : cases) EXPECT_EQ(is_valid_utf8(c.text), c.valid) << ::testing::PrintToString(std::string(c.text));
}

TEST(Utf8Check, TheFirstFaultIsNamedWithItsPlace) {
    struct Case {
        std::string_view text;
        const char* message;
    };
    // The length counts the bytes that fitted before the one that did not: in E2 82 x two fitted,
    // while after E0 a second byte of 80 is already out of range, so only one did. The index
    // counts bytes, so a fault after é is at 2. A text that ends while its bytes still fit is
    // called incomplete instead.
    const Case cases[] = {
        {"ab\x80", "invalid utf-8 sequence of 1 bytes from index 2"},              // stray continuation
        {"\xc3\xa9\xc0\xaf", "invalid utf-8 sequence of 1 bytes from index 2"},     // a byte that starts nothing
        {"x\xe0\x80\xaf", "invalid utf-8 sequence of 1 bytes from index 1"},        // overlong: the second byte
        {"x\xe2\x82x", "invalid utf-8 sequence of 2 bytes from index 1"},           // the third byte
        {"\xf0\x9f\x98x", "invalid utf-8 sequence of 3 bytes from index 0"},        // the fourth byte
        {"\xed\xa0\x80", "invalid utf-8 sequence of 1 bytes from index 0"},         // surrogate
        {"abc\xe2\x82", "incomplete utf-8 byte sequence from index 3"},             // cut off
        {"\xf0", "incomplete utf-8 byte sequence from index 0"},
        {"\xff\xc3", "invalid utf-8 sequence of 1 bytes from index 0"},            // the first fault counts
    };
    for (const Case& c : cases) {
        const Utf8Fault fault = first_utf8_fault(c.text);
        // A position of npos means that no fault was found, so it must be ruled out before the
        // text is made.
        ASSERT_NE(fault.at, std::string_view::npos) << c.message;
        EXPECT_EQ(utf8_fault_text(fault), c.message);
    }
    EXPECT_EQ(first_utf8_fault("\xc3\xa9t\xc3\xa9").at, std::string_view::npos);
}

}  // namespace
}  // namespace vd
