/*
 * Compares the digits and scale from FifteenDigits with those read back from std::to_chars, over
 * random values and chosen edge values. The value is about digits divided by ten to the power of
 * scale. A false return means that the function declined the value, so the comparison skips it,
 * and a separate test pins down which values are declined.
 */
#include "core/FifteenDigits.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

// The reference: std::to_chars with 15 significant digits, read back as digits and scale.
void Reference(double value, std::uint64_t& digits, int& scale) {
    std::array<char, 40> text{};
    // Precision 14 counts the digits after the point, which makes fifteen with the one before it.
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific, 14).ptr;
    std::string mantissa;
    const char* p = text.data();
    for (; *p != 'e'; ++p) {
        if (*p != '.') mantissa += *p;
    }
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so e+02 is read from the 0 and e-07 from the
    // minus.
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    digits = std::stoull(mantissa);
    // 123.456 prints as 1.23456000000000e+02, giving digits 123456000000000 and scale 12.
    scale = 14 - exponent;
}

void ExpectMatchesReference(double value) {
    std::uint64_t digits = 0;
    int scale = 0;
    if (!Idle::FifteenDigits(value, digits, scale)) return; // outside the fast range: the general path runs
    std::uint64_t expectedDigits = 0;
    int expectedScale = 0;
    Reference(value, expectedDigits, expectedScale);
    ASSERT_EQ(digits, expectedDigits) << value;
    ASSERT_EQ(scale, expectedScale) << value;
}

} // namespace

TEST(FifteenDigits, MatchesCorrectlyRoundedDigits) {
    std::mt19937_64 generator(99);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> order(-8, 14);
    for (int i = 0; i < 200'000; ++i)
        ExpectMatchesReference(mantissa(generator) * std::pow(10.0, order(generator)));
    // Exact ties at the sixteenth digit go to the even neighbour, and rounding up may reach 10^15.
    for (double value : {100000000000000.5, 100000000000001.5, 999999999999999.5, 999999999999999.4, 1.0005,
                         0.1, 0.3, 1.0, 9.999999999999999, 1e-7, 123.456})
        ExpectMatchesReference(value);
}

TEST(FifteenDigits, LeavesValuesOutsideItsRangeToTheGeneralPath) {
    std::uint64_t digits = 0;
    int scale = 0;
    EXPECT_FALSE(Idle::FifteenDigits(0, digits, scale));
    EXPECT_FALSE(Idle::FifteenDigits(-1, digits, scale));
    EXPECT_FALSE(Idle::FifteenDigits(1e15, digits, scale));
    EXPECT_FALSE(Idle::FifteenDigits(1e-20, digits, scale));
    EXPECT_FALSE(Idle::FifteenDigits(INFINITY, digits, scale));
    EXPECT_TRUE(Idle::FifteenDigits(999999999999999.4, digits, scale));
}
