// Number forms: the written spelling of single- and double-precision values,
// and sweeps over many bit patterns showing that written numbers read back
// to the same value, are spelled the same again, use the fewest digits and,
// among those, the digits nearest to the exact value.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <type_traits>

#include "json/numbers.h"
#include "json/reader.h"
#include "json/value.h"

namespace vd::json {
namespace {

TEST(JsonNumbers, SinglePrecisionForms) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {3.0f, "3.0"},
        {2.5f, "2.5"},
        {0.1f, "0.1"},
        {230.0f, "230.0"},
        {0.000001f, "0.000001"},
        {0.0000001f, "1e-7"},
        {0.00000015f, "1.5e-7"},
        {1000000000000.0f, "1000000000000.0"},
        {10000000000000.0f, "1e+13"},
        {0.3f, "0.3"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {-2.5f, "-2.5"},
        {1234.0f, "1234.0"},
        {1234.5f, "1234.5"},
        {0.7f, "0.7"},
        {12345678.0f, "12345678.0"},
        {123456790000.0f, "123456790000.0"},
        {1.25e-5f, "0.0000125"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::min(), "1.1754944e-38"},
        {-1.5e20f, "-1.5e+20"},
        // Exact ties between two shortest candidates go to the even digit.
        {262144.125f, "262144.12"},
        {262144.375f, "262144.38"},
        {2.00390625f, "2.0039062"},
        {std::numeric_limits<float>::infinity(), "null"},
        {-std::numeric_limits<float>::infinity(), "null"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(f32_text(c.value), c.text) << c.text;
}

TEST(JsonNumbers, DoublePrecisionForms) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {static_cast<double>(0.7f), "0.699999988079071"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
        {static_cast<double>(0.000001f), "9.999999974752427e-7"},
        {0.5, "0.5"},
        {10.0, "10.0"},
        {448.5, "448.5"},
        {0.00001, "0.00001"},
        {1e15, "1000000000000000.0"},
        {1e16, "1e+16"},
        {2.0, "2.0"},
        {-0.0, "-0.0"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(f64_text(c.value), c.text) << c.text;
}

// A decimal m * 10^e with m free of trailing zeros.
struct Decimal {
    std::int64_t m = 0;
    int e = 0;
    bool operator==(const Decimal&) const = default;
    std::string text() const { return std::to_string(m) + "e" + std::to_string(e); }
    int digits() const { return static_cast<int>(std::to_string(m).size()); }
};

Decimal normalized(std::int64_t m, int e) {
    while (m != 0 && m % 10 == 0) {
        m /= 10;
        ++e;
    }
    return {m, e};
}

// The value of a written number (sign dropped) as a decimal.
Decimal decimal_of(const std::string& text) {
    std::int64_t m = 0;
    int e = 0;
    std::size_t i = text[0] == '-' ? 1 : 0;
    bool fraction = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        m = m * 10 + (text[i] - '0');
        if (fraction) --e;
    }
    if (i < text.size()) e += std::stoi(text.substr(i + 1));
    return normalized(m, e);
}

// The correctly rounded n-digit decimal of |v| and its two neighbours at
// that length (printf rounds exactly).
struct Candidates {
    Decimal nearest, below, above;
};

Candidates candidates(double v, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", n - 1, std::fabs(v));
    std::int64_t m = 0;
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.') m = m * 10 + (*p - '0');
    const int e = std::atoi(p + 1) - (n - 1);
    return {normalized(m, e), normalized(m - 1, e), normalized(m + 1, e)};
}

template <class F>
F read_back(const std::string& text) {
    TextReader r(text);
    if constexpr (std::is_same_v<F, float>) {
        float f = 0;
        EXPECT_TRUE(r.read_f32(f) && r.finish()) << text << ": " << r.error().text();
        return f;
    } else {
        Value v;
        EXPECT_TRUE(r.read_value(v) && r.finish()) << text << ": " << r.error().text();
        return v.kind == Value::Kind::Float ? v.f : static_cast<double>(v.i);
    }
}

// Shortest: no decimal with one digit fewer reads back as v. Nearest: of
// the decimals with the written number of digits that read back, the
// written one is closest to v (the plain nearest unless that one falls out
// of v's rounding interval, which is lopsided at powers of two).
template <class F>
void check_digits(F v, const std::string& text) {
    const F magnitude = std::fabs(v);
    const Decimal written = decimal_of(text);
    const int n = written.digits();
    if (n > 1) {
        const Candidates shorter = candidates(static_cast<double>(v), n - 1);
        for (const Decimal& d : {shorter.nearest, shorter.below, shorter.above})
            ASSERT_NE(read_back<F>(d.text()), magnitude) << text << " could be " << d.text();
    }
    const Candidates same = candidates(static_cast<double>(v), n);
    if (read_back<F>(same.nearest.text()) == magnitude)
        ASSERT_EQ(written, same.nearest) << text;
    else
        ASSERT_TRUE(written == same.below || written == same.above) << text;
}

void check_f32(float v) {
    const std::string text = f32_text(v);
    if (!std::isfinite(v)) {
        EXPECT_EQ(text, "null");
        return;
    }
    const float back = read_back<float>(text);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(v)) << text;
    ASSERT_EQ(f32_text(back), text);
    if (v != 0) check_digits(v, text);
}

TEST(JsonNumbers, SinglePrecisionRoundTripSweep) {
    // Every 4099th bit pattern (about a million values over all exponents,
    // both signs, subnormals included) and the powers of ten and two.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 4099) {
        check_f32(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
        if (HasFatalFailure()) return;
    }
    for (int e = -45; e <= 38; ++e) check_f32(std::pow(10.0f, static_cast<float>(e)));
    for (int e = -149; e <= 127; ++e) check_f32(std::ldexp(1.0f, e));
}

TEST(JsonNumbers, DoublePrecisionRoundTripSweep) {
    std::mt19937_64 rng(20240611);
    for (int k = 0; k < 200000; ++k) {
        const double v = std::bit_cast<double>(rng());
        const std::string text = f64_text(v);
        if (!std::isfinite(v)) {
            ASSERT_EQ(text, "null");
            continue;
        }
        Value parsed;
        Error e;
        ASSERT_TRUE(parse(text, parsed, e)) << text << ": " << e.text();
        ASSERT_EQ(parsed.kind, Value::Kind::Float) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(parsed.f), std::bit_cast<std::uint64_t>(v)) << text;
        if (v != 0) check_digits(v, text);
        if (HasFatalFailure()) return;
    }
}

TEST(JsonNumbers, WidenedSinglesReadBackFromTheDoubleForm) {
    // The autosave writes single-precision values widened to double; the
    // tree reader rounds them back to the same single.
    std::mt19937 rng(7);
    for (int k = 0; k < 100000; ++k) {
        const float v = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        if (!std::isfinite(v)) continue;
        Value parsed;
        Error e;
        ASSERT_TRUE(parse(f64_text(static_cast<double>(v)), parsed, e));
        ASSERT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(parsed.f)), std::bit_cast<std::uint32_t>(v));
    }
}

}  // namespace
}  // namespace vd::json
