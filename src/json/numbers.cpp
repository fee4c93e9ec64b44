// Shortest round-trip digits come from std::to_chars, which implements Ryu:
// the fewest digits that read back as the same value and, of several such
// strings, the one closest to the exact binary value. Where two are exactly
// equally close (262144.125f lies halfway between 262144.12 and 262144.13)
// Ryu takes the even last digit; every such tie among all floats goes that
// way. Only the layout around the digits is ours.
#include "json/numbers.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace vd::json {
namespace {

// Lays out `digits` (no leading or trailing zeros, at least one digit) with
// decimal exponent `exp` of the first digit. Positional when lo <= exp <= hi.
void lay_out(std::string& out, bool negative, std::string_view digits, int exp, int lo, int hi) {
    if (negative) out += '-';
    const int n = static_cast<int>(digits.size());
    if (exp >= lo && exp <= hi) {
        if (exp < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exp - 1), '0');
            out += digits;
        } else if (exp < n - 1) {
            out += digits.substr(0, static_cast<std::size_t>(exp + 1));
            out += '.';
            out += digits.substr(static_cast<std::size_t>(exp + 1));
        } else {
            out += digits;
            out.append(static_cast<std::size_t>(exp - (n - 1)), '0');
            out += ".0";
        }
        return;
    }
    out += digits[0];
    if (n > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += 'e';
    out += exp < 0 ? '-' : '+';
    char buf[8];
    auto r = std::to_chars(buf, buf + sizeof buf, exp < 0 ? -exp : exp);
    out.append(buf, r.ptr);
}

// Splits the scientific output of to_chars ("-1.2345e+07") into digits and
// the exponent, then lays it out.
template <class F>
void append_shortest(std::string& out, F value, int lo, int hi) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0) {
        out += std::signbit(value) ? "-0.0" : "0.0";
        return;
    }
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const char* p = buf;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    char digits[24];
    std::size_t n = 0;
    digits[n++] = *p++;
    if (*p == '.') {
        ++p;
        while (*p != 'e') digits[n++] = *p++;
    }
    // *p == 'e', then the sign and at least two exponent digits.
    ++p;
    const bool exp_negative = *p == '-';
    ++p;
    int exp = 0;
    std::from_chars(p, r.ptr, exp);
    if (exp_negative) exp = -exp;
    lay_out(out, negative, std::string_view(digits, n), exp, lo, hi);
}

}  // namespace

void append_f32(std::string& out, float value) { append_shortest(out, value, -6, 12); }
void append_f64(std::string& out, double value) { append_shortest(out, value, -5, 15); }

std::string f32_text(float value) {
    std::string s;
    append_f32(s, value);
    return s;
}

std::string f64_text(double value) {
    std::string s;
    append_f64(s, value);
    return s;
}

}  // namespace vd::json
