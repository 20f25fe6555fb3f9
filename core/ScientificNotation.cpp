// Arithmetic and comparisons of big numbers. Results are defined operation by operation on doubles;
// the power tables only replace calls of std::pow and std::log10 by look-ups of the same results.
#include "core/ScientificNotation.h"

#include "core/PowerTables.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Idle::Game {

namespace {

#if defined(__SSE2__)
// A double in the low lane of an SSE register. Choosing between two candidates by a mask and a maximum
// costs no branch, which random operands mispredict about half the time; kept in its register through a
// loop, the lane also spares the moves that each conversion from a plain double adds.
class Lane {
public:
    explicit Lane(double x) : _v(_mm_set_sd(x)) {}
    [[nodiscard]] double Value() const { return _mm_cvtsd_f64(_v); }
    friend Lane operator*(Lane a, Lane b) { return Lane(_mm_mul_sd(a._v, b._v)); }
    // The larger of a and b; neither may be NaN.
    friend Lane Max(Lane a, Lane b) { return Lane(_mm_max_sd(a._v, b._v)); }
    // keep where x < bound, else 0.
    friend Lane KeepBelow(Lane x, Lane bound, Lane keep) {
        return Lane(_mm_and_pd(_mm_cmplt_sd(x._v, bound._v), keep._v));
    }

private:
    explicit Lane(__m128d v) : _v(v) {}
    __m128d _v;
};
#else
class Lane {
public:
    explicit Lane(double x) : _v(x) {}
    [[nodiscard]] double Value() const { return _v; }
    friend Lane operator*(Lane a, Lane b) { return Lane(a._v * b._v); }
    friend Lane Max(Lane a, Lane b) { return Lane(a._v > b._v ? a._v : b._v); }
    friend Lane KeepBelow(Lane x, Lane bound, Lane keep) { return Lane(x._v < bound._v ? keep._v : 0.0); }

private:
    double _v;
};
#endif

// Order arithmetic wraps like 32-bit integers instead of overflowing (orders near 2^31 are never reached).
int AddOrders(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
int SubtractOrders(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Rounds to 6 decimal places with ties to even, by scaling (as the comparisons define it).
double RoundToSixPlaces(double x) {
    if (!(std::fabs(x) < 1e16)) return x;
    return std::nearbyint(x * 1e6) / 1e6;
}

template <class Op>
bool Compare(double am, int ao, double bm, int bo, Op op) {
    if (am == 0 || bm == 0) return op(am, bm);
    if (ao != bo) return op(ao, bo);
    return op(RoundToSixPlaces(am), RoundToSixPlaces(bm));
}

// ScientificNotation::_epsilon, which the operators check against it.
constexpr std::uint32_t kAlignedOrders = 6;

// Where products and sums of mantissas normalise by a shortcut: [1, hundred).
struct ProductRange {
    Lane ten{0.0};    // the first double whose log10 reaches 1
    double hundred{}; // the first whose log10 reaches 2
    Lane tenthPower{0.0};
    // The largest mantissa the shortcut returns: just below ten, or 0.1 x for the largest x (which can
    // round up to 10 itself).
    double largest{};
};

// Constants of the arithmetic's shortcuts, read from the power tables once.
struct Shortcuts {
    ProductRange product;
    Lane one{1.0};
    Lane ten{0.0};  // as in product
    double tenth{}; // the last double whose log10 is at most -1
    Lane tenPower{10.0};
    std::array<double, kAlignedOrders + 2> align{};

    // The factor that aligns an operand d orders smaller: 0.1^d up to kAlignedOrders, 0 past it.
    [[nodiscard]] double Align(std::uint32_t d) const { return align[std::min(d, kAlignedOrders + 1)]; }
};

// Built on first use; apart from that first time, the look-up is one load and a predicted branch, so the
// operators' fast paths keep their values in registers instead of saving them around a guarded call.
std::atomic<const Shortcuts*> preparedShortcuts{nullptr};

[[gnu::noinline, gnu::cold]] const Shortcuts& PrepareShortcuts() {
    static const Shortcuts shortcuts = [] {
        const PowerTables& tables = PowerTables::Get();
        Shortcuts s;
        s.ten = Lane(tables.FirstWithLog10AtLeast(1));
        s.tenth = tables.LastWithLog10AtMostMinus(1);
        s.product.ten = s.ten;
        s.product.tenthPower = Lane(tables.TenthPower(1));
        s.product.hundred = tables.FirstWithLog10AtLeast(2);
        // From 10 up the shortcut takes 0.1 x as it is; the general rule would scale it again where it
        // fell below 1. Rounding is monotonic, so checking the lowest such x covers them all; should it
        // fail, the shortcut keeps to [1, 10), where no scaling happens.
        if ((s.product.tenthPower * s.ten).Value() < 1) s.product.hundred = s.ten.Value();
        const double belowHundred = std::nextafter(s.product.hundred, 0.0);
        s.product.largest =
            std::max(std::nextafter(s.ten.Value(), 0.0), (s.product.tenthPower * Lane(belowHundred)).Value());
        for (std::uint32_t d = 0; d <= kAlignedOrders; ++d)
            s.align[d] = tables.TenthPower(static_cast<int>(d));
        return s;
    }();
    preparedShortcuts.store(&shortcuts, std::memory_order_release);
    return shortcuts;
}

inline const Shortcuts& GetShortcuts() {
    const Shortcuts* shortcuts = preparedShortcuts.load(std::memory_order_acquire);
    if (shortcuts == nullptr) [[unlikely]]
        return PrepareShortcuts();
    return *shortcuts;
}

// A normalised mantissa with the carry to add to the order, or ok false where the general rule applies.
struct Step {
    Lane mantissa;
    int carry;
    bool ok;
};

// The normalisation of x in [1, 100), the range of a product of two mantissas and of an aligned sum:
// x itself below the point where log10 reaches 1, else 0.1 x with carry 1 (0.1 x is at most x, so the
// maximum of it and the masked x picks the right one). Bit for bit the general rule on that range; ok is
// false outside it.
Step BelowHundred(ProductRange r, Lane x) {
    const double v = x.Value();
    const Lane m = Max(x * r.tenthPower, KeepBelow(x, r.ten, x));
    return {m, v >= r.ten.Value() ? 1 : 0, v >= 1 && v < r.hundred};
}

// The normalisation of x in (0.1, 10), the range of a quotient of two mantissas: x itself from 1, else
// 10 x with carry -1 (10 x is at least x). Bit for bit the general rule on that range.
Step AboveTenth(const Shortcuts& s, Lane x) {
    const double v = x.Value();
    const Lane m = Max(x, KeepBelow(x, s.one, x * s.tenPower));
    return {m, v < 1 ? -1 : 0, v > s.tenth && v < s.ten.Value()};
}

} // namespace

ScientificNotation ScientificNotation::ConvertMantissa(double x) {
    if (x == 0) return {};
    if (!std::isfinite(x)) return FromFields(x, 0); // nothing to normalise; no amount gets here
    if (x < 0) {
        // Amounts are never negative; normalise the magnitude so that such a value stays readable.
        const ScientificNotation magnitude = ConvertMantissa(-x);
        return FromFields(-magnitude._mantissa, magnitude._order);
    }
    const PowerTables& tables = PowerTables::Get();
    int e = tables.TruncatedLog10(x);
    if (e <= -309) {
        // 0.1^e overflows for the smallest subnormals: scale them into range first.
        const ScientificNotation scaled = ConvertMantissa(x * 1e300);
        return FromFields(scaled._mantissa, scaled._order - 300);
    }
    double m = tables.TenthPower(e) * x;
    if (m < 1) {
        m = m * 10;
        e = e - 1;
    }
    return FromFields(m, e);
}

ScientificNotation::ScientificNotation(double mantissa, int order) {
    const ScientificNotation normal = ConvertMantissa(mantissa);
    _mantissa = normal._mantissa;
    _order = AddOrders(normal._order, order);
}

ScientificNotation::ScientificNotation(double value) : ScientificNotation(ConvertMantissa(value)) {}

ScientificNotation ScientificNotation::Additional(ScientificNotation p, ScientificNotation q) {
    // p has the larger order, so the true difference fits unsigned even where the signed one would wrap.
    const std::uint32_t d = static_cast<std::uint32_t>(p._order) - static_cast<std::uint32_t>(q._order);
    if (d <= _epsilon)
        return ScientificNotation(
            p._mantissa + PowerTables::Get().TenthPower(static_cast<int>(d)) * q._mantissa, p._order);
    // A zero keeps the order it was left with (1e9 - 1e9 is 0 with order 9); dropping the other operand
    // against it would swallow every later small amount, so the sum is that operand.
    if (p._mantissa == 0) return ScientificNotation(q._mantissa, q._order);
    return ScientificNotation(p._mantissa, p._order);
}

ScientificNotation operator+(ScientificNotation a, ScientificNotation b) {
    static_assert(ScientificNotation::_epsilon == kAlignedOrders);
    const Shortcuts& s = GetShortcuts();
    // The operand of the larger order first (a when equal, where the aligned sum is a's mantissa plus b's),
    // picked by index rather than by a branch.
    const ScientificNotation operands[2] = {a, b};
    const std::size_t first = b._order > a._order ? 1 : 0;
    const ScientificNotation p = operands[first];
    const ScientificNotation q = operands[1 - first];
    const std::uint32_t d = static_cast<std::uint32_t>(p._order) - static_cast<std::uint32_t>(q._order);
    // Past _epsilon the factor is 0 and x is p's mantissa, as dropping q gives.
    const double x = p._mantissa + s.Align(d) * q._mantissa;
    const Step step = BelowHundred(s.product, Lane(x));
    if (step.ok)
        return ScientificNotation::FromFields(step.mantissa.Value(), AddOrders(p._order, step.carry));
    // Zeros, unnormalised fields and infinities take the rule as written.
    if (a._order == b._order) return ScientificNotation(a._mantissa + b._mantissa, a._order);
    return first == 1 ? ScientificNotation::Additional(b, a) : ScientificNotation::Additional(a, b);
}

ScientificNotation operator-(ScientificNotation a, ScientificNotation b) {
    if (b._mantissa == 0) return a;
    const int d = SubtractOrders(a._order, b._order);
    if (d < 0) return {};
    const Shortcuts& s = GetShortcuts();
    const double x = a._mantissa - s.Align(static_cast<std::uint32_t>(d)) * b._mantissa;
    // A difference in [1, 10) is its own normalisation. Past _epsilon x is a's mantissa, so this also
    // returns a normalised a as it came when b is too small to count.
    if (x >= 1 && x < s.ten.Value()) return ScientificNotation::FromFields(x, a._order);
    if (d > ScientificNotation::_epsilon) return a;
    if (x < 0) return {};
    return ScientificNotation(x, a._order);
}

ScientificNotation operator*(ScientificNotation a, ScientificNotation b) {
    const int order = AddOrders(a._order, b._order);
    const Lane x = Lane(a._mantissa) * Lane(b._mantissa);
    const Step step = BelowHundred(GetShortcuts().product, x);
    if (step.ok) return ScientificNotation::FromFields(step.mantissa.Value(), AddOrders(order, step.carry));
    return ScientificNotation(x.Value(), order);
}

ScientificNotation operator*(ScientificNotation a, double factor) {
    const Lane x = Lane(a._mantissa) * Lane(factor);
    const Step step = BelowHundred(GetShortcuts().product, x);
    if (step.ok)
        return ScientificNotation::FromFields(step.mantissa.Value(), AddOrders(a._order, step.carry));
    return ScientificNotation(x.Value(), a._order);
}

ScientificNotation operator/(ScientificNotation a, ScientificNotation b) {
    if (a._mantissa == 0) return {};
    const int order = SubtractOrders(a._order, b._order);
    const double x = a._mantissa / b._mantissa;
    const Step step = AboveTenth(GetShortcuts(), Lane(x));
    if (step.ok) return ScientificNotation::FromFields(step.mantissa.Value(), AddOrders(order, step.carry));
    return ScientificNotation(x, order);
}

bool operator>(ScientificNotation a, ScientificNotation b) {
    return Compare(a._mantissa, a._order, b._mantissa, b._order, [](auto x, auto y) { return x > y; });
}
bool operator<(ScientificNotation a, ScientificNotation b) {
    return Compare(a._mantissa, a._order, b._mantissa, b._order, [](auto x, auto y) { return x < y; });
}
bool operator>=(ScientificNotation a, ScientificNotation b) {
    return Compare(a._mantissa, a._order, b._mantissa, b._order, [](auto x, auto y) { return x >= y; });
}
bool operator<=(ScientificNotation a, ScientificNotation b) {
    return Compare(a._mantissa, a._order, b._mantissa, b._order, [](auto x, auto y) { return x <= y; });
}

ScientificNotation ScientificNotation::Pow(ScientificNotation value, int power) {
    if (power == 1) return value;
    if (power == 0) return FromFields(1, 0);
    const ProductRange range = GetShortcuts().product;
    const Lane factor(value._mantissa);
    const Step first = BelowHundred(range, factor);
    const ScientificNotation start =
        first.ok ? FromFields(first.mantissa.Value(), AddOrders(first.carry, value._order))
                 : ScientificNotation(value._mantissa, value._order);
    if (power < 2) return start;
    // Each step multiplies by the base's mantissa as it came and normalises the product, so the steps form
    // one chain, whose length is what Pow costs: the mantissa stays in its register and the normalisation
    // costs no branch. The orders add up the same in any order, as they wrap.
    const auto steps = static_cast<std::uint32_t>(power - 1);
    auto order = static_cast<std::uint32_t>(start._order) + steps * static_cast<std::uint32_t>(value._order);
    Lane mantissa(start._mantissa);
    // With the factor and the first mantissa at least 1 and the largest mantissa times the factor below
    // 100, no product leaves the shortcut's range (rounding is monotonic), so no step needs checking.
    const bool inRange = value._mantissa >= 1 && start._mantissa >= 1 && start._mantissa <= range.largest &&
                         (Lane(range.largest) * factor).Value() < range.hundred;
    if (inRange) {
        for (std::uint32_t i = 0; i < steps; ++i) {
            const Lane x = mantissa * factor;
            order += x.Value() >= range.ten.Value() ? 1 : 0;
            mantissa = Max(x * range.tenthPower, KeepBelow(x, range.ten, x));
        }
        return FromFields(mantissa.Value(), static_cast<int>(order));
    }
    for (std::uint32_t i = 0; i < steps; ++i) {
        const Lane x = mantissa * factor;
        const Step step = BelowHundred(range, x);
        if (step.ok) {
            mantissa = step.mantissa;
            order += static_cast<std::uint32_t>(step.carry);
        } else {
            const ScientificNotation general = ConvertMantissa(x.Value());
            mantissa = Lane(general._mantissa);
            order += static_cast<std::uint32_t>(general._order);
        }
    }
    return FromFields(mantissa.Value(), static_cast<int>(order));
}

ScientificNotation ScientificNotation::Pow(double value, int power) {
    return Pow(ScientificNotation(value), power);
}

} // namespace Idle::Game
