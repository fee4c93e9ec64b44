/*
 * Reads the built-in price book from JSON and prices material rows with it. price_book unpacks and
 * parses the book on first use; the parsing runs through read_record, driven by small field tables
 * for the book, the cable prices and the rules. material_book_price then takes one of two paths:
 * cable rows are calculated from the conductor count and section found in their text, other rows
 * take the first rule that matches. Both paths read the Dutch price_key, so a price does not
 * depend on the language on screen.
 */
#include "material/price_book.h"

#include <charconv>
#include <cmath>
#include <mutex>
#include <system_error>

#include "json/messages.h"
#include "json/reader.h"
#include "material/material_rows.h"
#include "model/text_util.h"
#include "pack/packed_items.h"
#include "pack/unpack.h"

namespace vd {

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------
//
// The book has three record shapes of a few fields each, so a field table
// engine would be more code than the three walks below. Each follows the
// reader's record protocol (json/reader.h) so that the messages are the
// project file's.

namespace {

using json::TextReader;
using json::Token;

// One field of a record: its key, whether it is required, and its reader.
template <class R>
struct Field {
    std::string_view key;
    bool required;
    // A plain function pointer, so an entry can be a free function or a lambda without captures.
    bool (*read)(TextReader&, R&);
};

// Accepts a record as an object or as an array. In an object the keys may come in any order,
// unknown ones are skipped with their value and a repeated one is an error. In an array the values
// are taken in the order of the field table, so reordering a table changes which arrays are read
// correctly.
template <class R, std::size_t N>
bool read_record(TextReader& r, R& out, std::string_view name, const Field<R> (&fields)[N]) {
    const std::string struct_name = "struct " + std::string(name);
    const Token token = r.peek();
    if (token == Token::Object) {
        if (!r.enter_object()) return false;
        bool seen[N] = {};
        json::Cursor cursor;
        for (;;) {
            std::string_view key;
            bool more = false;
            if (!r.next_key(cursor, key, more)) return false;
            if (!more) break;
            std::size_t index = N;
            for (std::size_t i = 0; i < N; ++i)
                if (fields[i].key == key) index = i;
            if (index == N) {
                if (!r.colon() || !r.skip_value()) return false;
                continue;
            }
            if (seen[index]) return r.fail_duplicate_field(fields[index].key);
            seen[index] = true;
            if (!r.colon() || !fields[index].read(r, out)) return false;
        }
        if (!r.leave_object()) return false;
        for (std::size_t i = 0; i < N; ++i)
            if (fields[i].required && !seen[i]) return r.fail_missing_field(fields[i].key);
        return true;
    }
    if (token == Token::Array) {
        if (!r.enter_array()) return false;
        json::Cursor cursor;
        for (std::size_t i = 0; i < N; ++i) {
            bool more = false;
            if (!r.next_element(cursor, more)) return false;
            if (!more) {
                // A short array passes only if the fields left out are all optional. For a
                // PriceRule, four elements are enough because only extra_per_voudig is missing;
                // with three, niet_geplaatst is missing and reading fails.
                for (std::size_t j = i; j < N; ++j)
                    if (fields[j].required)
                        return r.fail_short_array(i, json::struct_with_elements(name, N));
                return r.leave_array();
            }
            if (!fields[i].read(r, out)) return false;
        }
        return r.leave_array();
    }
    return r.fail_invalid_type(struct_name);
}

bool read_cable_price(TextReader& r, CablePrice& out) {
    static constexpr Field<CablePrice> fields[] = {
        {"basis_per_m", true, [](TextReader& t, CablePrice& c) { return t.read_f32(c.basis_per_m); }},
        {"per_mm2_koper_per_m", true,
         [](TextReader& t, CablePrice& c) { return t.read_f32(c.per_mm2_koper_per_m); }},
        {"losse_draden_factor", true,
         [](TextReader& t, CablePrice& c) { return t.read_f32(c.losse_draden_factor); }},
        {"plaatsing_per_m", true,
         [](TextReader& t, CablePrice& c) { return t.read_f32(c.plaatsing_per_m); }},
    };
    return read_record(r, out, "CablePrice", fields);
}

bool read_rule_bevat(TextReader& r, PriceRule& rule) {
    rule.bevat.clear();
    return r.read_array("a sequence", [&] {
        std::string text;
        if (!r.read_string(text)) return false;
        rule.bevat.push_back(std::move(text));
        return true;
    });
}

// Null clears the category, and material_book_price then tries the rule on rows of any category
// except "Kabel".
bool read_rule_rubriek(TextReader& r, PriceRule& rule) {
    bool is_null = false;
    if (!r.read_optional_null(is_null)) return false;
    if (is_null) {
        rule.rubriek.reset();
        return true;
    }
    std::string text;
    if (!r.read_string(text)) return false;
    rule.rubriek = std::move(text);
    return true;
}

bool read_rule_extra(TextReader& r, PriceRule& rule) {
    bool is_null = false;
    if (!r.read_optional_null(is_null)) return false;
    if (is_null) {
        rule.extra_per_voudig.reset();
        return true;
    }
    float pair[2] = {};
    if (!r.read_f32_array(pair, 2)) return false;
    rule.extra_per_voudig = PricePair{pair[0], pair[1]};
    return true;
}

bool read_price_rule(TextReader& r, PriceRule& out) {
    static constexpr Field<PriceRule> fields[] = {
        {"bevat", false, read_rule_bevat},
        {"rubriek", false, read_rule_rubriek},
        {"geplaatst", true, [](TextReader& t, PriceRule& p) { return t.read_f32(p.geplaatst); }},
        {"niet_geplaatst", true,
         [](TextReader& t, PriceRule& p) { return t.read_f32(p.niet_geplaatst); }},
        {"extra_per_voudig", false, read_rule_extra},
    };
    return read_record(r, out, "PriceRule", fields);
}

bool read_book_kabel(TextReader& r, PriceBook& book) { return read_cable_price(r, book.kabel); }

bool read_book_regels(TextReader& r, PriceBook& book) {
    book.regels.clear();
    return r.read_array("a sequence", [&] {
        PriceRule rule;
        if (!read_price_rule(r, rule)) return false;
        book.regels.push_back(std::move(rule));
        return true;
    });
}

}  // namespace

// Starts from an empty book, but a failed read can leave out partly filled, so it is usable only
// when the result is true. finish() runs only after a good read, and error is written only on
// failure.
bool price_book_from_json(std::string_view text, PriceBook& out, json::Error& error) {
    static constexpr Field<PriceBook> fields[] = {
        {"kabel", true, read_book_kabel},
        {"regels", true, read_book_regels},
    };
    TextReader reader(text);
    out = PriceBook{};
    bool ok = read_record(reader, out, "PriceBook", fields);
    if (ok) ok = reader.finish();
    if (!ok) error = reader.error();
    return ok;
}

// call_once makes simultaneous first callers wait until the book is complete; later calls return
// the same object.
const PriceBook& price_book() {
    static std::once_flag once;
    static PriceBook book;
    std::call_once(once, [] {
        const std::optional<std::string> text = unpack_item(kPriceBookItem);
        // This relies on fatal_build_fault not returning, as text is dereferenced right after.
        if (!text) fatal_build_fault("prijzen_be.json: het ingebouwde prijsboek ontbreekt");
        json::Error error;
        if (!price_book_from_json(*text, book, error))
            fatal_build_fault("prijzen_be.json: " + error.text());
    });
    return book;
}

// ---------------------------------------------------------------------------
// Pricing
// ---------------------------------------------------------------------------

namespace {

// A whole text as a decimal number (optional sign, digits, fraction,
// exponent) in single precision; none for anything else.
std::optional<float> decimal_number(std::string_view text) {
    // from_chars does not take a leading plus, so it is removed here. A second sign is refused, or
    // "+-3" would be read as -3.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    // from_chars also takes "inf" and "nan"; they are no decimal numbers.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Visits the words from left to right and stops as soon as visit returns true.
template <class Visit>
void for_each_word(std::string_view text, Visit&& visit) {
    std::size_t i = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (i < text.size()) {
        while (i < text.size() && blank(text[i])) ++i;
        std::size_t j = i;
        while (j < text.size() && !blank(text[j])) ++j;
        if (j > i && visit(text.substr(i, j - i))) return;
        i = j;
    }
}

float round_cents(float value) { return std::round(value * 100.0f) / 100.0f; }

}  // namespace

// Returns the first word that reads as count, separator, section. "3G2,5" gives 3 conductors of
// 2.5, and "3x2,5" gives the same with single_wires set. The search is case-sensitive, and "x" is
// tried only in a word without "G". The decimal comma is turned into a point for the section
// alone.
std::optional<CableNotation> cable_notation(std::string_view description) {
    std::optional<CableNotation> found;
    for_each_word(description, [&](std::string_view word) {
        std::size_t sep = word.find('G');
        bool single = false;
        if (sep == std::string_view::npos) {
            sep = word.find('x');
            single = true;
        }
        if (sep == std::string_view::npos) return false;
        const std::optional<float> n = decimal_number(word.substr(0, sep));
        std::string section(word.substr(sep + 1));
        for (char& c : section)
            if (c == ',') c = '.';
        const std::optional<float> s = decimal_number(section);
        if (!n || !s) return false;
        // A typed cable kind may hold anything; a count or section that is
        // not a positive finite number would price the cable below zero or
        // without bound, so such a word is no notation.
        if (!std::isfinite(*n) || !std::isfinite(*s) || *n <= 0.0f || *s <= 0.0f) return false;
        found = CableNotation{*n, *s, single};
        return true;
    });
    return found;
}

// A "Kabel" row never reaches the rules; without a notation, or with a result that is not finite,
// it gets a default PricePair. The same goes for other rows that no rule matches.
PricePair material_book_price(const PriceBook& book, const MaterialRow& row) {
    if (row.category == "Kabel") {
        const std::optional<CableNotation> notation = cable_notation(row.price_key);
        if (!notation) return {};
        const CablePrice& k = book.kabel;
        // For 3G2,5 with a basis of 0.30 and 0.10 per mm2 of copper, this is 0.30 + 3 x 0.10 x 2.5
        // = 1.05 per metre. With a placing cost of 4.00 the placed price becomes 5.05.
        float m = k.basis_per_m + notation->conductors * k.per_mm2_koper_per_m * notation->section;
        if (notation->single_wires) m *= k.losse_draden_factor;
        m = round_cents(m);
        if (!std::isfinite(m)) return {};
        return {k.plaatsing_per_m + m, m};
    }
    const std::string d = to_lower_full(row.price_key);
    // The first matching rule wins, so the order in the book matters: a narrow rule must come
    // before a broader one. All texts in bevat must occur in the key, regardless of case, and an
    // empty bevat matches any text.
    for (const PriceRule& rule : book.regels) {
        if (rule.rubriek && *rule.rubriek != row.category) continue;
        bool all = true;
        for (const std::string& text : rule.bevat)
            if (d.find(to_lower_full(text)) == std::string::npos) {
                all = false;
                break;
            }
        if (!all) continue;
        float extra_gangs = 0.0f;
        for_each_word(d, [&](std::string_view word) {
            constexpr std::string_view suffix = "-voudig";
            if (word.size() < 7 || !word.ends_with(suffix)) return false;
            const std::optional<float> g = decimal_number(word.substr(0, word.size() - suffix.size()));
            if (!g) return false;
            // The rule's own price covers the first gang. With "3-voudig", a base of 50 and an
            // extra of 12, the price is 50 + 2 x 12 = 74.
            extra_gangs = *g - 1.0f;
            return true;
        });
        const PricePair extra = rule.extra_per_voudig.value_or(PricePair{});
        return {rule.geplaatst + extra_gangs * extra.placed,
                rule.niet_geplaatst + extra_gangs * extra.not_placed};
    }
    return {};
}

PricePair material_book_price(const MaterialRow& row) { return material_book_price(price_book(), row); }

}  // namespace vd
