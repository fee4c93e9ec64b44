// The price book's reader and its pricing rules, over books written here so
// that the tests do not follow the built-in prices.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "material/material_rows.h"
#include "material/price_book.h"
#include "material/price_text.h"

namespace vd {
namespace {

// A function that returns a value cannot use ASSERT, so a faulty text is reported with its error
// and the test goes on with whatever the book holds then.
PriceBook book_of(const std::string& text) {
    PriceBook book;
    json::Error error;
    EXPECT_TRUE(price_book_from_json(text, book, error)) << error.text();
    return book;
}

// On success the text "(read)" is returned. It contains none of the expected message parts, so a
// faulty book that is accepted fails its case and shows why.
std::string read_error(const std::string& text) {
    PriceBook book;
    json::Error error;
    if (price_book_from_json(text, book, error)) return "(read)";
    return error.message;
}

// The order of the lines matters: the key is copied into price_key before it is moved into the
// description, and the unit is chosen from r.category because the parameter has been moved from by
// then.
MaterialRow row(std::string category, std::string key) {
    MaterialRow r;
    r.price_key = key;
    r.description = std::move(key);
    r.category = std::move(category);
    r.unit = r.category == "Kabel" ? "m" : "st";
    r.quantity = 1.0f;
    return r;
}

// Rules in an order that makes "first match wins" visible: the socket rule
// with a surcharge comes before a catch-all that would also match.
const char* const kTestBook = R"({
  "kabel": {"basis_per_m": 0.5, "per_mm2_koper_per_m": 0.1, "losse_draden_factor": 0.5, "plaatsing_per_m": 3},
  "regels": [
    {"bevat": ["LED"], "geplaatst": 40, "niet_geplaatst": 20},
    {"bevat": ["contactdoos"], "rubriek": "Stopcontact", "geplaatst": 20, "niet_geplaatst": 10,
     "extra_per_voudig": [4, 2.5]},
    {"bevat": ["kabel"], "rubriek": "Kabel", "geplaatst": 999, "niet_geplaatst": 999},
    {"bevat": [], "geplaatst": 7, "niet_geplaatst": 3},
    {"bevat": ["automaat"], "geplaatst": 555, "niet_geplaatst": 555}
  ]
})";

// The prices themselves may change freely. What must hold is that each row is priced and that
// placing costs more than the material alone.
TEST(PriceBook, BuiltInBookReadsAndPricesEveryKindOfRow) {
    const PriceBook& book = price_book();
    EXPECT_FALSE(book.regels.empty());
    EXPECT_GT(book.kabel.plaatsing_per_m, 0.0f);
    for (const char* key : {"Contactdoos met aarding", "Lichtpunt", "Schakelaar eenpolig"}) {
        MaterialRow r = row("Stopcontact", key);
        // The category has to fit the key, since a rule may be limited to one category through its
        // "rubriek".
        if (std::string(key) == "Lichtpunt") r.category = "Lamp";
        if (std::string(key) == "Schakelaar eenpolig") r.category = "Schakelaar";
        const PricePair p = material_book_price(r);
        EXPECT_GT(p.not_placed, 0.0f) << key;
        EXPECT_GT(p.placed, p.not_placed) << key;
    }
}

// Each case holds one fault and the part of the message that names it. Both the object form and
// the array form are covered, where an array with too few elements is refused instead of being
// filled up with defaults.
TEST(PriceBook, ReaderFaults) {
    struct Case {
        const char* text;
        const char* message_part;
    };
    const Case cases[] = {
        {R"({"regels": []})", "missing field `kabel`"},
        {R"({"kabel": [1, 2, 3, 4]})", "missing field `regels`"},
        {R"({"kabel": [1, 2, 3], "regels": []})", "struct CablePrice with 4 elements"},
        {R"({"kabel": [1, 2, 3, 4], "regels": [[["a"], null]]})", "struct PriceRule with 5 elements"},
        {R"({"kabel": [1, 2, 3, 4], "regels": [{"geplaatst": 1}]})", "missing field `niet_geplaatst`"},
        {R"({"kabel": [1, 2, 3, 4], "regels": [], "regels": []})", "duplicate field `regels`"},
        {R"({"kabel": [1, 2, 3, 4], "regels": []} x)", "trailing characters"},
        {R"({"kabel": [1, 2, 3, 4], "regels": [{"geplaatst": 1, "niet_geplaatst": 1,
            "extra_per_voudig": [1]}]})", "invalid length 1"},
        {R"("boek")", "struct PriceBook"},
    };
    // The text after << is only evaluated on failure, so the second read happens only then.
    for (const Case& c : cases)
        EXPECT_NE(read_error(c.text).find(c.message_part), std::string::npos)
            << c.text << " -> " << read_error(c.text);
}

// In array form the position decides the field: the fourth number of the cable part is the placing
// price, and null in second place leaves the rule without a category. In object form an unknown
// key such as "zomaar" is skipped, and "bevat" may be absent.
TEST(PriceBook, ArrayFormsAndUnknownKeys) {
    const PriceBook book = book_of(R"([[1, 2, 0.5, 3], [[["a"], null, 5, 4, null], {"zomaar": 1,
        "geplaatst": 2, "niet_geplaatst": 1}]])");
    ASSERT_EQ(book.regels.size(), 2u);
    EXPECT_EQ(book.kabel.plaatsing_per_m, 3.0f);
    EXPECT_FALSE(book.regels[0].rubriek);
    EXPECT_EQ(book.regels[1].geplaatst, 2.0f);
}

