// The arithmetic's shortcuts against the operations written out plainly, step by step, with the
// runtime's logarithm and power functions: every result must match to the bit over many operands,
// normalised ones and the odd ones that data assets and spent balances leave (unnormalised mantissas,
// zeros with an order, values a hair either side of the points where the normalisation steps).
#include "core/ScientificNotation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

using Idle::Game::ScientificNotation;

namespace {

// The plain operations: a value as two fields, each operator as the rules state it.
namespace plain {

struct Value {
    double m = 0;
    int o = 0;
};

int Add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
int Sub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

double TenthPower(int e) {
    volatile double tenth = 0.1; // the runtime's pow, never a folded constant
    return std::pow(tenth, e);
}

Value Normalise(double x) {
    if (x == 0) return {};
    if (!std::isfinite(x)) return {x, 0};
    if (x < 0) {
        const Value magnitude = Normalise(-x);
        return {-magnitude.m, magnitude.o};
    }
    volatile double input = x;
    int e = static_cast<int>(std::log10(input));
    if (e <= -309) {
        const Value scaled = Normalise(x * 1e300);
        return {scaled.m, scaled.o - 300};
    }
    double m = TenthPower(e) * x;
    if (m < 1) {
        m = m * 10;
        e = e - 1;
    }
    return {m, e};
}

Value Make(double mantissa, int order) {
    const Value normal = Normalise(mantissa);
    return {normal.m, Add(normal.o, order)};
}

Value Sum(Value a, Value b) {
    if (a.o == b.o) return Make(a.m + b.m, a.o);
    const Value p = b.o > a.o ? b : a;
    const Value q = b.o > a.o ? a : b;
    const int d = Sub(p.o, q.o);
    if (d <= 6) return Make(p.m + TenthPower(d) * q.m, p.o);
    if (p.m == 0) return Make(q.m, q.o);
    return Make(p.m, p.o);
}

Value Difference(Value a, Value b) {
    if (b.m == 0) return a;
    const int d = Sub(a.o, b.o);
    if (d < 0) return {};
    if (d > 6) return a;
    const double x = a.m - TenthPower(d) * b.m;
    if (x < 0) return {};
    return Make(x, a.o);
}

Value Product(Value a, Value b) {
    return Make(a.m * b.m, Add(a.o, b.o));
}
Value Scaled(Value a, double factor) {
    return Make(a.m * factor, a.o);
}

Value Quotient(Value a, Value b) {
    if (a.m == 0) return {};
    return Make(a.m / b.m, Sub(a.o, b.o));
}

Value Power(Value v, int n) {
    if (n == 1) return v;
    if (n == 0) return {1, 0};
    Value r = Make(v.m, v.o);
    for (int i = 1; i < n; ++i) {
        const Value step = Normalise(r.m * v.m);
        r.o = Add(Add(r.o, v.o), step.o);
        r.m = step.m;
    }
    return r;
}

} // namespace plain

ScientificNotation Ours(plain::Value v) {
    return ScientificNotation::FromFields(v.m, v.o);
}

// Bits, so that a NaN left by infinite operands compares too.
::testing::AssertionResult Same(const char* what, plain::Value expected, ScientificNotation actual) {
    if (std::bit_cast<std::uint64_t>(expected.m) == std::bit_cast<std::uint64_t>(actual.Mantissa()) &&
        expected.o == actual.Order())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": expected " << expected.m << " e" << expected.o
                                         << ", got " << actual.Mantissa() << " e" << actual.Order();
}

std::string Describe(plain::Value a, plain::Value b) {
    char text[96];
    std::snprintf(text, sizeof text, "a = %.17g e%d, b = %.17g e%d", a.m, a.o, b.m, b.o);
    return text;
}

// Mantissas at the edges: either side of 0.1, 1, 10 and 100 by a few steps, and a few odd fields.
std::vector<double> EdgeMantissas() {
    std::vector<double> out = {0.0,  150.0,  0.05,  15.0, 9.5,  99.5,
                               1e-5, 5e-324, 1e300, -3.0, -0.0, std::numeric_limits<double>::infinity()};
    for (double edge : {0.1, 1.0, 10.0, 100.0}) {
        double below = edge;
        double above = edge;
        for (int step = 0; step < 4; ++step) {
            out.push_back(below);
            out.push_back(above);
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e9);
        }
    }
    return out;
}

