// Big-number arithmetic, comparisons and masked assignment allocate nothing. This program links the
// counting allocation functions to count every allocation made between two points.
#include "core/ScientificNotation.h"
#include "core/SecureInt.h"

#include <gtest/gtest.h>

#include "tests/support/CountingNew.h"

using Idle::Game::ScientificNotation;

TEST(Allocation, ArithmeticComparisonsAndMaskingAllocateNothing) {
    const ScientificNotation a(1.5, 12);
    const ScientificNotation b(7.25, 9);
    (void)(a + b); // the first use builds the power tables, which is not counted
    SecureInt masked = 1;

    const std::uint64_t before = AllocationCount();
    ScientificNotation sum = a;
    bool anyLess = false;
    for (int i = 0; i < 1000; ++i) {
        sum = sum + b;
        sum = sum - b * 0.5;
        sum = sum * ScientificNotation(1.0001);
        sum = sum / ScientificNotation(1.00005);
        anyLess = anyLess || sum < a || sum <= b || sum > a || sum >= b;
        sum = ScientificNotation::Pow(sum, 1) + ScientificNotation::Pow(1.01, 100);
        masked = masked + 1;
    }
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_TRUE(anyLess);
    EXPECT_EQ(static_cast<int>(masked), 1001);
}
