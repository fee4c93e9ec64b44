// Number texts: how a number reads on screen and on paper. Belgian usage
// writes a decimal comma, in every language the program speaks, and no
// thousands separator (a cable section of 1.5 mm² reads "1,5").
#pragma once

#include <string>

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

}  // namespace vd
