#pragma once

#include <cstdint>

namespace Idle {

// A draw over [lo, hi) such as Random::Range; the random helpers take one so that tests can choose draws.
using DrawFunction = int (*)(int lo, int hi);

// The game's uniform random sources: one for its choices (enemies, looks, drops, shuffles), and one of
// their own for the masks of masked values, so that masking a value never shifts the game's draws and
// a seeded run replays the same whatever is masked. Both are seeded from the system on first use;
// Seed makes every later draw of the game's choices repeatable. Main thread only.
class Random {
public:
    // Restarts the sequence from `seed`.
    static void Seed(std::uint64_t seed);
    // A uniformly drawn r with lo <= r < hi; lo when hi == lo. Throws std::invalid_argument when hi < lo.
    static int Range(int lo, int hi);
    // The same, from the masks' generator, which Seed leaves alone.
    static int MaskRange(int lo, int hi);
};

} // namespace Idle