// Cable rows are priced from the cable part and never from the rules: the 999 rule in the test
// book matches these keys and would show at once. For 3G2,5 the material is 0.5 + 3 x 2.5 x 0.1 =
// 1.25, and placing adds 3. A key without a usable size gives 0 for both prices, so placing is not
// charged either.
TEST(PriceBook, CablePrices) {
    const PriceBook book = book_of(kTestBook);
    struct Case {
        const char* key;
        float placed;
        float not_placed;
    };
    // m = 0.5 + n x s x 0.1, halved for single wires, rounded to cents.
    const Case cases[] = {
        {"Kabel XVB-Cca 3G2,5", 3.0f + 1.25f, 1.25f},
        {"Kabel VOB-Eca 3x2,5", 3.0f + 0.63f, 0.63f},  // 0.625 rounds away from zero
        {"Kabel XVB 3G", 0.0f, 0.0f},
        {"Kabel 2x3G1,5", 0.0f, 0.0f},                  // split at G: "2x3" is no number
        {"Kabel geen kabel (teller -> bord)", 0.0f, 0.0f},
        {"Kabel x", 0.0f, 0.0f},
        // A typed cable kind must not price below zero or without bound.
        {"Kabel -3G2,5", 0.0f, 0.0f},
        {"Kabel 3G-2,5", 0.0f, 0.0f},
        {"Kabel 1e39G1", 0.0f, 0.0f},
        {"Kabel infG2", 0.0f, 0.0f},
        {"Kabel 0G2", 0.0f, 0.0f},
        {"Kabel -1G1 XVB 5G6", 3.0f + 3.5f, 3.5f},      // the next usable word counts
    };
    for (const Case& c : cases) {
        const PricePair p = material_book_price(book, row("Kabel", c.key));
        EXPECT_FLOAT_EQ(p.placed, c.placed) << c.key;
        EXPECT_FLOAT_EQ(p.not_placed, c.not_placed) << c.key;
    }
}

// Rounding half to even would give 2.12. The numbers are chosen so that the sum is an exact half
// cent and no representation error decides the outcome.
TEST(PriceBook, HalfCentRoundsAwayFromZero) {
    // 0.125 + 1 x 2 x 1 = 2.125 exactly in binary.
    const PriceBook book = book_of(R"({"kabel": [0.125, 1, 1, 3], "regels": []})");
    const PricePair p = material_book_price(book, row("Kabel", "Kabel X 1G2"));
    EXPECT_FLOAT_EQ(p.not_placed, 2.13f);
    EXPECT_FLOAT_EQ(p.placed, 5.13f);
}

TEST(PriceBook, RulesFirstMatchWins) {
    const PriceBook book = book_of(kTestBook);
    // The surcharge counts from the second outlet on. "2-voudig" adds 4 and 2.5 once, giving 24
    // and 12.5, and "3-voudig" adds them twice, giving 28 and 15. "1-voudig" adds nothing, and a
    // "-voudig" without a number is passed over in favour of a later one that has it.
    struct Case {
        const char* category;
        const char* key;
        float placed;
        float not_placed;
    };
    const Case cases[] = {
        {"Lamp", "Lichtpunt led", 40, 20},                      // LED matched without case
        {"Stopcontact", "Contactdoos met aarding", 20, 10},
        {"Stopcontact", "Contactdoos 2-voudig met aarding", 24, 12.5f},
        {"Stopcontact", "Contactdoos 3-voudig met aarding", 28, 15},
        {"Stopcontact", "Contactdoos 1-voudig", 20, 10},
        {"Stopcontact", "Contactdoos meer-voudig 2-voudig", 24, 12.5f},
        {"Stopcontact", "Contactdoos -voudig", 20, 10},          // no number before "-voudig"
        {"Lamp", "Contactdoos 2-voudig", 7, 3},                  // rubriek differs: catch-all
        {"Automatische zekering", "Automaat C16 2P 3 kA", 7, 3},  // the catch-all hides the rest
    };
    for (const Case& c : cases) {
        const PricePair p = material_book_price(book, row(c.category, c.key));
        EXPECT_FLOAT_EQ(p.placed, c.placed) << c.key;
        EXPECT_FLOAT_EQ(p.not_placed, c.not_placed) << c.key;
    }
    // Without any matching rule both prices are 0.
    const PriceBook empty = book_of(R"({"kabel": [0, 0, 1, 0], "regels": []})");
    EXPECT_EQ(material_book_price(empty, row("Lamp", "Lichtpunt")), PricePair{});
}

// A comma marks the decimals, and the currency suffix may be missing or repeated. Values are
// limited to 0 through 100000. 1e40 is too large for a float but fits a double, so it is still
// limited to 100000, while 1e400 fits neither and is refused.
TEST(PriceText, TypedPrices) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"12,50 €", 12.5f},
        {"1.234,5", 1234.5f},
        {" 7 € € ", 7.0f},
        {"-5", 0.0f},          // clamped as a drag is
        {"250000", 100000.0f},
        {"1e40", 100000.0f},
        {"1e400", std::nullopt},  // beyond any number: refused, not infinite
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"", std::nullopt},
        {"twaalf", std::nullopt},
    };
    // An empty optional means the text is refused, which differs from a typed value that is
    // limited to 0.
    for (const Case& c : cases) EXPECT_EQ(price_editor_parse(c.text, " €"), c.value) << c.text;
    EXPECT_EQ(price_editor_format(12.5f, " €"), "12,50 €");
}

}  // namespace
}  // namespace vd
