// Number texts: how a number reads on screen and on paper. Belgian usage
// writes a decimal comma, in every language the program speaks, and no
// thousands separator (a cable section of 1.5 mm² reads "1,5").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vd {

// Whole values without decimals ("16"), others in their shortest form that
// reads back as the same float ("0,5", "0,75", "-1,25"); never an exponent.
std::string format_number(float value);

// The exact stored value rounded to `decimals` places, an exact tie going to
// the even digit ("1,00" for 1.005f, "2" for 2.5f with 0 places). A value that
// rounds to zero never reads "-0,0". A negative count is taken as 0.
std::string format_decimal(float value, int decimals);

// "?" for zero or less; a whole number when the value lies within 0.01 of
// one ("3" for 2.996); otherwise one decimal ("12,3"). For values that may be
// unknown, such as a breaking capacity or a section not yet chosen.
std::string format_amount_or_unknown(float value);

// A value with as many decimals as it needs, at most `max_decimals`: the
// fewest with which format_decimal reads back as the same float ("250",
// "2,5", "0,33" for 1/3 with 2). Whole values are written exactly, also
// beyond what a float holds (16777217).
std::string format_decimal_as_needed(double value, int max_decimals);

// A typed number: blanks around it, a decimal comma or point, a leading "+",
// and `unit` (or its trimmed form) after it are taken ("2,5 m" with " m");
// none for a text that is no number, and for "nan", "inf" or an overflow
// ("1e999"), so that typing can never store a non-finite value.
std::optional<double> parse_decimal(std::string_view text, std::string_view unit = {});

}  // namespace vd
