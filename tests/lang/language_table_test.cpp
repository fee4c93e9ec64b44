// Reading a language table from JSON text.
#include <gtest/gtest.h>

#include "lang/language_table.h"

namespace vd {
namespace {

std::string text_of(const LanguageTable& table, std::string_view key) {
    const std::string* text = table_lookup(table, key);
    return text != nullptr ? *text : "<geen>";
}

TEST(ParseLanguageTable, ReadsTextsAndName) {
    LanguageTable table;
    std::string error;
    ASSERT_TRUE(parse_language_table(
        "de", " {\"taal.naam\": \"Deutsch\", \"panels.a\": \"\\u00e9\\n\\\"x\\\"\"}\r\n", table, error))
        << error;
    EXPECT_EQ(table.code, "de");
    EXPECT_EQ(table.name, "Deutsch");
    EXPECT_EQ(text_of(table, "panels.a"), "\xc3\xa9\n\"x\"");
    // The name stays an entry of the table.
    EXPECT_NE(table_lookup(table, "taal.naam"), nullptr);
    EXPECT_EQ(table_lookup(table, "Panels.a"), nullptr);  // case matters
}

TEST(ParseLanguageTable, EmptyObjectIsNamedByItsCode) {
    LanguageTable table;
    std::string error;
    ASSERT_TRUE(parse_language_table("xx", "{}", table, error));
    EXPECT_TRUE(table.entries.empty());
    EXPECT_EQ(table.name, "xx");
    EXPECT_EQ(table_lookup(table, "panels.a"), nullptr);
}

TEST(ParseLanguageTable, LaterValueOfARepeatedKeyCounts) {
    LanguageTable table;
    std::string error;
    ASSERT_TRUE(parse_language_table("xx", R"({"a.b": "een", "a.b": "twee"})", table, error));
    EXPECT_EQ(text_of(table, "a.b"), "twee");
    EXPECT_EQ(table.entries.size(), 1u);
}

TEST(ParseLanguageTable, Errors) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        // The first member that is no text fails the table, whatever follows.
        {R"({"a.x": "tekst", "a.getal": 5, "a.y": "tekst", "a.z": true})", "a.getal: geen tekst"},
        {R"({"a.lijst": ["x"]})", "a.lijst: geen tekst"},
        {R"({"a.null": null})", "a.null: geen tekst"},
        // In the order of the text: a later text for the same key does not
        // make a number good, and a key met again later is not first.
        {R"({"k": 1, "k": "Zoom"})", "k: geen tekst"},
        {R"({"a.x": "x", "a.y": 1, "a.x": 2})", "a.y: geen tekst"},
        // A syntax error anywhere wins over a member that is no text.
        {R"({"a.getal": 5, "a.y": })", "expected value at line 1 column 23"},
        {"{} {}", "trailing characters at line 1 column 4"},
        {"", "EOF while parsing a value at line 1 column 0"},
        {"   ", "EOF while parsing a value at line 1 column 3"},
        {"\xef\xbb\xbf{}", "expected value at line 1 column 1"},
        {"[\"a\"]", "invalid type: sequence, expected a map at line 1 column 0"},
        {"\"tekst\"", "invalid type: string \"tekst\", expected a map at line 1 column 7"},
        {"{\"a.b\": \"x\"", "EOF while parsing an object at line 1 column 11"},
        {"{\n  \"a.b\": \"x\",\n}", "trailing comma at line 3 column 1"},
    };
    for (const Case& c : cases) {
        LanguageTable table;
        std::string error;
        EXPECT_FALSE(parse_language_table("xx", c.text, table, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_TRUE(table.entries.empty()) << c.text;
    }
}

}  // namespace
}  // namespace vd
