// Templates: parsing, placeholder lists, filling by name, and the two
// translating fillers over small tables.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "lang/templates.h"
#include "lang_test_support.h"

namespace vd {
namespace {

using Views = std::vector<std::string_view>;

TEST(ParseTemplate, Segments) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> segments;
    };
    const Case cases[] = {
        {"", {{"", ""}}},
        {"plain", {{"plain", ""}}},
        {"{n} van {m}", {{"", "{n}"}, {" van ", "{m}"}, {"", ""}}},
        {"a {{naam}} b", {{"a {naam} b", ""}}},
        {"a}b", {{"a}b", ""}}},
        {"a}}b", {{"a}b", ""}}},
        {"x {}", {{"x ", "{}"}, {"", ""}}},
        {"{a{b}c", {{"", "{a{b}"}, {"c", ""}}},
        {"open {naam", {{"open ", "{naam"}, {"", ""}}},
        {"end {", {{"end ", "{"}, {"", ""}}},
        {"{{{x}", {{"{", "{x}"}, {"", ""}}},
        {"{ spaced }", {{"", "{ spaced }"}, {"", ""}}},
    };
    for (const Case& c : cases) {
        const auto segs = parse_template(c.text);
        ASSERT_EQ(segs.size(), c.segments.size()) << c.text;
        for (std::size_t i = 0; i < segs.size(); ++i) {
            EXPECT_EQ(segs[i].literal, c.segments[i].first) << c.text << " segment " << i;
            EXPECT_EQ(segs[i].token, c.segments[i].second) << c.text << " segment " << i;
        }
        EXPECT_EQ(count_placeholders(c.text), segs.size() - 1) << c.text;
    }
}

TEST(TemplatePlaceholders, SortedWithRepeats) {
    EXPECT_EQ(template_placeholders("{n} {m} {n} {{x}} {}"),
              (std::vector<std::string>{"{m}", "{n}", "{n}", "{}"}));
    EXPECT_TRUE(template_placeholders("geen waarden}").empty());
}

TEST(FillTemplate, MatchesByName) {
    struct Case {
        const char* dutch;
        Views values;
        const char* translated;
        std::optional<std::string> result;
    };
    const Case cases[] = {
        // The translation names m before n: the values follow the names.
        {"{n} van {m}", {"3", "5"}, "{m} sur {n}", "5 sur 3"},
        {"{n} van {m}", {"3", "5"}, "{n} de {m}", "3 de 5"},
        // One placeholder twice where Dutch has it once: no.
        {"{n} kringen", {"3"}, "{n} circuits ({n})", std::nullopt},
        // A Dutch placeholder left out: every value must be used.
        {"{n} van {m}", {"3", "5"}, "{n} circuits", std::nullopt},
        // Repeated placeholders take their values in order.
        {"{}, {}", {"a", "b"}, "{} et {}", "a et b"},
        // Wrong number of values.
        {"{n}", {"1", "2"}, "{n}", std::nullopt},
        {"{n}", {}, "{n}", std::nullopt},
        // Escapes and lone braces are literal and take no value.
        {"{{n}} a}b {n}", {"7"}, "{{n}} {n} c}d", "{n} 7 c}d"},
        // A template ending in "{" has the placeholder "{".
        {"prijs {", {"9"}, "prix {", "prix 9"},
        {"geen", {}, "aucun", "aucun"},
        {"geen", {}, "aucun {x}", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fill_template(c.dutch, c.values, c.translated), c.result)
            << c.dutch << " / " << c.translated;
    }
}

TEST(FillInOrder, FillsOrLeavesUnchanged) {
    const Views two = {"A", "B"};
    EXPECT_EQ(fill_in_order("{x} en {y}", two), "A en B");
    EXPECT_EQ(fill_in_order("{x} {{y}}", Views{"A"}), "A {y}");
    EXPECT_EQ(fill_in_order("{x}", two), "{x}");
}

class TrArgsTest : public ::testing::Test {
protected:
    LanguageTable dutch = test::make_table("nl", {
        {"kringen.van", "{n} van {m}"},
        {"kringen.vast", "Vaste tekst"},
        {"kringen.een", "Waarde {w}"},
        {"kringen.geen_frans", "Alleen {x}"},
    });
    LanguageTable french = test::make_table("fr", {
        {"kringen.van", "{m} sur {n}"},
        {"kringen.vast", "Texte fixe"},
        {"kringen.een", "Valeur {w} ({w})"},
    });
};

