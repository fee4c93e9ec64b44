// The built-in price book: average Belgian guide prices, excluding VAT, for
// every material-list row that has no own price.
//
// Cable rows are priced by one formula over the conductor notation in their
// Dutch description ("3G2,5", "3x2,5"); every other row by the first rule
// whose texts all occur in its Dutch description. The book is packed into
// the program ("prijzen_be.json"), read once and shared read-only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/value.h"
#include "model/project.h"  // PricePair

namespace vd {

struct MaterialRow;

struct CablePrice {
    float basis_per_m = 0.0f;          // euro per metre, whatever the conductors
    float per_mm2_koper_per_m = 0.0f;  // euro per mm² of copper per metre
    float losse_draden_factor = 1.0f;  // single wires ("x" notation) against a cable
    float plaatsing_per_m = 0.0f;      // placing, added for the placed price

    friend bool operator==(const CablePrice&, const CablePrice&) = default;
};

struct PriceRule {
    std::vector<std::string> bevat;  // all must occur, ignoring case
    std::optional<std::string> rubriek;  // the row's category, byte for byte
    float geplaatst = 0.0f;
    float niet_geplaatst = 0.0f;
    std::optional<PricePair> extra_per_voudig;  // per gang beyond the first

    friend bool operator==(const PriceRule&, const PriceRule&) = default;
};

struct PriceBook {
    CablePrice kabel;
    std::vector<PriceRule> regels;  // tried in order; the first match prices

    friend bool operator==(const PriceBook&, const PriceBook&) = default;
};

inline constexpr std::string_view kPriceBookItem = "prijzen_be.json";

// Reads a book from JSON text by the project file's record rules (object or
// array by position, unknown keys skipped, repeated and missing keys
// refused, nothing but white space after it).
bool price_book_from_json(std::string_view text, PriceBook& out, json::Error& error);

// The built-in book, read on the first call (thread-safe) and kept for the
// run. A packed book that does not read is a broken build: the program stops
// with a message beginning "prijzen_be.json".
const PriceBook& price_book();

// The price of one row unit from a book: (placed, not placed) per piece, or
// per metre for a "Kabel" row. A row no rule or notation prices costs (0, 0).
PricePair material_book_price(const PriceBook& book, const MaterialRow& row);
PricePair material_book_price(const MaterialRow& row);

// The conductor count and section of the first usable notation in a cable
// description, with whether it is single wires. Both numbers are finite and
// above 0: a word such as "-1G2,5" or "1e39G1" is passed over, so a typed
// cable kind never yields a negative or infinite price.
struct CableNotation {
    float conductors = 0.0f;
    float section = 0.0f;
    bool single_wires = false;
};
std::optional<CableNotation> cable_notation(std::string_view description);

}  // namespace vd
