// Text search: normalisation, the length rule of the match, synonym groups.
#include "zoek/zoek.h"

#include <gtest/gtest.h>

#include <unicode/uchar.h>

#include <string>
#include <vector>

namespace vd {
namespace {

struct NormalizeCase {
    std::string in;
    std::string out;
};

TEST(SearchNormalize, FoldsCaseAccentsAndSeparators) {
    const NormalizeCase cases[] = {
        {"Éclairage-Secours (SPOT)", "eclairage secours spot"},
        {"l\u2019\u0153il", "l oeil"},
        {"L\u2019\u0152IL", "l oeil"},  // upper-case OE ligature folds as well
        {"  --Stopcontact..met//randaarde__ ", "stopcontact met randaarde"},
        {"a\t\n\v\f\rb", "a b"},
        {"o'neill,x", "o neill x"},
        {"", ""},
        {" -_./(),' ", ""},
        {"ÀÁÂÃÄÅ àáâãäå", "aaaaaa aaaaaa"},
        {"Æ æ Ç ç", "ae ae c c"},
        {"ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ ÿ Ÿ", "eeee iiii n ooooo uuuu y y"},
        {"Straße Øre", "straße øre"},        // other letters stay
        {"ý ā", "ý ā"},                      // not in the folding table
        {"16A 2,5mm²", "16a 2 5mm²"},        // digits and other signs stay
        {"a\u00A0b\u2003c\u3000d\u2028e\u0085f", "a b c d e f"},  // Unicode white space
        {"ΟΔΟΣ σ", "οδοσ σ"},                // per character: no final-sigma form
        {"İ", "i\u0307"},                    // full mapping: one becomes two
        {"a\u201Cb\u2018c", "a\u201Cb\u2018c"},  // other quotation marks stay
        {"😀 Lamp", "😀 lamp"},
    };
    for (const NormalizeCase& c : cases) EXPECT_EQ(search_normalize(c.in), c.out) << c.in;
}

TEST(SearchNormalize, InvalidUtf8BecomesReplacementCharacters) {
    const NormalizeCase cases[] = {
        {"A\xff" "B", "a\uFFFDb"},
        {"\xc3", "\uFFFD"},                  // cut-off sequence
        {"\xc0\xaf", "\uFFFD\uFFFD"},        // overlong "/"
        {"\xed\xa0\x80x", "\uFFFD\uFFFD\uFFFDx"},  // surrogate
        {"\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xc3\xa9\xc3", "e\uFFFD"},
    };
    for (const NormalizeCase& c : cases) EXPECT_EQ(search_normalize(c.in), c.out);
}

// The ASCII table must agree with the rule for every other character: lower
// case, the listed separators and Unicode white space to spaces.
TEST(SearchNormalize, AsciiAgreesWithUnicodeWhiteSpace) {
    const std::string separators = " '(),-./_";
    for (int c = 1; c < 128; ++c) {
        const std::string in = std::string("x") + static_cast<char>(c) + "y";
        const bool space = separators.find(static_cast<char>(c)) != std::string::npos ||
                           u_isUWhiteSpace(c);
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c);
        const std::string expected = space ? "x y" : std::string("x") + lower + "y";
        EXPECT_EQ(search_normalize(in), expected) << "byte " << c;
        // The same character inside a non-ASCII text takes the other path.
        EXPECT_EQ(search_normalize(in + "é"), expected + "e") << "byte " << c;
    }
}

TEST(SearchNormalize, IsIdempotent) {
    for (const char* s : {"Éclairage-Secours (SPOT)", "l’œil", "İstanbul", "ΟΔΟΣ"}) {
        const std::string once = search_normalize(s);
        EXPECT_EQ(search_normalize(once), once) << s;
    }
}

struct MatchCase {
    const char* text;
    const char* query;
    bool hit;
};

TEST(SearchMatches, LengthRule) {
    const MatchCase cases[] = {
        {"kabel", "bel", false},              // short: only at a word start
        {"kabel", "abel", false},
        {"deur bel", "bel", true},
        {"bel", "bel", true},
        {"voedingskabels", "kabels", true},   // long: anywhere
        {"voedingskabels", "kabel", true},    // 5 characters: anywhere
        {"kabel kabelgoot", "abel", false},   // every occurrence tried, none at a start
        {"xbel bel", "bel", true},            // a later occurrence at a word start
        {"anything", "", true},
        {"", "", true},
        {"", "a", false},
        {"xéé", "éé", false},                 // 2 characters, though 4 bytes
        {"xéééé", "éééé", false},             // 4 characters, though 8 bytes
        {"xééééé", "ééééé", true},            // 5 characters
        {"prise de courant", "de c", true},
        {"prise de courant", "e de", false},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(search_matches(c.text, c.query), c.hit) << c.text << " / " << c.query;
    }
}

TEST(SynonymGroups, SizesAndWordsAreNormalised) {
    const std::size_t sizes[26] = {14, 24, 18, 8, 5, 9, 5, 5, 5, 4, 4, 4, 5,
                                   7,  6,  2,  8, 7, 4, 7, 7, 4, 4, 6, 4, 4};
    for (std::size_t g = 0; g < SynonymGroups.size(); ++g) {
        EXPECT_EQ(SynonymGroups[g].size(), sizes[g]) << "group " << g + 1;
        for (std::string_view w : SynonymGroups[g]) {
            EXPECT_EQ(search_normalize(w), w) << "group " << g + 1;
        }
    }
    EXPECT_EQ(SynonymGroups[0].front(), "contactdoos");
    EXPECT_EQ(SynonymGroups[25].back(), "boite");
}

TEST(BuildSearchQuery, WidensToGroups) {
    // "frigo" equals a word of the fridge group.
    SearchQuery q = build_search_query("Frigo");
    EXPECT_EQ(q.text, "frigo");
    EXPECT_EQ(q.synonyms, (std::vector<std::string>{"koelkast", "frigo", "ijskast", "refrigerateur"}));

    // A prefix of 3 or more characters hits.
    q = build_search_query("stopc");
    ASSERT_FALSE(q.synonyms.empty());
    EXPECT_EQ(q.synonyms.front(), "contactdoos");
    EXPECT_EQ(q.synonyms.size(), 14u);

    // A word of 4 or more characters that starts the query hits.
    q = build_search_query("lampen kelder");
    ASSERT_EQ(q.synonyms.size(), 24u);
    EXPECT_EQ(q.synonyms.front(), "lichtpunt");

    // A word of 3 characters does not widen by starting the query.
    EXPECT_TRUE(build_search_query("kwhmeter").synonyms.empty());

    // Several groups in table order, repeats kept: "eclairage de secours"
    // starts with "eclairage" (lights) and equals a word of the emergency group.
    q = build_search_query("Éclairage de secours");
    ASSERT_EQ(q.synonyms.size(), 24u + 5u);
    EXPECT_EQ(q.synonyms[0], "lichtpunt");
    EXPECT_EQ(q.synonyms[24], "noodverlichting");
}

TEST(BuildSearchQuery, ShortQueriesWidenOnlyOnEqualWords) {
    // "pr" starts "priz" and "prise", but 2 characters is too short for a prefix.
    EXPECT_TRUE(build_search_query("pr").synonyms.empty());
    EXPECT_TRUE(build_search_query("l").synonyms.empty());
    // No word of the table has 1 or 2 characters; 3 characters widen by prefix.
    EXPECT_EQ(build_search_query("pri").synonyms.size(), 14u);
    // Non-ASCII characters count once each: "éc" has 2 characters.
    EXPECT_TRUE(build_search_query("éc").synonyms.empty());
    EXPECT_EQ(build_search_query("écl").synonyms.size(), 24u + 5u);
}

TEST(BuildSearchQuery, SeparatorsOnlyGiveAnEmptyQuery) {
    const SearchQuery q = build_search_query(" - / ( ) _ ");
    EXPECT_TRUE(q.text.empty());
    EXPECT_TRUE(q.synonyms.empty());
    EXPECT_TRUE(search_query_matches(q, "Stopcontact"));
    EXPECT_TRUE(search_query_matches(q, ""));
}

TEST(SearchQueryMatches, TextOrSynonym) {
    const MatchCase cases[] = {
        {"Kabel", "bel", false},
        {"Deurbel", "bel", true},            // through the group that holds "bel"
        {"Kabel", "abel", false},
        {"Voedingskabels", "kabels", true},
        {"Koelkast", "frigo", true},
        {"Koelkast", "FRIGO", true},
        {"Prise de courant", "stopcontact", true},
        {"Lichtpunt", "Éclairage", true},
        {"Noodverlichting", "secours", true},
        {"Stopcontact", "lamp", false},
        {"Wasmachine", "lave-linge", true},  // separators in the query fold too
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(search_query_matches(build_search_query(c.query), c.text), c.hit)
            << c.text << " / " << c.query;
    }
}

}  // namespace
}  // namespace vd