TEST_F(TrArgsTest, TranslatesAndFills) {
    EXPECT_EQ(tr_args_in(dutch, &french, "kringen.van", "3\x1f" "5"), "5 sur 3");
    EXPECT_EQ(tr_args_in(dutch, nullptr, "kringen.van", "3\x1f" "5"), "3 van 5");
}

TEST_F(TrArgsTest, KeyWithoutPlaceholdersIgnoresTheValues) {
    EXPECT_EQ(tr_args_in(dutch, &french, "kringen.vast", "x\x1fy"), "Texte fixe");
}

TEST_F(TrArgsTest, MismatchFallsBackToDutchAndIsLoggedOnce) {
    const std::string line = "taal fr: sleutel kringen.een: waarden niet over te zetten; "
                             "Nederlandse tekst getoond";
    const std::size_t before = test::log_count(line);  // 0 unless an earlier test of this run logged it
    // The same text drawn frame after frame.
    for (int frame = 0; frame < 100; ++frame) EXPECT_EQ(tr_args_in(dutch, &french, "kringen.een", "7"), "Waarde 7");
    EXPECT_EQ(test::log_count(line), std::max<std::size_t>(before, 1));
}

TEST_F(TrArgsTest, WrongNumberOfValuesShowsTheBareDutchTemplate) {
    EXPECT_EQ(tr_args_in(dutch, nullptr, "kringen.van", "3"), "{n} van {m}");
    EXPECT_EQ(tr_args_in(dutch, nullptr, "kringen.van", "3\x1f" "5\x1f"), "{n} van {m}");
    // An empty joined text is one empty value.
    EXPECT_EQ(tr_args_in(dutch, nullptr, "kringen.een", ""), "Waarde ");
}

TEST_F(TrArgsTest, MissingTranslationIsReported) {
    const std::string line =
        "taal fr: sleutel kringen.geen_frans ontbreekt; de Nederlandse tekst wordt getoond";
    EXPECT_EQ(tr_args_in(dutch, &french, "kringen.geen_frans", "x"), "Alleen x");
    EXPECT_EQ(test::log_count(line), 1u);
}

TEST_F(TrArgsTest, KeyThatNoTableHasIsTheKey) {
    EXPECT_EQ(tr_args_in(dutch, &french, "kringen.onbekend", "a\x1f" "b"), "kringen.onbekend");
    EXPECT_EQ(tr_args_in(dutch, nullptr, "kringen.onbekend", ""), "kringen.onbekend");
}

TEST(TrNumbered, ReplacesEveryOccurrenceInTurn) {
    const LanguageTable dutch = test::make_table("nl", {
        {"arei.drie", "{0}, {1} en {0}"},
        {"arei.keten", "{0} dan {1}"},
        {"arei.zonder", "geen waarden {0} {2}"},
        {"arei.vorm", "{{0}} {00} {01} {1 } {0"},
    });
    const LanguageTable french = test::make_table("fr", {{"arei.drie", "{1} puis {0}"}});
    const std::array<std::string_view, 2> seven_x = {"7", "x"};
    EXPECT_EQ(tr_numbered_in(dutch, nullptr, "arei.drie", seven_x), "7, x en 7");
    EXPECT_EQ(tr_numbered_in(dutch, &french, "arei.drie", seven_x), "x puis 7");
    // Values are inserted as they are: a name that looks like a placeholder
    // is not filled in again.
    const std::array<std::string_view, 2> lookalike = {"Bord {1}", "y"};
    EXPECT_EQ(tr_numbered_in(dutch, nullptr, "arei.keten", lookalike), "Bord {1} dan y");
    // Placeholders without values stay, values without placeholders go.
    EXPECT_EQ(tr_numbered_in(dutch, nullptr, "arei.zonder", seven_x), "geen waarden 7 {2}");
    // Only "{i}" in plain decimal is a placeholder.
    EXPECT_EQ(tr_numbered_in(dutch, nullptr, "arei.vorm", seven_x), "{7} {00} {01} {1 } {0");
    // Not in the built-in table: the key itself; no current table consulted.
    EXPECT_EQ(tr_numbered_in(dutch, &french, "arei.weg", seven_x), "arei.weg");
}

TEST(TrNumbered, ValuesTurnIntoText) {
    const std::string_view key = "arei.bestaat_niet_{0}_{1}_{2}";
    EXPECT_EQ(tr_numbered(key, 16, 2.5f, "tekst"), "arei.bestaat_niet_16_2,5_tekst");
    EXPECT_EQ(tr_numbered(key, -3, std::string("a"), std::string_view("b")),
              "arei.bestaat_niet_-3_a_b");
}

}  // namespace
}  // namespace vd
