/*
 * Turns 64-bit generator output into unbiased ints in a half-open range. Range and MaskRange share
 * Draw but hand it separate static generators, each with its own state. Seed replaces only the
 * state behind Range, so calling it midway restarts that sequence.
 */
#include "core/Random.h"

#include <array>
#include <chrono>
#include <random>
#include <stdexcept>

namespace Idle {

namespace {

// xoshiro256**: small, fast and of good quality; the state is seeded through splitmix64.
class Generator {
public:
    Generator() {
        std::uint64_t seed =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        try {
            std::random_device device;
            seed ^= (static_cast<std::uint64_t>(device()) << 32) | device();
        } catch (const std::exception&) {
            // No system entropy source: the clock alone still gives a different game each start.
        }
        Seed(seed);
    }

    void Seed(std::uint64_t seed) {
        // The four mixed counters differ and the mixing is one-to-one, so the words cannot all be
        // 0, a state Next would never leave.
        for (auto& word : _state) {
            seed += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            word = z ^ (z >> 31);
        }
    }

    std::uint64_t Next() {
        const std::uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
        const std::uint64_t t = _state[1] << 17;
        _state[2] ^= _state[0];
        _state[3] ^= _state[1];
        _state[1] ^= _state[2];
        _state[0] ^= _state[3];
        _state[2] ^= t;
        _state[3] = RotateLeft(_state[3], 45);
        return result;
    }

private:
    // k must stay within 1 to 63, as a shift by 64 is undefined.
    static std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<std::uint64_t, 4> _state{};
};

Generator& TheGenerator() {
    static Generator generator;
    return generator;
}

Generator& TheMaskGenerator() {
    static Generator generator;
    return generator;
}

int Draw(Generator& generator, int lo, int hi) {
    if (hi < lo) throw std::invalid_argument("Random.Range: the upper bound is below the lower bound");
    // Widened first because hi - lo can exceed an int; the span still fits 32 bits, so the product
    // below fits 64.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // An empty range returns without advancing the generator.
    if (span == 0) return lo;
    // Lemire's multiply-and-reject: unbiased, and one multiplication in nearly every draw.
    std::uint64_t product = (generator.Next() >> 32) * span;
    if ((product & 0xFFFFFFFFULL) < span) {
        // This is 2^32 mod span, which is below span, so the division is needed only when the low
        // half is too. For span 6 it is 4: rejecting low halves 0 to 3 leaves each result equally
        // many draws.
        const std::uint64_t threshold = (0x100000000ULL - span) % span;
        while ((product & 0xFFFFFFFFULL) < threshold) product = (generator.Next() >> 32) * span;
    }
    // The high half is the offset, 0 to span - 1: with lo 10, span 6 and a 32-bit draw of
    // 0xC0000000 it is 4, giving 14.
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(product >> 32));
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    TheGenerator().Seed(seed);
}

int Random::Range(int lo, int hi) {
    return Draw(TheGenerator(), lo, hi);
}

int Random::MaskRange(int lo, int hi) {
    return Draw(TheMaskGenerator(), lo, hi);
}

} // namespace Idle
