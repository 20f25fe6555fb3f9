/*
 * Pins down the stored mantissa and order of ScientificNotation, often to the last bit, because
 * its results carry the rounding errors of powers of 0.1. Random and boundary values are compared
 * with PlainNormalise, which spells out the normalisation, and fixed cases cover each operator,
 * the comparisons and Pow. Several cases concern zeros that keep an order and fields that
 * FromFields leaves unnormalised, since the operators treat both specially.
 */
#include "core/ScientificNotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>

using Idle::Game::ScientificNotation;

namespace {

// The normalisation written plainly with a logarithm and a power call, as the fast one must match bit
// for bit. Read through volatile so that the compiler calls the runtime functions.
std::pair<double, int> PlainNormalise(double x) {
    // The logarithm of zero is minus infinity, which must not be converted to an int.
    if (x == 0) return {0, 0};
    volatile double tenth = 0.1;
    volatile double input = x;
    // The cast truncates towards zero, so for values below 1 the order usually comes out one too
    // high. For 0.05 the logarithm is about -1.3 and e is -1, which gives m = 0.5; the step below
    // turns that into 5 and -2.
    int e = static_cast<int>(std::log10(input));
    double m = std::pow(tenth, e) * x;
    if (m < 1) {
        m = m * 10;
        e = e - 1;
    }
    return {m, e};
}

// Compares with exact equality, so a difference in the last bit fails. Cases that allow rounding
// use EXPECT_DOUBLE_EQ instead.
void ExpectFields(ScientificNotation value, double mantissa, int order) {
    EXPECT_EQ(value.Mantissa(), mantissa);
    EXPECT_EQ(value.Order(), order);
}

void ExpectSame(ScientificNotation actual, ScientificNotation expected) {
    EXPECT_EQ(actual.Mantissa(), expected.Mantissa());
    EXPECT_EQ(actual.Order(), expected.Order());
}

} // namespace

TEST(ScientificNotation, NormalisationCarriesThePowerFunctionsRoundingErrors) {
    ExpectFields(ScientificNotation(0.0), 0, 0);
    // 0.1 squared is slightly more than 0.01 in a double, and multiplying by 150 carries the
    // excess into the last digit.
    ExpectFields(ScientificNotation(150.0), 1.5000000000000002, 2);
    ExpectFields(ScientificNotation(0.05), 5, -2);
    // Only the order is checked, as the mantissa may carry a similar excess.
    EXPECT_EQ(ScientificNotation(1000.0).Order(), 3);
    ExpectFields(ScientificNotation(7.0), 7, 0);
}

TEST(ScientificNotation, ConstructorNormalisesAndAddsTheOrder) {
    // 15 normalises to 1.5 with order 1, and adding 3 gives 4.
    ExpectFields(ScientificNotation(15, 3), 1.5, 4);
    // A zero keeps the order it was given, so IsZero has to go by the mantissa and not by both
    // fields.
    ExpectFields(ScientificNotation(0, 7), 0, 7);
    EXPECT_TRUE(ScientificNotation(0, 7).IsZero());
    EXPECT_FALSE(ScientificNotation(1, 0).IsZero());
    ExpectFields(ScientificNotation::FromFields(150, 0), 150, 0); // data assets keep their fields
}

