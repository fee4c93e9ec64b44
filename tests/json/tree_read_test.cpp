// Reading model values from value trees: the same type and range rules as
// the text reader, messages without position.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "json/tree_read.h"
#include "json/value.h"

namespace vd::json {
namespace {

// A text that does not parse is recorded as a failure without stopping the test, so the caller
// still gets a Value back. The texts in this file therefore have to be valid JSON; the errors
// under test come from reading the tree, not from parsing it.
Value tree(std::string_view text) {
    Value v;
    Error e;
    EXPECT_TRUE(parse(text, v, e)) << e.text();
    return v;
}

// Folds both outcomes into one string, "ok" or the error text, so a single EXPECT_EQ covers
// success and failure. On failure it also checks that the error has no position, since a tree no
// longer knows where its values stood in the text. T is given by the caller because it cannot be
// deduced from the arguments.
template <class T, class Read>
std::string read_as(std::string_view text, Read read) {
    T out{};
    Error e;
    if (read(tree(text), out, e)) return "ok";
    EXPECT_FALSE(e.has_position());
    return e.text();
}

struct Case {
    const char* text;
    const char* result;
};

TEST(JsonTreeRead, Descriptions) {
    const Case cases[] = {
        {"null", "null"},
        {"true", "boolean `true`"},
        {"-3", "integer `-3`"},
        {"18446744073709551615", "integer `18446744073709551615`"},
        {"2.0", "floating point `2.0`"},
        {"1e20", "floating point `1e+20`"},
        {R"("a\"b")", "string \"a\\\"b\""},
        {"[]", "sequence"},
        {"{}", "map"},
    };
    // Numbers are described from the parsed value and not from the source text: 1e20 comes back as
    // 1e+20, while 2.0 keeps its fraction and so stays apart from an integer. Quotes inside a
    // string are escaped again.
    for (const Case& c : cases) EXPECT_EQ(describe(tree(c.text)), c.result) << c.text;
}

TEST(JsonTreeRead, Scalars) {
    auto u32 = [](const Value& v, std::uint32_t& o, Error& e) { return read_u32(v, o, e); };
    auto u8 = [](const Value& v, std::uint8_t& o, Error& e) { return read_u8(v, o, e); };
    auto u64 = [](const Value& v, std::uint64_t& o, Error& e) { return read_u64(v, o, e); };
    auto i64 = [](const Value& v, std::int64_t& o, Error& e) { return read_i64(v, o, e); };
    auto usz = [](const Value& v, std::size_t& o, Error& e) { return read_usize(v, o, e); };
    auto f32 = [](const Value& v, float& o, Error& e) { return read_f32(v, o, e); };
    auto boolean = [](const Value& v, bool& o, Error& e) { return read_bool(v, o, e); };
    auto str = [](const Value& v, std::string& o, Error& e) { return read_string(v, o, e); };

    EXPECT_EQ(read_as<std::uint32_t>("4294967295", u32), "ok");
    // A whole number outside the range is an invalid value, while a number with a fraction part is
    // an invalid type, even 2.0, which would fit.
    EXPECT_EQ(read_as<std::uint32_t>("4294967296", u32), "invalid value: integer `4294967296`, expected u32");
    EXPECT_EQ(read_as<std::uint32_t>("-1", u32), "invalid value: integer `-1`, expected u32");
    EXPECT_EQ(read_as<std::uint32_t>("2.0", u32), "invalid type: floating point `2.0`, expected u32");
    EXPECT_EQ(read_as<std::uint32_t>("null", u32), "invalid type: null, expected u32");
    EXPECT_EQ(read_as<std::uint8_t>("256", u8), "invalid value: integer `256`, expected u8");
    EXPECT_EQ(read_as<std::uint64_t>("18446744073709551615", u64), "ok");
    EXPECT_EQ(read_as<std::size_t>("\"3\"", usz), "invalid type: string \"3\", expected usize");
    // This is 2^63, one above the largest i64. Its negative is exactly the smallest i64 and is
    // accepted.
    EXPECT_EQ(read_as<std::int64_t>("9223372036854775808", i64),
              "invalid value: integer `9223372036854775808`, expected i64");
    EXPECT_EQ(read_as<std::int64_t>("-9223372036854775808", i64), "ok");
    EXPECT_EQ(read_as<float>("5", f32), "ok");
    EXPECT_EQ(read_as<float>("[5]", f32), "invalid type: sequence, expected f32");
    EXPECT_EQ(read_as<bool>("0", boolean), "invalid type: integer `0`, expected a boolean");
    EXPECT_EQ(read_as<std::string>("{}", str), "invalid type: map, expected a string");

    float f = 0;
    Error e;
    // 1e39 lies above the largest float, about 3.4e38. Reading narrows it to infinity and reports
    // success, not a range error.
    ASSERT_TRUE(read_f32(tree("1e39"), f, e));
    EXPECT_EQ(f, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(read_f32(tree("0.699999988079071"), f, e));
    EXPECT_EQ(f, 0.7f);
    // A float has 24 significant bits, so 2^64 - 1 rounds up to 2^64.
    ASSERT_TRUE(read_f32(tree("18446744073709551615"), f, e));
    EXPECT_EQ(f, 18446744073709551616.0f);

    Value s = tree("\"moved\"");
    std::string out;
    ASSERT_TRUE(take_string(s, out, e));
    EXPECT_EQ(out, "moved");
}

TEST(JsonTreeRead, FixedArrays) {
    // The length is passed apart from the array, so the 2 here must match the size of o.
    auto pair = [](const Value& v, float (&o)[2], Error& e) { return read_f32_array(v, o, 2, e); };
    EXPECT_EQ(read_as<float[2]>("[1, 2.5]", pair), "ok");
    // Too few and too many elements give different messages, and both state the length that was
    // found. An element of the wrong type reports its own error, without its index.
    EXPECT_EQ(read_as<float[2]>("[1]", pair), "invalid length 1, expected an array of length 2");
    EXPECT_EQ(read_as<float[2]>("[1, 2, 3]", pair), "invalid length 3, expected fewer elements in array");
    EXPECT_EQ(read_as<float[2]>("[1, null]", pair), "invalid type: null, expected f32");
    EXPECT_EQ(read_as<float[2]>("\"ab\"", pair), "invalid type: string \"ab\", expected an array of length 2");
    EXPECT_EQ(fewer_elements_error(17).text(), "invalid length 17, expected fewer elements in array");
    EXPECT_EQ(invalid_type_error(tree("true"), "struct Project").text(),
              "invalid type: boolean `true`, expected struct Project");
}

}  // namespace
}  // namespace vd::json
