// Big-number arithmetic, comparisons and masked assignment allocate nothing. This program replaces
// the global allocation functions to count every allocation made between two points.
#include "core/ScientificNotation.h"
#include "core/SecureInt.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

// GCC pairs the inlined new of a library header with these frees and warns of a mismatch: both sides
// are the replacements below.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

using Idle::Game::ScientificNotation;

TEST(Allocation, ArithmeticComparisonsAndMaskingAllocateNothing) {
    const ScientificNotation a(1.5, 12);
    const ScientificNotation b(7.25, 9);
    (void)(a + b); // the first use builds the power tables, which is not counted
    SecureInt masked = 1;

    const long before = g_allocations.load();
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
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_TRUE(anyLess);
    EXPECT_EQ(static_cast<int>(masked), 1001);
}
