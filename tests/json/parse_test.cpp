// Parsing whole documents into value trees: the syntax messages with their
// positions, strings and escapes, numbers, nesting and member order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "json/value.h"

namespace vd::json {
namespace {

// Runs whole JSON texts through parse and checks either the failure text or the tree it builds.
// The helper makes a fresh Value and Error per call and folds the outcome into one string, "ok" or
// the message with its position, so accepted and refused texts share one kind of comparison. The
// syntax, whitespace and nesting tests go through it and discard the tree. The remaining tests
// call parse themselves and then inspect kinds, values and member order, or what a failed call
// leaves behind.
std::string parse_error(std::string_view text) {
    Value v;
    Error e;
    if (parse(text, v, e)) return "ok";
    return e.text();
}

// The text becomes a view built from a C string, so it ends at the first NUL byte; an input
// holding a raw NUL can't be written in this table.
struct Case {
    const char* text;
    const char* error;
};

TEST(JsonParse, SyntaxMessagesAndPositions) {
    const Case cases[] = {
        {"", "EOF while parsing a value at line 1 column 0"},
        {"   ", "EOF while parsing a value at line 1 column 3"},
        {"\n\n", "EOF while parsing a value at line 3 column 0"},
        {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
        {"[1, 2", "EOF while parsing a list at line 1 column 5"},
        {"[", "EOF while parsing a list at line 1 column 1"},
        {"[1,", "EOF while parsing a value at line 1 column 3"},
        {"{", "EOF while parsing an object at line 1 column 1"},
        {"{\"a\"", "EOF while parsing an object at line 1 column 4"},
        {"{\"a\":", "EOF while parsing a value at line 1 column 5"},
        {"{\"a\":1", "EOF while parsing an object at line 1 column 6"},
        {"{\"a\":1,", "EOF while parsing a value at line 1 column 7"},
        {"\"abc", "EOF while parsing a string at line 1 column 4"},
        {"{\"a\" 1}", "expected `:` at line 1 column 6"},
        {"[1 2]", "expected `,` or `]` at line 1 column 4"},
        {"{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
        {"nul", "EOF while parsing a value at line 1 column 3"},
        {"nulx", "expected ident at line 1 column 4"},
        {"tru", "EOF while parsing a value at line 1 column 3"},
        {"trUe", "expected ident at line 1 column 3"},
        {"fals", "EOF while parsing a value at line 1 column 4"},
        {"[x]", "expected value at line 1 column 2"},
        {"'a'", "expected value at line 1 column 1"},
        {"// c\n{}", "expected value at line 1 column 1"},
        {"\"\\x\"", "invalid escape at line 1 column 3"},
        {"\"\\u12g4\"", "invalid escape at line 1 column 6"},
        {"\"\\u12\"", "EOF while parsing a string at line 1 column 6"},
        {"\"\\", "EOF while parsing a string at line 1 column 2"},
        {"01", "invalid number at line 1 column 2"},
        {"-", "EOF while parsing a value at line 1 column 1"},
        {"-a", "invalid number at line 1 column 2"},
        {"1.", "EOF while parsing a value at line 1 column 2"},
        {"1.e5", "invalid number at line 1 column 3"},
        {"[1.]", "invalid number at line 1 column 4"},
        {"1e", "EOF while parsing a value at line 1 column 2"},
        {"1e+", "EOF while parsing a value at line 1 column 3"},
        {"1ex", "invalid number at line 1 column 3"},
        {"[-]", "invalid number at line 1 column 3"},
        {"+1", "expected value at line 1 column 1"},
        {".5", "expected value at line 1 column 1"},
        {"1e400", "number out of range at line 1 column 5"},
        {"[-1.5e309]", "number out of range at line 1 column 9"},
        {"\"a\tb\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
        {"\"a\nb\"", "control character (\\u0000-\\u001F) found while parsing a string at line 2 column 0"},
        {"{1:2}", "key must be a string at line 1 column 2"},
        {"{,}", "key must be a string at line 1 column 2"},
        {"\"\\uDC00\"", "lone leading surrogate in hex escape at line 1 column 7"},
        {"\"\\uD800\\u0041\"", "lone leading surrogate in hex escape at line 1 column 13"},
        {"\"\\uD800\\uD800\"", "lone leading surrogate in hex escape at line 1 column 13"},
        {"\"\\uD800x\"", "unexpected end of hex escape at line 1 column 8"},
        {"\"\\uD800\\n\"", "unexpected end of hex escape at line 1 column 9"},
        {"\"\\uD800", "EOF while parsing a string at line 1 column 7"},
        {"\"\\uD800\\", "EOF while parsing a string at line 1 column 8"},
        {"[1,]", "trailing comma at line 1 column 4"},
        {"[1, ]", "trailing comma at line 1 column 5"},
        {"{\"a\":1,}", "trailing comma at line 1 column 8"},
        {"{} {}", "trailing characters at line 1 column 4"},
        {"{}x", "trailing characters at line 1 column 3"},
        {"1 2", "trailing characters at line 1 column 3"},
        {"[]]", "trailing characters at line 1 column 3"},
        {"{\n  \"a\": [\n    1,\n    x\n  ]\n}", "expected value at line 4 column 5"},
        {"{\r\n  \"a\": tx\r\n}", "expected ident at line 2 column 9"},
    };
    // EXPECT_EQ lets the loop continue after a mismatch, and the streamed input tells which row
    // failed.
    for (const Case& c : cases) EXPECT_EQ(parse_error(c.text), c.error) << "text: " << c.text;
}

TEST(JsonParse, AcceptsWhitespaceAroundTheDocument) {
    // The number is the delicate case: it has no closing mark, so the blank in `1 ` has to end it
    // without counting as a trailing character.
    for (const char* text : {" {} ", "\t\r\n[]\n\n", "1 ", "\"x\"\r\n"}) EXPECT_EQ(parse_error(text), "ok") << text;
}

TEST(JsonParse, RecursionLimit) {
    // 127 nested levels read; the 128th is refused at its bracket.
    const std::string ok = std::string(127, '[') + std::string(127, ']');
    EXPECT_EQ(parse_error(ok), "ok");
    // The brackets balance, so depth is the only reason left to refuse this text.
    const std::string deep = std::string(128, '[') + std::string(128, ']');
    EXPECT_EQ(parse_error(deep), "recursion limit exceeded at line 1 column 128");
    std::string mixed;
    // Objects and arrays share one depth count. Each round adds two levels in six bytes, so 64
    // rounds reach level 128 at byte 64 * 6 = 384, the last `[`. Nothing is closed, which also
    // shows that the limit is reported before the end of the text is noticed.
    for (int i = 0; i < 64; ++i) mixed += "{\"a\":[";
    EXPECT_EQ(parse_error(mixed), "recursion limit exceeded at line 1 column 384");
}

TEST(JsonParse, ScalarsAndNumbers) {
    Value v;
    Error e;
    // The checks below go by position, so a number inserted here shifts the indexes after it and
    // the expected size of 18.
    ASSERT_TRUE(parse("[null, true, false, 0, -0, 7, -7, 9223372036854775807, 9223372036854775808,"
                      " 18446744073709551615, 18446744073709551616, -9223372036854775808,"
                      " -9223372036854775809, 2.5, 1e2, 1E-2, -0.0, 1e-400]",
                      v, e))
        << e.text();
    ASSERT_EQ(v.kind, Value::Kind::Array);
    const auto& it = v.items;
    ASSERT_EQ(it.size(), 18u);
    EXPECT_EQ(it[0].kind, Value::Kind::Null);
    EXPECT_TRUE(it[1].kind == Value::Kind::Bool && it[1].b);
    EXPECT_TRUE(it[2].kind == Value::Kind::Bool && !it[2].b);
    EXPECT_TRUE(it[3].kind == Value::Kind::Int && it[3].i == 0);
    // An integer can't hold a negative zero, so `-0` becomes a Float. Comparing with 0.0 is true
    // for either sign; signbit is what proves the minus was kept.
    EXPECT_TRUE(it[4].kind == Value::Kind::Float && it[4].f == 0.0 && std::signbit(it[4].f));
    EXPECT_TRUE(it[5].kind == Value::Kind::Int && it[5].i == 7);
    EXPECT_TRUE(it[6].kind == Value::Kind::Int && it[6].i == -7);
    EXPECT_TRUE(it[7].kind == Value::Kind::Int && it[7].i == INT64_MAX);
    // UInt starts where Int ends: 9223372036854775807 is still Int, one more is UInt, and a small
    // positive number such as 7 stays Int.
    EXPECT_TRUE(it[8].kind == Value::Kind::UInt && it[8].u == 9223372036854775808ull);
    EXPECT_TRUE(it[9].kind == Value::Kind::UInt && it[9].u == UINT64_MAX);
    EXPECT_TRUE(it[10].kind == Value::Kind::Float && it[10].f == 18446744073709551616.0);
    EXPECT_TRUE(it[11].kind == Value::Kind::Int && it[11].i == INT64_MIN);
    // As a double this literal rounds to -9223372036854775808.0, so the kind, not the value,
    // separates it from the element before.
    EXPECT_TRUE(it[12].kind == Value::Kind::Float && it[12].f == -9223372036854775809.0);
    EXPECT_TRUE(it[13].kind == Value::Kind::Float && it[13].f == 2.5);
    EXPECT_TRUE(it[14].kind == Value::Kind::Float && it[14].f == 100.0);
    EXPECT_TRUE(it[15].kind == Value::Kind::Float && it[15].f == 0.01);
    EXPECT_TRUE(it[16].kind == Value::Kind::Float && std::signbit(it[16].f));
    // Too small a number becomes zero, whereas one too large, such as 1e400, is an error.
    EXPECT_TRUE(it[17].kind == Value::Kind::Float && it[17].f == 0.0);
}

TEST(JsonParse, StringEscapesAndSurrogates) {
    Value v;
    Error e;
    // The raw part hands its backslashes to the parser, while `\x7f` in the ordinary literal is
    // turned into a single byte by the compiler. That byte is accepted unescaped because the
    // refused control characters end at 0x1F.
    ASSERT_TRUE(parse(R"(["a\"b\\c\/d\b\f\n\r\t", "\u00e9\u20AC", "\ud83d\ude00", "\u0000", "é/)"
                      "\x7f\"]",
                      v, e))
        << e.text();
    EXPECT_EQ(v.items[0].s, "a\"b\\c/d\b\f\n\r\t");
    EXPECT_EQ(v.items[1].s, "\xC3\xA9\xE2\x82\xAC");
    // The surrogate pair joins into one code point: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, four
    // bytes in UTF-8.
    EXPECT_EQ(v.items[2].s, "\xF0\x9F\x98\x80");
    // Built by length, because a plain "\0" literal would compare as an empty string.
    EXPECT_EQ(v.items[3].s, std::string(1, '\0'));
    EXPECT_EQ(v.items[4].s, "\xC3\xA9/\x7f");
}

TEST(JsonParse, ObjectsKeepOrderAndRepeatedKeysKeepFirstPlaceLastValue) {
    Value v;
    Error e;
    ASSERT_TRUE(parse(R"({"b": 1, "a": 2, "b": 3, "c": {"x": [1]}, "a": "z"})", v, e)) << e.text();
    // Five pairs fold into three members. The repeated `b` stays at index 0 with value 3, and `a`
    // stays at index 1 though its value changes from a number to a string.
    ASSERT_EQ(v.members.size(), 3u);
    EXPECT_EQ(v.members[0].first, "b");
    EXPECT_EQ(v.members[0].second.i, 3);
    EXPECT_EQ(v.members[1].first, "a");
    EXPECT_EQ(v.members[1].second.kind, Value::Kind::String);
    EXPECT_EQ(v.members[1].second.s, "z");
    EXPECT_EQ(v.members[2].first, "c");
    // The pointer is dereferenced next, so a null result has to stop the test here.
    ASSERT_NE(find_member(v, "c"), nullptr);
    EXPECT_EQ(find_member(v, "c")->members[0].second.items[0].i, 1);
    EXPECT_EQ(find_member(v, "C"), nullptr);
}

TEST(JsonParse, LargeObjectsWithRepeatedKeys) {
    // Big enough for the hashed key lookup; every key twice, escaped once.
    std::string text = "{";
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 500; ++i) {
            // Only the very first key finds the text at length 1, just the opening brace, and so
            // gets no comma.
            if (text.size() > 1) text += ',';
            text += round == 0 ? "\"k" : "\"\\u006b";
            text += std::to_string(i) + "\":" + std::to_string(i + round * 1000);
        }
    text += '}';
    Value v;
    Error e;
    ASSERT_TRUE(parse(text, v, e)) << e.text();
    ASSERT_EQ(v.members.size(), 500u);
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(v.members[static_cast<std::size_t>(i)].first, "k" + std::to_string(i));
        // The second round wins: key `k7` is written as 7 and then as 1007, but keeps index 7.
        EXPECT_EQ(v.members[static_cast<std::size_t>(i)].second.i, i + 1000);
    }
}

TEST(JsonParse, FailureLeavesAnEmptyTree) {
    Value v;
    // Starts from a used value, so the checks show that a failed parse clears old content as well
    // as the two elements read before the `x`.
    v.kind = Value::Kind::String;
    v.s = "old";
    Error e;
    EXPECT_FALSE(parse("[1, 2, x]", v, e));
    EXPECT_EQ(v.kind, Value::Kind::Null);
    EXPECT_TRUE(v.items.empty());
    // The message field carries no position; text() is what joins it with line and column.
    EXPECT_EQ(e.message, "expected value");
    EXPECT_EQ(e.line, 1u);
    EXPECT_EQ(e.column, 8u);
}

}  // namespace
}  // namespace vd::json
