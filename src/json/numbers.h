// Number forms of the JSON layer: single- and double-precision values as the
// project file and the autosave spell them.
//
// Both forms use the shortest digit string that reads back as the same value
// (of several such strings, the one nearest to the exact value) and choose
// positional or scientific notation from the decimal exponent d of the first
// digit: single precision is positional for d in -6..12 ("230.0", "0.000001"),
// double precision for d in -5..15; outside that range the form is
// "1.5e-7" / "1e+13", the exponent sign always written. Zero is "0.0" or
// "-0.0". Values that are not finite have no JSON number form and are
// written as null.
#pragma once

#include <string>

namespace vd::json {

void append_f32(std::string& out, float value);
void append_f64(std::string& out, double value);

std::string f32_text(float value);
std::string f64_text(double value);

}  // namespace vd::json
