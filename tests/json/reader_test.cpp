// The pull reader as the record readers use it: scalars with their type and
// range rules, optionals, fixed arrays, lists, maps, skipping, and a small
// table-driven record reader that exercises the record-level faults and the
// positions where they are reported.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "json/messages.h"
#include "json/reader.h"

namespace vd::json {
namespace {

// Reads one document with `read` and returns "ok" or the error text.
template <class Read>
std::string run(std::string_view text, Read&& read) {
    // finish runs only if the callback succeeded, and is what turns leftover input into "trailing
    // characters". A callback that returns false must have left a fault in the reader, since the
    // text returned here is taken from it.
    TextReader r(text);
    if (read(r) && r.finish()) return "ok";
    return r.error().text();
}

struct Case {
    const char* text;
    const char* result;
};

TEST(JsonReader, UnsignedScalars) {
    // Where a wrong type is reported depends on the value. Scalars are consumed first, so `true`
    // gives column 4, while an array or object is refused before its bracket: `  [1]` gives column
    // 2, the two blanks. An integer that doesn't fit is an invalid value; a number with a fraction
    // or exponent is an invalid type even when it is whole, and is printed from its value, so
    // `1e2` appears as `100.0`.
    const Case cases[] = {
        {"42", "ok"},
        {" 4294967295 ", "ok"},
        {"4294967296", "invalid value: integer `4294967296`, expected u32 at line 1 column 10"},
        {"-1", "invalid value: integer `-1`, expected u32 at line 1 column 2"},
        {"2.0", "invalid type: floating point `2.0`, expected u32 at line 1 column 3"},
        {"1e2", "invalid type: floating point `100.0`, expected u32 at line 1 column 3"},
        {"-0", "invalid type: floating point `-0.0`, expected u32 at line 1 column 2"},
        {"\"5\"", "invalid type: string \"5\", expected u32 at line 1 column 3"},
        {"true", "invalid type: boolean `true`, expected u32 at line 1 column 4"},
        {"null", "invalid type: null, expected u32 at line 1 column 4"},
        {"  [1]", "invalid type: sequence, expected u32 at line 1 column 2"},
        {"\n{}", "invalid type: map, expected u32 at line 2 column 0"},
        {"nil", "expected ident at line 1 column 2"},
        {"x", "expected value at line 1 column 1"},
        {"", "EOF while parsing a value at line 1 column 0"},
        {"1 1", "trailing characters at line 1 column 3"},
        {"1e999", "number out of range at line 1 column 5"},
    };
    for (const Case& c : cases) {
        // This table compares outcomes only; stored integers are checked in the range test that
        // follows.
        std::uint32_t v = 0;
        EXPECT_EQ(run(c.text, [&](TextReader& r) { return r.read_u32(v); }), c.result) << c.text;
    }
}

TEST(JsonReader, IntegerRangesPerKind) {
    std::uint8_t u8 = 0;
    std::uint64_t u64 = 0;
    std::size_t us = 0;
    std::int64_t i64 = 0;
    EXPECT_EQ(run("255", [&](TextReader& r) { return r.read_u8(u8); }), "ok");
    EXPECT_EQ(u8, 255);
    EXPECT_EQ(run("256", [&](TextReader& r) { return r.read_u8(u8); }),
              "invalid value: integer `256`, expected u8 at line 1 column 3");
    EXPECT_EQ(run("18446744073709551615", [&](TextReader& r) { return r.read_u64(u64); }), "ok");
    EXPECT_EQ(u64, UINT64_MAX);
    // One past the unsigned 64-bit maximum is no longer held as an integer, so the fault changes
    // from invalid value to invalid type and shows the rounded floating point form.
    EXPECT_EQ(run("18446744073709551616", [&](TextReader& r) { return r.read_u64(u64); }),
              "invalid type: floating point `1.8446744073709552e+19`, expected u64 at line 1 column 20");
    EXPECT_EQ(run("-5", [&](TextReader& r) { return r.read_usize(us); }),
              "invalid value: integer `-5`, expected usize at line 1 column 2");
    EXPECT_EQ(run("-9223372036854775808", [&](TextReader& r) { return r.read_i64(i64); }), "ok");
    EXPECT_EQ(i64, INT64_MIN);
    EXPECT_EQ(run("9223372036854775807", [&](TextReader& r) { return r.read_i64(i64); }), "ok");
    EXPECT_EQ(i64, INT64_MAX);
    // This number still fits an unsigned 64-bit integer, so it is reported exactly, as an invalid
    // value rather than an invalid type.
    EXPECT_EQ(run("9223372036854775808", [&](TextReader& r) { return r.read_i64(i64); }),
              "invalid value: integer `9223372036854775808`, expected i64 at line 1 column 19");
    EXPECT_EQ(run("0.5", [&](TextReader& r) { return r.read_i64(i64); }),
              "invalid type: floating point `0.5`, expected i64 at line 1 column 3");
}

TEST(JsonReader, SinglePrecisionNumbers) {
    struct F {
        const char* text;
        float value;
    };
    // Integers are accepted as floats. A number beyond float range but within double range becomes
    // an infinity, and one too small becomes zero; neither is an error. 16777217 is 2^24 + 1,
    // halfway between two floats, and goes to the even one, 16777216.
    const F cases[] = {
        {"5", 5.0f},
        {"-3", -3.0f},
        {"0.1", 0.1f},
        {"1e39", std::numeric_limits<float>::infinity()},
        {"-1e39", -std::numeric_limits<float>::infinity()},
        {"1e-50", 0.0f},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1.4e-45", std::numeric_limits<float>::denorm_min()},
        {"16777217", 16777216.0f},
        {"18446744073709551616", 18446744073709551616.0f},
        // Just above the midpoint between 1 and the next float: the nearest
        // float is 1.0000001. Rounded to double first it lands exactly on
        // the midpoint and would then round to 1.0.
        {"1.00000005960464477539062500000000001", 1.00000011920928955078125f},
    };
    for (const F& c : cases) {
        // No row expects -99, so a read that reports success without storing anything is caught.
        float v = -99.0f;
        EXPECT_EQ(run(c.text, [&](TextReader& r) { return r.read_f32(v); }), "ok") << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    float v = 0;
    // Kept out of the table because its equality check can't tell -0.0 from 0.0.
    EXPECT_EQ(run("-1e-50", [&](TextReader& r) { return r.read_f32(v); }), "ok");
    EXPECT_TRUE(v == 0.0f && std::signbit(v));
    EXPECT_EQ(run("\"5\"", [&](TextReader& r) { return r.read_f32(v); }),
              "invalid type: string \"5\", expected f32 at line 1 column 3");
    EXPECT_EQ(run("null", [&](TextReader& r) { return r.read_f32(v); }),
              "invalid type: null, expected f32 at line 1 column 4");
    // Past double range the number is refused even for a float target, unlike 1e39 above, which
    // gives infinity.
    EXPECT_EQ(run("1e400", [&](TextReader& r) { return r.read_f32(v); }),
              "number out of range at line 1 column 5");
}


// Exponents with more digits than an int holds: a large one is out of range
// like 1e400, a large negative one is zero, whatever the digits before it.
TEST(JsonReader, ExponentsBeyondAnyNumber) {
    // One expected result serves both precisions, so a row must behave alike in each. The value
    // matters only for rows that expect "ok".
    struct E {
        const char* text;
        const char* result;  // for both double and single precision
        double value;        // when read
    };
    // Range faults are placed after the last digit, so the column equals the length of the text:
    // 12 for `1e7703866040`. With zero digits before the exponent the result is zero however large
    // the exponent is.
    const E cases[] = {
        {"1e7703866040", "number out of range at line 1 column 12", 0},
        {"-2.5E+99999999999999999999", "number out of range at line 1 column 26", 0},
        {"0.000001e2147483648", "number out of range at line 1 column 19", 0},
        {"1e-7703866040", "ok", 0.0},
        {"-1e-7703866040", "ok", -0.0},
        {"123.456e-99999999999", "ok", 0.0},
        {"0e7703866040", "ok", 0.0},
        {"1e999999999", "number out of range at line 1 column 11", 0},
        {"1e-999999999", "ok", 0.0},
    };
    for (const E& c : cases) {
        Number number;
        EXPECT_EQ(run(c.text, [&](TextReader& r) { return r.read_number(number); }), c.result) << c.text;
        float single = -99.0f;
        // Starts a new reader on the same text, because the one used for read_number has already
        // consumed it.
        EXPECT_EQ(run(c.text, [&](TextReader& r) { return r.read_f32(single); }), c.result) << c.text;
        // Well-formed all of them: only reading checks the range.
        TextReader skipper(c.text);
        EXPECT_TRUE(skipper.skip_value() && skipper.finish()) << c.text;
        // Refused rows stop here: the reads stored no result worth comparing.
        if (std::string_view(c.result) != "ok") continue;
        EXPECT_EQ(number.kind, Number::Kind::Float) << c.text;
        EXPECT_EQ(number.f, c.value) << c.text;
        // The `-1e-7703866040` row needs this, as -0.0 == 0.0 holds.
        EXPECT_EQ(std::signbit(number.f), std::signbit(c.value)) << c.text;
        EXPECT_EQ(single, 0.0f) << c.text;
        EXPECT_EQ(std::signbit(single), std::signbit(c.value)) << c.text;
    }
}
TEST(JsonReader, BoolStringAndNull) {
    bool b = false;
    std::string s;
    EXPECT_EQ(run("true", [&](TextReader& r) { return r.read_bool(b); }), "ok");
    EXPECT_TRUE(b);
    // There is no conversion from numbers: 1 is not taken for true.
    EXPECT_EQ(run("1", [&](TextReader& r) { return r.read_bool(b); }),
              "invalid type: integer `1`, expected a boolean at line 1 column 1");
    EXPECT_EQ(run(R"("a\"b\\c\td")", [&](TextReader& r) { return r.read_string(s); }), "ok");
    EXPECT_EQ(s, "a\"b\\c\td");
    EXPECT_EQ(run("null", [&](TextReader& r) { return r.read_string(s); }),
              "invalid type: null, expected a string at line 1 column 4");
    // The message prints the value in its own form, `2.5`, while column 5 still counts the text as
    // written, `2.5e0`.
    EXPECT_EQ(run("2.5e0", [&](TextReader& r) { return r.read_string(s); }),
              "invalid type: floating point `2.5`, expected a string at line 1 column 5");
    // The argument is the wording used after "expected" in a fault, as the next check shows; it
    // has no part in accepting null.
    EXPECT_EQ(run("null", [&](TextReader& r) { return r.read_null("unit"); }), "ok");
    EXPECT_EQ(run("1", [&](TextReader& r) { return r.read_null("unit"); }),
              "invalid type: integer `1`, expected unit at line 1 column 1");
    // The description escapes what would break the message's line.
    EXPECT_EQ(run(R"("a\"\n\u0001")", [&](TextReader& r) { return r.read_bool(b); }),
              "invalid type: string \"a\\\"\\n\\u{1}\", expected a boolean at line 1 column 13");
}

TEST(JsonReader, OptionalValues) {
    std::optional<std::string> out;
    auto read = [&](TextReader& r) {
        bool is_null = false;
        // On null this consumes it and sets the flag. Otherwise the value is left in place for
        // read_string, so the two calls must come in this order.
        if (!r.read_optional_null(is_null)) return false;
        if (is_null) {
            out.reset();
            return true;
        }
        std::string s;
        if (!r.read_string(s)) return false;
        // Assigned only after the read succeeded, so a failed one leaves the earlier value.
        out = s;
        return true;
    };
    EXPECT_EQ(run(" null", read), "ok");
    EXPECT_FALSE(out.has_value());
    EXPECT_EQ(run("\"x\"", read), "ok");
    EXPECT_EQ(out, "x");
    // A leading `n` commits the reader to null, so the fault is about the literal and not about a
    // missing string.
    EXPECT_EQ(run("nulL", read), "expected ident at line 1 column 4");
    EXPECT_EQ(run("", read), "EOF while parsing a value at line 1 column 0");
}

TEST(JsonReader, FixedArrays) {
    // Too few elements are reported at the closing bracket, with the count found. Too many are not
    // a length fault: after the fourth element only `]` may follow, so the `5` at column 14 counts
    // as trailing characters, and a comma followed by `]` as a trailing comma.
    const Case cases[] = {
        {"[1, 2.5, -3, 4e0]", "ok"},
        {"[1, 2, 3]", "invalid length 3, expected an array of length 4 at line 1 column 9"},
        {"[]", "invalid length 0, expected an array of length 4 at line 1 column 2"},
        {"[1, 2, 3, 4, 5]", "trailing characters at line 1 column 14"},
        {"[1, 2, 3, 4,]", "trailing comma at line 1 column 13"},
        {"[1, 2, 3, 4", "EOF while parsing a list at line 1 column 11"},
        {"[1, 2, \"3\", 4]", "invalid type: string \"3\", expected f32 at line 1 column 10"},
        {"null", "invalid type: null, expected an array of length 4 at line 1 column 4"},
        {"{\"a\": 1}", "invalid type: map, expected an array of length 4 at line 1 column 0"},
    };
    for (const Case& c : cases) {
        float v[4] = {};
        EXPECT_EQ(run(c.text, [&](TextReader& r) { return r.read_f32_array(v, 4); }), c.result) << c.text;
    }
    float v[4] = {};
    ASSERT_EQ(run("[1, 2.5, -3, 4e0]", [&](TextReader& r) { return r.read_f32_array(v, 4); }), "ok");
    EXPECT_EQ(v[1], 2.5f);
    EXPECT_EQ(v[2], -3.0f);
}

TEST(JsonReader, ListsAndMaps) {
    std::vector<bool> list;
    auto read_list = [&](TextReader& r) {
        list.clear();
        // read_array handles the brackets and commas and runs the callback once for each element.
        // The callback must consume exactly that element; returning false ends the list.
        return r.read_array("a sequence", [&] {
            // The local is needed because an element of std::vector<bool> is a proxy that can't
            // bind to a bool reference.
            bool b = false;
            if (!r.read_bool(b)) return false;
            list.push_back(b);
            return true;
        });
    };
    EXPECT_EQ(run("[true, false, true]", read_list), "ok");
    EXPECT_EQ(list, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(run("[]", read_list), "ok");
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(run("null", read_list), "invalid type: null, expected a sequence at line 1 column 4");
    EXPECT_EQ(run("[true false]", read_list), "expected `,` or `]` at line 1 column 7");

    std::map<std::string, float> map;
    auto read_map = [&](TextReader& r) {
        map.clear();
        return r.read_map("a map", [&](std::string_view key) {
            std::string k(key);
            // Indexing creates the entry before the number is read, and a repeated key finds the
            // same entry again, so the last value wins: `b` ends as 3. The colon has been consumed
            // by read_map before this runs.
            return r.read_f32(map[k]);
        });
    };
    EXPECT_EQ(run(R"({"b": 1, "a": 2, "b": 3})", read_map), "ok");
    EXPECT_EQ(map, (std::map<std::string, float>{{"a", 2.0f}, {"b", 3.0f}}));
    EXPECT_EQ(run("[1]", read_map), "invalid type: sequence, expected a map at line 1 column 0");
    EXPECT_EQ(run(R"({"a" 1})", read_map), "expected `:` at line 1 column 6");
}

TEST(JsonReader, SkipChecksWellFormedness) {
    // Skipping applies the same syntax rules as reading, down to escapes and control characters
    // inside strings, and reports the same messages and positions. What it leaves out is the range
    // of numbers.
    const Case cases[] = {
        {R"({"a": [1, {"b": null}, "x\u00e9", -2.5e3, true, false], "c": {}})", "ok"},
        {"1e400", "ok"},  // well-formed; its range only matters where it is read
        {R"([1, {"b": nul}])", "expected ident at line 1 column 14"},
        {R"({"a" 1})", "expected `:` at line 1 column 6"},
        {R"({"a": 1 "b": 2})", "expected `,` or `}` at line 1 column 9"},
        {"[1 2]", "expected `,` or `]` at line 1 column 4"},
        {"[1,]", "trailing comma at line 1 column 4"},
        {R"({"a": 1,})", "trailing comma at line 1 column 9"},
        {"{1: 2}", "key must be a string at line 1 column 2"},
        {"[1, 2", "EOF while parsing a list at line 1 column 5"},
        {R"({"a": 1)", "EOF while parsing an object at line 1 column 7"},
        {R"(["\uD800"])", "unexpected end of hex escape at line 1 column 9"},
        {"[\"a\tb\"]", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 4"},
        {"[01]", "invalid number at line 1 column 3"},
        {"", "EOF while parsing a value at line 1 column 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.text, [](TextReader& r) { return r.skip_value(); }), c.result) << c.text;
}

TEST(JsonReader, SkippedValuesAreNotCountedForNesting) {
    // Far beyond the 128 levels at which reading stops, yet accepted, because skipping doesn't
    // count levels.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    EXPECT_EQ(run(deep, [](TextReader& r) { return r.skip_value(); }), "ok");
    // Read levels are counted: 127 open, then the skipped value may nest on.
    std::string text;
    for (int i = 0; i < 127; ++i) text += '[';
    text += "[[[1]]]";
    for (int i = 0; i < 127; ++i) text += ']';
    auto read = [](TextReader& r) {
        // Each open array has a cursor of its own, since next_element uses it to follow the place
        // within that one list.
        std::vector<Cursor> cursors(127);
        for (int i = 0; i < 127; ++i) {
            bool more = false;
            // Entering only passes the bracket; next_element then has to step to the first element
            // before the next array can be entered.
            if (!r.enter_array() || !r.next_element(cursors[static_cast<std::size_t>(i)], more)) return false;
        }
        // The skipped `[[[1]]]` goes three levels deeper than the 127 already open, past the limit
        // that applies to entered arrays.
        if (!r.skip_value()) return false;
        for (int i = 0; i < 127; ++i)
            if (!r.leave_array()) return false;
        return true;
    };
    EXPECT_EQ(run(text, read), "ok");
    auto read_deeper = [](TextReader& r) {
        // The 128th enter_array fails at its bracket, column 128, so the loop doesn't run to its
        // end.
        for (int i = 0; i < 128; ++i) {
            Cursor cursor;
            bool more = false;
            if (!r.enter_array() || !r.next_element(cursor, more)) return false;
        }
        return true;
    };
    EXPECT_EQ(run(text, read_deeper), "recursion limit exceeded at line 1 column 128");
}

TEST(JsonReader, PeekNamesTheNextValue) {
    TextReader r(" [null, true, -1, \"s\", {}, x]");
    // Peeking passes the leading blank but leaves the bracket, so enter_array can still take it.
    EXPECT_EQ(r.peek(), Token::Array);
    ASSERT_TRUE(r.enter_array());
    Cursor c;
    const Token expected[] = {Token::Null, Token::Bool, Token::Number, Token::String, Token::Object, Token::Other};
    for (Token t : expected) {
        bool more = false;
        ASSERT_TRUE(r.next_element(c, more));
        ASSERT_TRUE(more);
        EXPECT_EQ(r.peek(), t);
        // The `x` starts no value, so skipping it would fail; it is left for the check after the
        // loop, which wants exactly that fault.
        if (t != Token::Other) {
            ASSERT_TRUE(r.skip_value());
        }
    }
    EXPECT_FALSE(r.skip_value());
    EXPECT_EQ(r.error().text(), "expected value at line 1 column 28");
    // Blank input peeks as End, distinct from Other, which stands for a byte that begins no value.
    TextReader empty("  ");
    EXPECT_EQ(empty.peek(), Token::End);
}

// ---------------------------------------------------------------------------
// A table-driven record reader built on the primitives, as the project's
// records use them: fields in declaration order, some required.
// ---------------------------------------------------------------------------

struct Rec {
    // The initial values are what an optional field keeps when the input leaves it out.
    std::uint64_t id = 0;
    std::string name;
    std::uint32_t ma = 30;
    float pos[2] = {0, 0};
    std::optional<std::string> note;
};

// The entries work as plain function pointers because the lambdas capture nothing; the record is
// passed in instead.
struct Field {
    const char* key;
    bool required;
    bool (*read)(TextReader&, Rec&);
};

// The order is part of the format: in the array form the first element goes to `id`, the second to
// `name`, and so on. Moving an entry changes which element it reads and which missing field is
// reported first.
const Field rec_fields[] = {
    {"id", true, [](TextReader& r, Rec& x) { return r.read_u64(x.id); }},
    {"name", true, [](TextReader& r, Rec& x) { return r.read_string(x.name); }},
    {"ma", false, [](TextReader& r, Rec& x) { return r.read_u32(x.ma); }},
    {"pos", false, [](TextReader& r, Rec& x) { return r.read_f32_array(x.pos, 2); }},
    {"note", false,
     [](TextReader& r, Rec& x) {
         bool is_null = false;
         if (!r.read_optional_null(is_null)) return false;
         // Null leaves the note as it was, which is empty for a fresh record, so null and an
         // absent field give the same result.
         if (is_null) return true;
         std::string s;
         if (!r.read_string(s)) return false;
         x.note = s;
         return true;
     }},
};
// Sizes the seen flags and also appears in the message "struct Rec with 5 elements", so a new
// entry changes the expected texts below.
constexpr std::size_t rec_count = std::size(rec_fields);

bool read_rec(TextReader& r, Rec& out) {
    const Token t = r.peek();
    if (t == Token::Array) {
        if (!r.enter_array()) return false;
        Cursor c;
        // The array form has no keys, so duplicates and unknown fields can't arise; elements are
        // matched to the table by position alone.
        for (std::size_t i = 0; i < rec_count; ++i) {
            bool more = false;
            if (!r.next_element(c, more)) return false;
            if (!more) {
                // The array ended early, which is fine if the fields left are all optional. `[1]`
                // stops at i = 1, where `name` is required, and fails with length 1; `[1, "a", 5]`
                // stops at 3 and finds only `pos` and `note`, so it is accepted.
                for (std::size_t j = i; j < rec_count; ++j)
                    if (rec_fields[j].required) return r.fail_short_array(j, struct_with_elements("Rec", rec_count));
                return r.leave_array();
            }
            if (!rec_fields[i].read(r, out)) return false;
        }
        // After five elements only the closing bracket may follow, so a sixth is reported as
        // trailing characters.
        return r.leave_array();
    }
    if (t != Token::Object) return r.fail_invalid_type("struct Rec");
    if (!r.enter_object()) return false;
    // One flag for each table entry, used during the loop to catch repeats and after it to find
    // required fields that didn't appear.
    bool seen[rec_count] = {};
    Cursor c;
    for (;;) {
        std::string_view key;
        bool more = false;
        if (!r.next_key(c, key, more)) return false;
        if (!more) break;
        std::size_t f = 0;
        while (f < rec_count && key != rec_fields[f].key) ++f;
        // Unknown keys are tolerated, but their values still have to be well formed: `"x": [1,]`
        // fails on its trailing comma. Matching is exact, so `NAME` counts as unknown.
        if (f == rec_count) {
            if (!r.colon() || !r.skip_value()) return false;
            continue;
        }
        if (seen[f]) return r.fail_duplicate_field(key);
        seen[f] = true;
        if (!r.colon() || !rec_fields[f].read(r, out)) return false;
    }
    // The brace is consumed before the search for missing fields, so that fault is placed at the
    // end of the object: column 13 for `{"name": "a"}`.
    if (!r.leave_object()) return false;
    // Goes in table order and stops at the first gap, so an object lacking both required fields
    // names `id`.
    for (std::size_t f = 0; f < rec_count; ++f)
        if (rec_fields[f].required && !seen[f]) return r.fail_missing_field(rec_fields[f].key);
    return true;
}

TEST(JsonReader, RecordFaultsAndPositions) {
    const Case cases[] = {
        {R"({"name": "a", "id": 1})", "ok"},
        {R"({"id": 1, "name": "a", "NAME": 5, "x": {"deep": [1, {"z": null}]}})", "ok"},
        {"{\"id\": 1,\n \"ma\": 5\n}", "missing field `name` at line 3 column 1"},
        {R"({"name": "a"})", "missing field `id` at line 1 column 13"},
        {R"({"id": 1, "id"  : 2, "name": "a"})", "duplicate field `id` at line 1 column 16"},
        {R"({"id": 1, "i\u0064": 2})", "duplicate field `id` at line 1 column 19"},
        {R"({"id": 1, "name": "a", "ma": 2.5})", "invalid type: floating point `2.5`, expected u32 at line 1 column 32"},
        {R"({"id": 1, "name": "a", "pos": [1]})", "invalid length 1, expected an array of length 2 at line 1 column 33"},
        {R"({"id": 1, "name": "a", "pos": {}})", "invalid type: map, expected an array of length 2 at line 1 column 30"},
        {R"({"id": 1, "name": null})", "invalid type: null, expected a string at line 1 column 22"},
        {R"({"id": 1, "name": "a", "note": null})", "ok"},
        {R"({"id": 1, "name": "a", "x": [1,]})", "trailing comma at line 1 column 32"},
        {R"([1, "a", 5])", "ok"},
        {R"([1, "a", 5, [1, 2], "n"])", "ok"},
        {R"([1])", "invalid length 1, expected struct Rec with 5 elements at line 1 column 3"},
        {R"([])", "invalid length 0, expected struct Rec with 5 elements at line 1 column 2"},
        {R"([1, "a", 5, [1, 2], "n", 6])", "trailing characters at line 1 column 26"},
        {R"("rec")", "invalid type: string \"rec\", expected struct Rec at line 1 column 5"},
        {R"(7)", "invalid type: integer `7`, expected struct Rec at line 1 column 1"},
        {R"({"id": 1, "name": "a"} x)", "trailing characters at line 1 column 24"},
    };
    for (const Case& c : cases) {
        // A fresh record per row keeps fields set by one text from showing up in the next.
        Rec rec;
        EXPECT_EQ(run(c.text, [&](TextReader& r) { return read_rec(r, rec); }), c.result) << c.text;
    }
    Rec rec;
    // The table compares only outcomes, so this reads the array form again to show that each
    // element reached its own field.
    ASSERT_EQ(run(R"([1, "a", 5, [1, 2], "n"])", [&](TextReader& r) { return read_rec(r, rec); }), "ok");
    EXPECT_EQ(rec.ma, 5u);
    EXPECT_EQ(rec.pos[1], 2.0f);
    EXPECT_EQ(rec.note, "n");
}

TEST(JsonReader, FaultsAreSticky) {
    TextReader r("[x, 1]");
    ASSERT_TRUE(r.enter_array());
    std::uint32_t v = 0;
    EXPECT_FALSE(r.read_u32(v));
    // Kept as a copy, so a later call that changed the reader's error would show up in the
    // comparison.
    const Error first = r.error();
    // After the first fault further calls fail without replacing it. Callers can therefore return
    // false through several levels, as read_rec does, and still report where the trouble began.
    EXPECT_FALSE(r.skip_value());
    EXPECT_FALSE(r.finish());
    EXPECT_EQ(r.error().message, first.message);
    EXPECT_EQ(r.error().column, first.column);
}

}  // namespace
}  // namespace vd::json
