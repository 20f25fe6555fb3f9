#pragma once

#include <cstdint>

namespace Idle {

// A draw over [lo, hi) such as Random::Range; the random helpers take one so that tests can choose draws.
using DrawFunction = int (*)(int lo, int hi);

// The game's one uniform random source (masks, enemy choice, drops, shuffles). Seeded from the system
// on first use; Seed makes every later draw repeatable. Main thread only.
class Random {
public:
    // Restarts the sequence from `seed`.
    static void Seed(std::uint64_t seed);
    // A uniformly drawn r with lo <= r < hi; lo when hi == lo. Throws std::invalid_argument when hi < lo.
    static int Range(int lo, int hi);
};

} // namespace Idle
