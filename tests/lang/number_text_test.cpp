// Number texts: decimal comma, exact rounding of the stored float, no
// negative zero, no thousands separator.
#include "lang/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace vd {
namespace {

struct NumberCase {
    float value;
    const char* text;
};

TEST(FormatNumber, WholeAndShortestForms) {
    const NumberCase cases[] = {
        {2.0f, "2"},          {16.0f, "16"},        {0.0f, "0"},
        {-0.0f, "0"},         {-7.0f, "-7"},        {2.5f, "2,5"},
        {0.75f, "0,75"},      {-1.25f, "-1,25"},    {0.5f, "0,5"},
        {1.5f, "1,5"},        {0.1f, "0,1"},        {2.2f, "2,2"},
        {1234.5f, "1234,5"},  {1e-5f, "0,00001"},   {123456792.0f, "123456792"},
        {16777216.0f, "16777216"},
    };
    for (const NumberCase& c : cases) EXPECT_EQ(format_number(c.value), c.text) << c.value;
}

TEST(FormatNumber, NeverAnExponent) {
    const std::string tiny = format_number(std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(tiny.rfind("0,", 0), 0u) << tiny;
    EXPECT_EQ(tiny.find_first_of("eE"), std::string::npos) << tiny;
    EXPECT_EQ(tiny.back(), '1') << tiny;
}

TEST(FormatNumber, WholeValuesBeyondTheIntegerRangeAreWrittenExactly) {
    // Clamping 1e20 to the largest 64-bit integer would show another number.
    EXPECT_EQ(format_number(1e20f), "100000002004087734272");
    EXPECT_EQ(format_number(-1e20f), "-100000002004087734272");
    EXPECT_EQ(format_number(-9223372036854775808.0f), "-9223372036854775808");
}

TEST(FormatNumber, NotANumberAndInfinityDoNotFail) {
    // Not expected in practice; written as the library writes them.
    EXPECT_EQ(format_number(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(format_number(-std::numeric_limits<float>::infinity()), "-inf");
    EXPECT_EQ(format_number(std::numeric_limits<float>::quiet_NaN()), "nan");
    EXPECT_EQ(format_decimal(std::numeric_limits<float>::infinity(), 2), "inf");
    EXPECT_EQ(format_amount_or_unknown(std::numeric_limits<float>::quiet_NaN()), "nan");
}

struct DecimalCase {
    float value;
    int decimals;
    const char* text;
};

TEST(FormatDecimal, RoundsTheStoredValue) {
    const DecimalCase cases[] = {
        {1.005f, 2, "1,00"},    // stored slightly below 1.005
        {2.5f, 0, "2"},         // exact tie: even digit
        {3.5f, 0, "4"},         // exact tie: even digit
        {0.125f, 2, "0,12"},    // exact tie: even digit
        {0.375f, 2, "0,38"},    // exact tie: even digit
        {-0.04f, 1, "0,0"},     // no negative zero
        {-0.0f, 2, "0,00"},     // no negative zero
        {-0.4f, 0, "0"},        // no negative zero
        {-1.26f, 1, "-1,3"},
        {1234.5f, 1, "1234,5"},  // no thousands separator
        {1e9f, 0, "1000000000"},
        {0.1f, 10, "0,1000000015"},  // the float's own digits
        {7.0f, 3, "7,000"},
        {7.25f, -1, "7"},
    };
    for (const DecimalCase& c : cases) {
        EXPECT_EQ(format_decimal(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
    }
}

TEST(FormatDecimal, LargestFloatFitsWithManyDecimals) {
    const std::string text = format_decimal(-std::numeric_limits<float>::max(), 5);
    EXPECT_EQ(text, "-340282346638528859811704183484516925440,00000");
    // Up to 16 decimals are written on the stack, more in the string itself.
    for (const int decimals : {16, 17, 40}) {
        SCOPED_TRACE(decimals);
        EXPECT_EQ(format_decimal(-std::numeric_limits<float>::max(), decimals),
                  "-340282346638528859811704183484516925440," + std::string(static_cast<std::size_t>(decimals), '0'));
    }
    EXPECT_EQ(format_decimal(0.1f, 16), "0,1000000014901161");
    EXPECT_EQ(format_decimal(0.1f, 17), "0,10000000149011612");
}

TEST(FormatAmountOrUnknown, Cases) {
    const NumberCase cases[] = {
        {0.0f, "?"},     {-3.0f, "?"},    {-0.0f, "?"},   {2.996f, "3"},
        {2.95f, "3,0"},  {12.34f, "12,3"}, {6.0f, "6"},   {1.5f, "1,5"},
        {2.5f, "2,5"},   {0.004f, "0"},    {0.05f, "0,1"}, {4.991f, "5"},
        {4e9f, "4000000000"},  // beyond 32 bits: written as it is, not clamped
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(format_amount_or_unknown(c.value), c.text) << c.value;
    }
}

TEST(FormatDecimalAsNeeded, TheDecimalsTheValueNeedsWithAComma) {
    struct Case {
        double value;
        int max_decimals;
        const char* suffix;
        const char* text;
    };
    const Case cases[] = {
        {250.0, 2, " m", "250 m"},
        {2.5, 2, "", "2,5"},
        {static_cast<double>(0.1f), 2, "", "0,1"},
        {static_cast<double>(1.0f / 3.0f), 2, "", "0,33"},
        {static_cast<double>(2.49999f), 2, "", "2,50"},
        {static_cast<double>(2.49999f), 5, "", "2,49999"},
        {12.75, 1, " W", "12,8 W"},
        {-0.0, 2, "", "0"},
        {-1.25, 2, "", "-1,25"},
        {4000000000.0, 0, " W", "4000000000 W"},
        {16777217.0, 0, "", "16777217"},  // more than a float holds
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_decimal_as_needed(c.value, c.max_decimals) + c.suffix, c.text) << c.value;
    }
}

TEST(ParseDecimal, ACommaOrAPointAndOnlyFiniteNumbers) {
    struct Case {
        const char* text;
        const char* suffix;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"2,5", "", 2.5},
        {" 2.5 ", "", 2.5},
        {"2,5 m", " m", 2.5},
        {"2,5m", " m", 2.5},
        {"+3", "", 3.0},
        {"-4", "", -4.0},
        {"7 m", "", std::nullopt},  // a unit the field does not show is no number
        {"", "", std::nullopt},
        {"   ", " m", std::nullopt},
        {"1,2,3", "", std::nullopt},
        {"abc", "", std::nullopt},
        {"nan", "", std::nullopt},
        {"inf", "", std::nullopt},
        {"-infinity", "", std::nullopt},
        {"1e999", "", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_decimal(c.text, c.suffix), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace vd
