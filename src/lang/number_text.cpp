// Number texts with a decimal comma.
//
// std::to_chars does the hard part: its shortest form is the shortest text
// that reads back as the same float, and its fixed form with a precision
// rounds the exact binary value (not a decimal approximation of it), with an
// exact tie going to the even digit. Both are locale-independent, so a
// decimal point is always what we replace.
#include "lang/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace vd {

namespace {

void use_decimal_comma(std::string& text) { std::replace(text.begin(), text.end(), '.', ','); }

// Room for the integer digits of any float (at most 39), a sign and a point;
// the shortest form of a fraction (at most 47 characters, for the smallest
// subnormal) fits as well.
constexpr std::size_t kNumberRoom = 56;

// Writes `value` with `precision` decimals into a buffer sized for the worst
// case; the usual few decimals go through the stack, so a short result
// allocates nothing.
std::string fixed_text(double value, int precision) {
    constexpr int kStackDecimals = 16;
    if (precision <= kStackDecimals) {
        char buf[kNumberRoom + kStackDecimals];
        const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
        return r.ec == std::errc{} ? std::string(buf, r.ptr) : std::string();
    }
    std::string text(kNumberRoom + static_cast<std::size_t>(precision), '\0');
    char* const first = text.data();
    const std::to_chars_result r =
        std::to_chars(first, first + text.size(), value, std::chars_format::fixed, precision);
    text.resize(r.ec == std::errc{} ? static_cast<std::size_t>(r.ptr - first) : 0);
    return text;
}

// A whole value written exactly. Within the 64-bit range the integer is
// written directly; beyond it (every float from 2^63 up is whole) the exact
// value is written out, since clamping to the largest integer would show a
// different number.
std::string whole_text(float value) {
    constexpr float kTwoTo63 = 9223372036854775808.0f;
    if (value >= -kTwoTo63 && value < kTwoTo63) {
        const auto whole = static_cast<std::int64_t>(value);  // -0.0f gives 0
        char buf[24];
        const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, whole);
        return std::string(buf, r.ptr);
    }
    return fixed_text(static_cast<double>(value), 0);
}

std::string_view trim_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A number with a decimal comma or point, nothing around it.
std::optional<double> read_number(std::string_view text) {
    std::string number(text);
    std::replace(number.begin(), number.end(), ',', '.');
    const char* begin = number.data();
    const char* end = begin + number.size();
    // from_chars reads no leading '+', which a typed number may carry.
    if (begin != end && *begin == '+') ++begin;
    if (begin == end) return std::nullopt;
    double value = 0.0;
    const std::from_chars_result r = std::from_chars(begin, end, value);
    if (r.ec != std::errc{} || r.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string format_number(float value) {
    if (value - std::trunc(value) == 0.0f) return whole_text(value);
    // Shortest round-trip form of the float itself: formatting it as a double
    // would give the longer digits of its exact binary value.
    char buf[kNumberRoom];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string text = r.ec == std::errc{} ? std::string(buf, r.ptr) : std::string();
    use_decimal_comma(text);
    return text;
}

std::string format_decimal(float value, int decimals) {
    // Widening to double is exact, so the rounding is that of the stored float.
    std::string text = fixed_text(static_cast<double>(value), std::max(decimals, 0));
    if (!text.empty() && text.front() == '-' &&
        text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
    use_decimal_comma(text);
    return text;
}

std::string format_amount_or_unknown(float value) {
    if (value <= 0.0f) return "?";
    const float whole = std::round(value);  // halves away from zero
    if (std::fabs(value - whole) < 0.01f) return whole_text(whole);
    return format_decimal(value, 1);
}

std::string format_decimal_as_needed(double value, int max_decimals) {
    constexpr double kExactWhole = 9007199254740992.0;  // 2^53
    if (std::trunc(value) == value && std::fabs(value) < kExactWhole) {
        char buf[24];
        const auto whole = static_cast<std::int64_t>(value);  // -0.0 gives 0
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, whole).ptr);
    }
    const auto f = static_cast<float>(value);
    const int most = std::clamp(max_decimals, 0, 9);
    std::string text;
    for (int decimals = 0; decimals <= most; ++decimals) {
        text = format_decimal(f, decimals);
        const std::optional<double> back = read_number(text);
        if (back && static_cast<float>(*back) == f) break;
    }
    return text;
}

std::optional<double> parse_decimal(std::string_view text, std::string_view unit) {
    std::string_view rest = trim_blanks(text);
    const std::string_view suffix = trim_blanks(unit);
    if (!suffix.empty() && rest.ends_with(suffix)) rest = trim_blanks(rest.substr(0, rest.size() - suffix.size()));
    const std::optional<double> value = read_number(rest);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace vd
