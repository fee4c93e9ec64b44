// The material list: one row per distinct article of an installation, in a
// fixed order of categories, with its quantity and its prices.
//
// Every description is built twice: in Dutch (`price_key`: the key of the
// project's own prices and the text the price book matches, so one book and
// one set of own prices serve every language) and in the language on screen
// (`description`). Rows are rebuilt from the project whenever they are
// needed; nothing is cached.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/project.h"

namespace vd {

struct MaterialRow {
    std::string price_key;    // the description in Dutch
    std::string description;  // the description in the language on screen
    std::string category;     // Dutch category name
    std::string unit;         // "st" or "m"
    float quantity = 0.0f;    // always above 0

    friend bool operator==(const MaterialRow&, const MaterialRow&) = default;
};

// The list while it is built, keyed by (category order number, price_key).
using MaterialRowMap = std::map<std::pair<int, std::string>, MaterialRow>;

// 0 "Schakelaar" ... 16 "Andere"; 17 for any other name (exact bytes).
int category_rank(std::string_view category);

// Adds a quantity under (category, price_key). Nothing happens for a
// quantity of 0 or below, nor for one that is not a number; a row already
// there keeps its description, category and unit and grows by the quantity.
void material_row_add(MaterialRowMap& rows, std::string_view category, std::string_view price_key,
                      std::string_view description, float quantity, std::string_view unit);

// By category order number, then description, then price_key, bytes compared.
bool material_row_order(const MaterialRow& a, const MaterialRow& b);

// The category of a group's RCD by its sensitivity: "Differentieel 30 mA"
// and so on, "Kast onderdelen" for a sensitivity with no category of its own.
std::string_view rcd_category(std::uint32_t ma);

// The pole count a group head is described with (walks at most 34 heads up).
std::uint32_t group_poles(const Rcd& group, const Project& project);

// Row texts in the language active on the calling thread.
std::string material_text_meter_breaker(const Project& project, std::uint32_t poles);
std::string material_text_feed_cable(const Supply& supply, std::uint32_t poles);
std::string material_text_main_rcd(const Project& project, std::uint32_t poles);
std::string material_text_group_breaker(const Rcd& group, const Project& project);
std::string material_text_group_rcd(const Rcd& group, const Project& project);
std::string material_text_circuit_cable(const Kring& kring, NetKind net);
std::string material_text_point(const Point& point);
// The category a point's row is filed under.
std::string_view point_category(PointKind kind);

// The rows of the project's installation, ordered.
std::vector<MaterialRow> material_rows_build(const Project& project);

// The own price when the row's price_key has one, else the book's.
PricePair material_unit_price(const Project& project, const MaterialRow& row);

// (total placed, total not placed): unit price x quantity over the rows.
PricePair material_totals(const std::map<std::string, PricePair, std::less<>>& prices,
                          const std::vector<MaterialRow>& rows);

// Own prices stored under a description of another language are moved to the
// Dutch description of the same row, unless that already has a price. The
// number moved.
std::size_t material_prices_rekey(Project& project);

}  // namespace vd