class Operands {
public:
    explicit Operands(std::uint64_t seed) : _generator(seed), _edges(EdgeMantissas()) {}

    // Mostly normalised values of the game's orders, some of any order, some odd fields.
    plain::Value Next() {
        const int kind = static_cast<int>(_generator() % 16);
        if (kind < 10) return plain::Make(_mantissa(_generator), Order(0, 30));
        if (kind < 12) return plain::Make(_mantissa(_generator), Order(-400, 400));
        if (kind < 13) return {0, Order(0, 30)}; // a zero left with an order
        return {_edges[_generator() % _edges.size()], Order(0, 12)};
    }

    std::mt19937_64& Generator() { return _generator; }

private:
    int Order(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_generator); }

    std::mt19937_64 _generator;
    std::uniform_real_distribution<double> _mantissa{1, 10};
    std::vector<double> _edges;
};

} // namespace

TEST(ScientificNotationReference, ArithmeticMatchesThePlainOperationsBitForBit) {
    Operands operands(20261224);
    for (int i = 0; i < 400'000; ++i) {
        const plain::Value a = operands.Next();
        const plain::Value b = operands.Next();
        const ScientificNotation x = Ours(a);
        const ScientificNotation y = Ours(b);
        ASSERT_TRUE(Same("a + b", plain::Sum(a, b), x + y)) << Describe(a, b);
        ASSERT_TRUE(Same("a - b", plain::Difference(a, b), x - y)) << Describe(a, b);
        ASSERT_TRUE(Same("a * b", plain::Product(a, b), x * y)) << Describe(a, b);
        ASSERT_TRUE(Same("a * b.m", plain::Scaled(a, b.m), x * b.m)) << Describe(a, b);
        ASSERT_TRUE(Same("a(m, o)", plain::Make(a.m, a.o), ScientificNotation(a.m, a.o))) << Describe(a, b);
        if (b.m != 0) {
            ASSERT_TRUE(Same("a / b", plain::Quotient(a, b), x / y)) << Describe(a, b);
        }
    }
}

TEST(ScientificNotationReference, SubtractingTheSmallerMatchesThePlainOperation) {
    // The larger first, as when paying from a balance or hitting an enemy: every case reaches the aligned
    // difference, with its cancellations when the two are close.
    Operands operands(77);
    for (int i = 0; i < 200'000; ++i) {
        plain::Value a = operands.Next();
        plain::Value b = operands.Next();
        if (b.o > a.o || (b.o == a.o && b.m > a.m)) std::swap(a, b);
        if (i % 4 == 0) b = plain::Make(a.m * (1 - 1e-9 * static_cast<double>(i % 1000)), a.o);
        ASSERT_TRUE(Same("a - b", plain::Difference(a, b), Ours(a) - Ours(b))) << Describe(a, b);
    }
}

TEST(ScientificNotationReference, PowMatchesThePlainStepByStepProduct) {
    Operands operands(99);
    for (int i = 0; i < 20'000; ++i) {
        const plain::Value v = operands.Next();
        for (int n : {-2, 0, 1, 2, 3, 7, 100}) {
            ASSERT_TRUE(Same("Pow", plain::Power(v, n), ScientificNotation::Pow(Ours(v), n)))
                << Describe(v, {}) << " n = " << n;
        }
        ASSERT_TRUE(
            Same("Pow(double)", plain::Power(plain::Normalise(v.m), 5), ScientificNotation::Pow(v.m, 5)))
            << Describe(v, {});
    }
}
