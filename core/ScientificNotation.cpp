// Arithmetic and comparisons of big numbers. Results are defined operation by operation on doubles;
// the power tables only replace calls of std::pow and std::log10 by look-ups of the same results.
#include "core/ScientificNotation.h"

#include "core/PowerTables.h"

#include <cmath>
#include <cstdint>

namespace Idle::Game {

namespace {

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
    const int d = SubtractOrders(p._order, q._order);
    if (d <= _epsilon)
        return ScientificNotation(p._mantissa + PowerTables::Get().TenthPower(d) * q._mantissa, p._order);
    // A zero keeps the order it was left with (1e9 - 1e9 is 0 with order 9); dropping the other operand
    // against it would swallow every later small amount, so the sum is that operand.
    if (p._mantissa == 0) return ScientificNotation(q._mantissa, q._order);
    return ScientificNotation(p._mantissa, p._order);
}

ScientificNotation operator+(ScientificNotation a, ScientificNotation b) {
    if (a._order == b._order) return ScientificNotation(a._mantissa + b._mantissa, a._order);
    return b._order > a._order ? ScientificNotation::Additional(b, a) : ScientificNotation::Additional(a, b);
}

ScientificNotation operator-(ScientificNotation a, ScientificNotation b) {
    if (b._mantissa == 0) return a;
    const int d = SubtractOrders(a._order, b._order);
    if (d < 0) return {};
    if (d > ScientificNotation::_epsilon) return a;
    const double x = a._mantissa - PowerTables::Get().TenthPower(d) * b._mantissa;
    if (x < 0) return {};
    return ScientificNotation(x, a._order);
}

ScientificNotation operator*(ScientificNotation a, ScientificNotation b) {
    return ScientificNotation(a._mantissa * b._mantissa, AddOrders(a._order, b._order));
}

ScientificNotation operator*(ScientificNotation a, double factor) {
    return ScientificNotation(a._mantissa * factor, a._order);
}

ScientificNotation operator/(ScientificNotation a, ScientificNotation b) {
    if (a._mantissa == 0) return {};
    return ScientificNotation(a._mantissa / b._mantissa, SubtractOrders(a._order, b._order));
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
    ScientificNotation result(value._mantissa, value._order);
    for (int i = 1; i < power; ++i) {
        const ScientificNotation step = ConvertMantissa(result._mantissa * value._mantissa);
        result._order = AddOrders(AddOrders(result._order, value._order), step._order);
        result._mantissa = step._mantissa;
    }
    return result;
}

ScientificNotation ScientificNotation::Pow(double value, int power) {
    return Pow(ScientificNotation(value), power);
}

} // namespace Idle::Game
