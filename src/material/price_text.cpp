/*
 * Turns a price into editor text and reads typed text back as an amount within the allowed range.
 */
#include "material/price_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "lang/number_text.h"
#include "model/text_util.h"

namespace vd {

std::string price_editor_format(float value, std::string_view unit) {
    return format_decimal(value, 2) + std::string(unit);
}

std::optional<float> price_editor_parse(std::string_view text, std::string_view unit) {
    std::string_view rest = trim_ws(text);
    const std::string_view suffix = trim_ws(unit);
    // Every text ends with an empty suffix, so without this test an empty unit would loop forever.
    if (!suffix.empty())
        while (rest.ends_with(suffix)) rest = trim_ws(rest.substr(0, rest.size() - suffix.size()));
    std::string number;
    for (char c : rest) {
        // "1.250,50" becomes "1250.50", while "12.5" reads as 125.
        if (c == '.') continue;
        number.push_back(c == ',' ? '.' : c);
    }
    if (number.empty()) return std::nullopt;
    const char* begin = number.data();
    // `from_chars` takes a minus sign but refuses a plus.
    if (*begin == '+') ++begin;
    double value = 0.0;
    const char* end = number.data() + number.size();
    const auto r = std::from_chars(begin, end, value);
    // Trailing text such as "12x" stops before `end` and is refused.
    if (r.ec != std::errc{} || r.ptr != end || !std::isfinite(value)) return std::nullopt;
    return static_cast<float>(std::clamp(value, static_cast<double>(kPriceMin), static_cast<double>(kPriceMax)));
}

}  // namespace vd
