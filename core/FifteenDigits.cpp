#include "core/FifteenDigits.h"

#include <array>
#include <bit>

namespace Idle {

namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr std::uint64_t kLow = 100'000'000'000'000ULL;    // 10^14
constexpr std::uint64_t kHigh = 1'000'000'000'000'000ULL; // 10^15
constexpr int kMaxScale = 22;                             // 5^22 < 2^52 keeps the products within 128 bits

constexpr std::array<std::uint64_t, kMaxScale + 1> kPowersOf5 = [] {
    std::array<std::uint64_t, kMaxScale + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
    return powers;
}();

// floor(mantissa x 2^exponent2 x 10^scale) and whether the dropped part is below, at or above one half.
struct Scaled {
    std::uint64_t floor;
    int half; // -1 below, 0 exactly half, 1 above
};

Scaled Scale(std::uint64_t mantissa, int exponent2, int scale) {
    const Uint128 product = static_cast<Uint128>(mantissa) * kPowersOf5[static_cast<std::size_t>(scale)];
    const int shift = exponent2 + scale;
    if (shift >= 0) return {static_cast<std::uint64_t>(product << shift), -1};
    const int right = -shift;
    if (right >= 128) return {0, product == 0 ? -1 : -1};
    const Uint128 rest = product & ((static_cast<Uint128>(1) << right) - 1);
    const Uint128 half = static_cast<Uint128>(1) << (right - 1);
    return {static_cast<std::uint64_t>(product >> right), rest < half ? -1 : (rest == half ? 0 : 1)};
}

} // namespace

bool FifteenDigits(double value, std::uint64_t& digits, int& scale) {
    if (!(value > 0) || value >= 1e15) return false;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) return false; // subnormal
    const std::uint64_t mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int exponent2 = biased - 1075; // value = mantissa x 2^exponent2

    // floor(log10(value)) is this estimate or one more; the scale puts the digits into [10^14, 10^15).
    const int estimate = ((biased - 1023) * 78913) >> 18; // floor(log2 x log10(2)) for this range
    int k = 14 - estimate;
    if (k < 0 || k > kMaxScale) return false;
    Scaled scaled = Scale(mantissa, exponent2, k);
    if (scaled.floor >= kHigh) {
        if (--k < 0) return false;
        scaled = Scale(mantissa, exponent2, k);
    }
    std::uint64_t rounded = scaled.floor;
    if (scaled.half > 0 || (scaled.half == 0 && (rounded & 1) != 0)) ++rounded;
    if (rounded == kHigh) {
        rounded = kLow;
        --k;
    }
    if (rounded < kLow) return false; // cannot happen for normal doubles; keep the exact fallback
    digits = rounded;
    scale = k;
    return true;
}

} // namespace Idle
