// The text of a price in the price editors of the material tab, and how a
// typed price is read back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vd {

// The range a price may take, typed or dragged.
inline constexpr float kPriceMin = 0.0f;
inline constexpr float kPriceMax = 100000.0f;

// "12,50 €" for 12.5 with the unit text " €".
std::string price_editor_format(float value, std::string_view unit);

// A typed price: trimmed, the unit text stripped from the end (repeatedly),
// "." thousands separators dropped, "," read as the decimal point. Only a
// finite number is a price, and it is clamped to the range a drag allows, so
// that typing "1e40" or "-5" cannot store what dragging never could.
std::optional<float> price_editor_parse(std::string_view text, std::string_view unit);

}  // namespace vd
