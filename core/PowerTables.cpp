/*
 * Builds tables of powers and log10 crossing points once, then finds the truncated log10 of a
 * double without calling log10. The constructor shifts each crossing point by single representable
 * doubles until log10 agrees on both sides. Above and Below guess an order from the binary
 * exponent and walk those tables to the exact one.
 */
#include "core/PowerTables.h"

#include <limits>

namespace Idle::Game {

namespace {

constexpr double kLog10Of2 = 0.30102999566398119521;

// The unbiased binary exponent of a positive finite double (subnormals read as -1023).
int BinaryExponent(double x) {
    return static_cast<int>((std::bit_cast<std::uint64_t>(x) >> 52) & 0x7FF) - 1023;
}

} // namespace

PowerTables::PowerTables() {
    // Read through volatile so that the compiler cannot fold the calls with its own exact arithmetic.
    volatile double tenth = 0.1;
    volatile double ten = 10.0;
    for (int e = kMinOrder; e <= kMaxOrder; ++e) {
        _tenthPowers[static_cast<std::size_t>(e - kMinOrder)] = std::pow(tenth, e);
        _tenPowers[static_cast<std::size_t>(e - kMinOrder)] = std::pow(ten, e);
    }

    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    _up[0] = 1;
    for (int n = 1; n <= kMaxOrder; ++n) {
        double c = TenPower(n);
        while (std::log10(c) < n) c = std::nextafter(c, kInfinity);
        for (double below = std::nextafter(c, 0.0); std::log10(below) >= n; below = std::nextafter(c, 0.0))
            c = below;
        _up[static_cast<std::size_t>(n)] = c;
    }
    // Ends the upward walk in Above, since no finite x reaches infinity.
    _up[kMaxOrder + 1] = kInfinity;

    _down[0] = 1;
    for (int k = 1; k <= -kMinOrder; ++k) {
        double c = TenPower(-k);
        while (c > 0 && std::log10(c) > -k) c = std::nextafter(c, 0.0);
        for (double above = std::nextafter(c, kInfinity); std::log10(above) <= -k;
             above = std::nextafter(c, kInfinity))
            c = above;
        _down[static_cast<std::size_t>(k)] = c;
    }
}

int PowerTables::Above(double x) const {
    // For 1000 the binary exponent 9 gives 2.7, so the guess is 2 and the first loop raises it to
    // 3.
    int n = static_cast<int>(BinaryExponent(x) * kLog10Of2);
    n = n < 2 ? 2 : (n > kMaxOrder ? kMaxOrder : n);
    while (x >= _up[static_cast<std::size_t>(n + 1)]) ++n;
    while (x < _up[static_cast<std::size_t>(n)]) --n;
    return n;
}

int PowerTables::Below(double x) const {
    int k = static_cast<int>(-BinaryExponent(x) * kLog10Of2);
    // Subnormals start at k = 307 and the first loop carries the smaller ones further; its bound
    // on k keeps the index inside _down.
    k = k < 1 ? 1 : (k > -kMinOrder ? -kMinOrder : k);
    while (k < -kMinOrder && x <= _down[static_cast<std::size_t>(k + 1)]) ++k;
    while (x > _down[static_cast<std::size_t>(k)]) --k;
    return -k;
}

} // namespace Idle::Game
