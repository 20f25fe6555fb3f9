#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Idle::Game {

// Powers of ten and the points where the runtime's log10 crosses each integer, computed once with the
// runtime's own std::pow and std::log10. Looking them up gives results bit-identical to calling those
// functions, at a fraction of the cost (compile-time folded powers can differ in the last bit).
class PowerTables {
public:
    static constexpr int kMinOrder = -324; // below the smallest subnormal double
    static constexpr int kMaxOrder = 308;  // the largest power of ten a double holds

    // The tables, built on first use.
    static const PowerTables& Get() {
        static const PowerTables tables;
        return tables;
    }

    // std::pow(0.1, e); e within [kMinOrder, kMaxOrder].
    [[nodiscard]] double TenthPower(int e) const {
        return _tenthPowers[static_cast<std::size_t>(e - kMinOrder)];
    }
    // std::pow(10.0, e) for any e.
    [[nodiscard]] double TenPower(int e) const {
        if (e < kMinOrder || e > kMaxOrder) return std::pow(10.0, e);
        return _tenPowers[static_cast<std::size_t>(e - kMinOrder)];
    }

    // static_cast<int>(std::log10(x)) (truncated toward zero) for a finite x > 0.
    [[nodiscard]] int TruncatedLog10(double x) const {
        if (x >= 1) {
            if (x < _up[1]) return 0;
            if (x < _up[2]) return 1;
            return Above(x);
        }
        if (x > _down[1]) return 0;
        return Below(x);
    }

    // The smallest double whose log10 is at least n, for n in [1, kMaxOrder + 1] (infinity for the last):
    // where the truncated log10 steps up to n.
    [[nodiscard]] double FirstWithLog10AtLeast(int n) const { return _up[static_cast<std::size_t>(n)]; }
    // The largest double whose log10 is at most -k, for k in [1, -kMinOrder]: where it steps down to -k.
    [[nodiscard]] double LastWithLog10AtMostMinus(int k) const { return _down[static_cast<std::size_t>(k)]; }

private:
    PowerTables();

    // Truncated log10 for x >= 100 and for x <= 0.1.
    [[nodiscard]] int Above(double x) const;
    [[nodiscard]] int Below(double x) const;

    static constexpr std::size_t kCount = kMaxOrder - kMinOrder + 1;
    std::array<double, kCount> _tenthPowers{};
    std::array<double, kCount> _tenPowers{};
    // _up[n]: the smallest double whose log10 is at least n (n >= 1).
    std::array<double, kMaxOrder + 2> _up{};
    // _down[k]: the largest double whose log10 is at most -k (k >= 1); 0 where there is none.
    std::array<double, -kMinOrder + 1> _down{};
};

} // namespace Idle::Game