TEST(ScientificNotation, FastNormalisationIsBitIdenticalToThePlainOne) {
    std::mt19937_64 generator(20260101);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> order(-300, 300);
    // ASSERT inside a lambda leaves only the lambda, so later values are still checked after a
    // failure.
    auto check = [](double x) {
        const auto [m, e] = PlainNormalise(x);
        const ScientificNotation fast(x);
        ASSERT_EQ(fast.Mantissa(), m) << x;
        ASSERT_EQ(fast.Order(), e) << x;
    };
    for (int i = 0; i < 100'000; ++i) check(mantissa(generator) * std::pow(10.0, order(generator)));
    for (int i = 0; i < 100'000; ++i)
        check(mantissa(generator) * mantissa(generator)); // products of mantissas
    // Around every power of ten, where the logarithm steps from one integer to the next.
    for (int n = -307; n <= 308; ++n) {
        // The exponents stop at -307 and 308 so that the powers and their close neighbours remain
        // finite, normal doubles.
        double below = std::pow(10.0, n);
        double above = below;
        for (int step = 0; step < 40; ++step) {
            check(below);
            check(above);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, std::numeric_limits<double>::infinity());
        }
    }
}

TEST(ScientificNotation, AdditionAlignsOrdersAndDropsOperandsSevenOrdersSmaller) {
    // The orders are 6 apart, the widest gap still aligned: 1 becomes 0.000001 of the larger
    // mantissa. One order more and the smaller operand is dropped, whichever side it stands on.
    const ScientificNotation sum = ScientificNotation(1e6) + ScientificNotation(1.0);
    EXPECT_DOUBLE_EQ(sum.Mantissa(), 1.000001);
    EXPECT_EQ(sum.Order(), 6);
    ExpectSame(ScientificNotation(1e7) + ScientificNotation(1.0), ScientificNotation(1e7));
    ExpectSame(ScientificNotation(1.0) + ScientificNotation(1e7), ScientificNotation(1e7));
    // The sum 12 is normalised as 0.1 * 12, which lands just above 1.2.
    ExpectFields(ScientificNotation(5.0) + ScientificNotation(7.0), 1.2000000000000002, 1);
    ExpectFields(ScientificNotation() + ScientificNotation(3.0), 3, 0);
}

TEST(ScientificNotation, ZeroLeftWithAnOrderDoesNotSwallowLaterAmounts) {
    const ScientificNotation spentAll = ScientificNotation(1.5e9) - ScientificNotation(1.5e9);
    // The difference is zero but keeps the minuend's order 9.
    ExpectFields(spentAll, 0, 9);
    // 500 has order 2, seven below the zero's 9. By the gap alone it would be dropped, so a zero
    // with the larger order must give way to the other operand.
    ExpectSame(spentAll + ScientificNotation(500.0), ScientificNotation(500.0));
    ExpectSame(ScientificNotation(500.0) + spentAll, ScientificNotation(500.0));
    // The zero of order 12 gives way to the other operand even though that is zero too, hence
    // order 3.
    ExpectFields(ScientificNotation(0, 12) + ScientificNotation(0, 3), 0, 3);
    // Within six orders the aligned sum already counts the smaller operand.
    EXPECT_EQ((ScientificNotation(0, 5) + ScientificNotation(3.0)).Order(), 0);
}

TEST(ScientificNotation, AdditionMatchesThePlainDefinition) {
    std::mt19937_64 generator(7);
    std::uniform_real_distribution<double> mantissa(1, 10);
    // Orders from 0 to 9 produce gaps on both sides of the limit of 6, so both branches below are
    // exercised.
    std::uniform_int_distribution<int> order(0, 9);
    volatile double tenth = 0.1;
    for (int i = 0; i < 20'000; ++i) {
        const ScientificNotation a(mantissa(generator), order(generator));
        const ScientificNotation b(mantissa(generator), order(generator));
        const bool bFirst = b.Order() > a.Order();
        const ScientificNotation& p = bFirst ? b : a;
        const ScientificNotation& q = bFirst ? a : b;
        const int d = p.Order() - q.Order();
        // No rule for zero is needed here, because the generated mantissas are never zero.
        const double x = d > 6 ? p.Mantissa() : p.Mantissa() + std::pow(tenth, d) * q.Mantissa();
        const auto [m, e] = PlainNormalise(x);
        const ScientificNotation sum = a + b;
        ASSERT_EQ(sum.Mantissa(), m);
        ASSERT_EQ(sum.Order(), p.Order() + e);
    }
}

TEST(ScientificNotation, SubtractionNeverGoesBelowZero) {
    // A negative result becomes a plain zero with order 0, unlike the exact cancellation of 100 -
    // 100 below, which keeps order 2.
    ExpectFields(ScientificNotation(5.0) - ScientificNotation(7.0), 0, 0);
    ExpectFields(ScientificNotation(1e3) - ScientificNotation(1e5), 0, 0);
    // Nine orders apart, the subtrahend is too small to count and the minuend comes back
    // unchanged.
    ExpectSame(ScientificNotation(1e9) - ScientificNotation(1.0), ScientificNotation(1e9));
    ExpectFields(ScientificNotation(100.0) - ScientificNotation(100.0), 0, 2);
    ExpectFields(ScientificNotation(7.0) - ScientificNotation(5.0), 2, 0);
    // A zero subtrahend returns the minuend as it came, even unnormalised.
    ExpectFields(ScientificNotation::FromFields(150, 0) - ScientificNotation(0, 9), 150, 0);
    // 1 - 0.000001 = 0.999999 is below 1, so normalising makes it 9.99999 and lowers the order
    // from 6 to 5.
    const ScientificNotation difference = ScientificNotation(1e6) - ScientificNotation(1.0);
    EXPECT_DOUBLE_EQ(difference.Mantissa(), 9.99999);
    EXPECT_EQ(difference.Order(), 5);
}

TEST(ScientificNotation, MultiplicationAndDivision) {
    ExpectFields(ScientificNotation(1.5, 3) * ScientificNotation(4, 2), 6, 5);
    // 5 * 4 = 20 normalises to 2 and adds one to the order sum of 5.
    ExpectFields(ScientificNotation(5, 3) * ScientificNotation(4, 2), 2, 6);
    // A zero product keeps the sum of the orders, here 7, while a zero dividend below gives order
    // 0.
    ExpectFields(ScientificNotation(0, 3) * ScientificNotation(5, 4), 0, 7);
    ExpectFields(ScientificNotation(1.5, 3) * 2.0, 3, 3);
    ExpectFields(ScientificNotation(5, 3) * 4.0, 2, 4);
    ExpectFields(ScientificNotation(3, 6) / ScientificNotation(1.5, 2), 2, 4);
    // 1 / 4 = 0.25 normalises to 2.5 and takes one from the order difference of 4.
    ExpectFields(ScientificNotation(1, 6) / ScientificNotation(4, 2), 2.5, 3);
    ExpectFields(ScientificNotation(0, 6) / ScientificNotation(4, 2), 0, 0);
}

TEST(ScientificNotation, ComparisonsLookAtZeroThenOrderThenSixDecimals) {
    const ScientificNotation zeroOfOrder5(0, 5);
    const ScientificNotation hundredFifty(150.0);
    // The zero has the larger order, 5 against 2, so comparing orders first would give the wrong
    // answer.
    EXPECT_TRUE(zeroOfOrder5 < hundredFifty);
    EXPECT_FALSE(zeroOfOrder5 >= hundredFifty);
    EXPECT_TRUE(hundredFifty > zeroOfOrder5);
    EXPECT_TRUE(ScientificNotation() <= ScientificNotation(0, 9));
    EXPECT_TRUE(ScientificNotation() >= ScientificNotation(0, 9));

    // At six decimals the mantissa 9.9999999999 would round to 10, but order 2 against 3 settles
    // the comparison first.
    EXPECT_TRUE(ScientificNotation(999.99999999) < ScientificNotation(1000.0));
    const ScientificNotation a(1.0000001, 3);
    const ScientificNotation b(1.0000004, 3);
    // Both mantissas round to 1.000000 at six decimals, so the two values count as equal in all
    // four comparisons.
    EXPECT_FALSE(a < b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(a >= b);
    EXPECT_FALSE(a > b);
    EXPECT_TRUE(ScientificNotation(1.000001, 3) > ScientificNotation(1.0, 3));
    EXPECT_TRUE(ScientificNotation(2.0) < 3.0); // plain numbers convert
}

TEST(ScientificNotation, PowMultipliesStepByStep) {
    ExpectFields(ScientificNotation::Pow(ScientificNotation(7.5, 40), 0), 1, 0);
    // An exponent of 1 returns the base as it came, even unnormalised, while the negative exponent
    // below multiplies nothing but does normalise it.
    ExpectFields(ScientificNotation::Pow(ScientificNotation::FromFields(150, 0), 1), 150, 0);
    ExpectFields(ScientificNotation::Pow(ScientificNotation::FromFields(150, 0), -2), 1.5000000000000002, 2);
    ExpectFields(ScientificNotation::Pow(1.5, 3), 3.375, 0);
    const ScientificNotation trillion = ScientificNotation::Pow(1e3, 4);
    // Repeated products of rounded mantissas may miss 1 by a few last bits, so the comparison
    // allows for that; the order must be exactly 4 * 3 = 12.
    EXPECT_DOUBLE_EQ(trillion.Mantissa(), 1);
    EXPECT_EQ(trillion.Order(), 12);
    const ScientificNotation kilo = ScientificNotation::Pow(ScientificNotation(2.0), 10);
    EXPECT_DOUBLE_EQ(kilo.Mantissa(), 1.024);
    EXPECT_EQ(kilo.Order(), 3);

    // Each step multiplies by the base's mantissa as it came, not by a power computed at once.
    const ScientificNotation base(1.07, 0);
    // Starts from the base itself, so 99 multiplications give the hundredth power. The constructor
    // normalises each product, and the order so far is added back.
    ScientificNotation expected = base;
    for (int i = 1; i < 100; ++i)
        expected = ScientificNotation(expected.Mantissa() * base.Mantissa(), expected.Order());
    ExpectSame(ScientificNotation::Pow(base, 100), expected);
}

TEST(ScientificNotation, ValuesOutsideTheGamesRangeStayReadable) {
    // No amount of the game is negative, tiny or infinite; these only must not break the type.
    ExpectFields(ScientificNotation(-150.0), -1.5000000000000002, 2);
    // This is the smallest positive double. Scaling it in one step would need 10^324, which is
    // beyond the range of a double.
    const ScientificNotation tiny(5e-324);
    EXPECT_GE(tiny.Mantissa(), 1);
    EXPECT_LT(tiny.Mantissa(), 10);
    EXPECT_EQ(tiny.Order(), -324);
    EXPECT_TRUE(std::isinf(ScientificNotation(std::numeric_limits<double>::infinity()).Mantissa()));
    // The orders add up to one more than the largest int, which wraps round to the smallest.
    ExpectFields(ScientificNotation(1, std::numeric_limits<int>::max()) * ScientificNotation(1, 1), 1,
                 std::numeric_limits<int>::min()); // orders wrap like 32-bit integers
    // Orders further apart than an int holds are still too far apart to align, not a wrapped small gap.
    ExpectFields(ScientificNotation(1, std::numeric_limits<int>::max()) +
                     ScientificNotation(1, std::numeric_limits<int>::min()),
                 1, std::numeric_limits<int>::max());
}
