// The writer: pretty layout and compact form, string escapes, key order of
// maps, and byte-identical rewriting of parsed documents.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "json/value.h"
#include "json/writer.h"

namespace vd::json {
namespace {

// The example object: next_id 7, checks_done (true, false), an empty risks
// list and an empty prices map.
void write_example(Writer& w) {
    // Inside an object a key call comes before the call for its value, and each begin has its
    // matching end. The writer places the commas, line breaks and indentation itself, so this one
    // sequence serves both layouts.
    w.begin_object();
    w.key("next_id");
    w.unsigned_integer(7);
    w.key("checks_done");
    w.begin_array();
    w.boolean(true);
    w.boolean(false);
    w.end_array();
    w.key("risks");
    w.begin_array();
    w.end_array();
    w.key("prices");
    w.begin_object();
    w.end_object();
    w.end_object();
}

// Empty lists and maps stay on one line as [] and {}, and no line break follows the last brace.
TEST(JsonWriter, PrettyLayout) {
    std::string out;
    Writer w(out);
    write_example(w);
    EXPECT_EQ(out,
              "{\n"
              "  \"next_id\": 7,\n"
              "  \"checks_done\": [\n"
              "    true,\n"
              "    false\n"
              "  ],\n"
              "  \"risks\": [],\n"
              "  \"prices\": {}\n"
              "}");
}

TEST(JsonWriter, CompactForm) {
    std::string out;
    // The same calls as in the pretty test; the layout given to the constructor is the sole
    // difference.
    Writer w(out, Writer::Layout::Compact);
    write_example(w);
    EXPECT_EQ(out, R"({"next_id":7,"checks_done":[true,false],"risks":[],"prices":{}})");
}

TEST(JsonWriter, AppendsAtAGivenDepth) {
    // A value written as a member of an enclosing object at depth 1.
    std::string out = "{\n  \"plan\": ";
    // The writer appends to the text already in out. Depth 1 indents the members by four spaces
    // and the closing brace by two, but the opening brace gets no indentation because it follows
    // the key on the same line.
    Writer w(out, Writer::Layout::Pretty, 1);
    w.begin_object();
    w.key("floors");
    w.begin_array();
    w.begin_array();
    w.f32(1.5f);
    w.null();
    w.end_array();
    w.end_array();
    // This closes the object this writer opened. The outer brace came from the caller's text and
    // is still open in the expected result.
    w.end_object();
    EXPECT_EQ(out,
              "{\n  \"plan\": {\n"
              "    \"floors\": [\n"
              "      [\n"
              "        1.5,\n"
              "        null\n"
              "      ]\n"
              "    ]\n"
              "  }");
}

TEST(JsonWriter, Scalars) {
    std::string out;
    Writer w(out, Writer::Layout::Compact);
    w.begin_array();
    // The integer limits need separate signed and unsigned calls, as no single 64-bit type holds
    // both. A float with a whole value keeps its ".0" so that it reads back as floating point, and
    // NaN and infinity become null because JSON has no number for them.
    w.unsigned_integer(std::numeric_limits<std::uint64_t>::max());
    w.integer(std::numeric_limits<std::int64_t>::min());
    w.integer(0);
    w.f32(5.0f);
    w.f32(std::numeric_limits<float>::quiet_NaN());
    w.f64(0.1);
    w.f64(-std::numeric_limits<double>::infinity());
    w.string("");
    w.end_array();
    EXPECT_EQ(out, R"([18446744073709551615,-9223372036854775808,0,5.0,null,0.1,null,""])");
}

TEST(JsonWriter, StringEscapes) {
    struct Case {
        std::string text;
        const char* written;
    };
    const Case cases[] = {
        {"tab\there", R"("tab\there")"},
        {"a\nb\"c\xC3\xA9/d", "\"a\\nb\\\"c\xC3\xA9/d\""},
        {"back\\slash", R"("back\\slash")"},
        {"\b\f\r", R"("\b\f\r")"},
        {std::string("\x00\x01\x1f\x7f", 4), "\"\\u0000\\u0001\\u001f\x7f\""},
        {"\xE2\x82\xAC \xF0\x9F\x98\x80", "\"\xE2\x82\xAC \xF0\x9F\x98\x80\""},
    };
    for (const Case& c : cases) {
        std::string out;
        append_json_string(out, c.text);
        EXPECT_EQ(out, c.written);
        // And it reads back as the same text.
        Value v;
        Error e;
        ASSERT_TRUE(parse(out, v, e)) << e.text();
        EXPECT_EQ(v.s, c.text);
    }
}

TEST(JsonWriter, MapsInByteOrderOfTheirKeys) {
    // std::map orders std::string keys byte by byte (char_traits compares
    // as unsigned bytes): upper case before lower case, a prefix first,
    // non-ASCII last.
    const std::map<std::string, float> prices = {
        {"kabel", 1.0f}, {"Kabel", 2.0f}, {"kabel 3G2.5", 3.0f}, {"\xC3\xA9tiquette", 4.0f}, {"automaat", 5.0f}};
    std::string out;
    Writer w(out, Writer::Layout::Compact);
    w.begin_object();
    for (const auto& [k, v] : prices) {
        w.key(k);
        w.f32(v);
    }
    w.end_object();
    // By first byte: K is 0x4B, a is 0x61, k is 0x6B and the accented e starts with 0xC3. The
    // writer emits keys in the order it is given them; the sorting comes from the map.
    EXPECT_EQ(out, "{\"Kabel\":2.0,\"automaat\":5.0,\"kabel\":1.0,\"kabel 3G2.5\":3.0,\"\xC3\xA9tiquette\":4.0}");
}

TEST(JsonWriter, RewritingAParsedDocumentIsByteIdentical) {
    const std::string pretty =
        "{\n"
        "  \"info\": {\n"
        "    \"name\": \"Jan \\\"de\\\" Smet\\n\\u0001\",\n"
        "    \"build_year\": 1987,\n"
        "    \"notes\": []\n"
        "  },\n"
        "  \"delta\": -42,\n"
        "  \"big\": 18446744073709551615,\n"
        "  \"ratio\": 0.699999988079071,\n"
        "  \"tiny\": 9.999999974752427e-7,\n"
        "  \"zero\": -0.0,\n"
        "  \"ok\": [\n"
        "    true,\n"
        "    null,\n"
        "    {}\n"
        "  ]\n"
        "}";
    Value v;
    Error e;
    ASSERT_TRUE(parse(pretty, v, e)) << e.text();
    EXPECT_EQ(pretty_text(v), pretty);
    const std::string compact = compact_text(v);
    EXPECT_EQ(compact,
              "{\"info\":{\"name\":\"Jan \\\"de\\\" Smet\\n\\u0001\",\"build_year\":1987,\"notes\":[]},"
              "\"delta\":-42,\"big\":18446744073709551615,\"ratio\":0.699999988079071,"
              "\"tiny\":9.999999974752427e-7,\"zero\":-0.0,\"ok\":[true,null,{}]}");
    // Going through the compact form and back to pretty shows that the layout carries no
    // information: values, number kinds and key order all survive without the whitespace.
    Value again;
    ASSERT_TRUE(parse(compact, again, e)) << e.text();
    EXPECT_EQ(pretty_text(again), pretty);
}

}  // namespace
}  // namespace vd::json
