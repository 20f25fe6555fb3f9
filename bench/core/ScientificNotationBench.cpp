// Big-number operations and masked assignment. Operands come from the same 32-bit LCG that
// bench/compare-bignum uses on the JavaScript side, so both sides work on identical values.
// --iterations=N fixes the loop count of every benchmark (the side-by-side script uses it).
#include "tests/support/CountingNew.h"

#include "core/Culture.h"
#include "core/ScientificNotation.h"
#include "core/SecureInt.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using Idle::Game::ScientificNotation;

namespace {

constexpr std::size_t kValues = 65536; // distinct operands; at least this many for text forms
// Stands in for a modulo, which works only while kValues is a power of two: index 65536 & 65535 is
// 0, so the loops wrap round to the first operand.
constexpr std::size_t kMask = kValues - 1;

// Numerical Recipes LCG; the JavaScript side computes the same with Math.imul.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : _state(seed) {}
    // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. Seed 1 gives 1664525 +
    // 1013904223 = 1015568748 as its first number.
    std::uint32_t Next() { return _state = _state * 1664525u + 1013904223u; }
    // Lies from 1 to 9.99999999, so it is already a normalised mantissa. The first draw of seed 1
    // leaves 115568748 after the remainder and becomes 2.15568748.
    double Mantissa() { return 1 + static_cast<double>(Next() % 900000000u) / 1e8; }
    // Runs from 0 to count - 1; a count of 20 gives orders 0 to 19.
    int Order(std::uint32_t count) { return static_cast<int>(Next() % count); }

private:
    std::uint32_t _state;
};

std::vector<ScientificNotation> Operands(std::uint32_t seed, std::uint32_t orders) {
    Lcg lcg(seed);
    std::vector<ScientificNotation> values;
    values.reserve(kValues);
    for (std::size_t i = 0; i < kValues; ++i) {
        // Drawn in a statement of its own because both draws advance the same state and C++ leaves
        // the order of evaluating function arguments open. Inside the call below, the order could
        // be drawn first and the operands would no longer match the JavaScript side.
        const double mantissa = lcg.Mantissa();
        values.emplace_back(mantissa, lcg.Order(orders));
    }
    return values;
}

const std::vector<ScientificNotation>& Left() {
    // Built on the first call and kept, so later calls cost no generation. Right uses another
    // seed, which keeps the two operands of a pair different.
    static const auto values = Operands(1, 20);
    return values;
}
const std::vector<ScientificNotation>& Right() {
    static const auto values = Operands(2, 20);
    return values;
}
// Left and Right with each pair ordered larger first (by order, then mantissa), as when paying from a
// balance or hitting an enemy: every difference reaches the aligned subtraction instead of stopping at zero.
const std::pair<std::vector<ScientificNotation>, std::vector<ScientificNotation>>& LargerFirst() {
    static const auto pairs = [] {
        std::pair<std::vector<ScientificNotation>, std::vector<ScientificNotation>> out;
        for (std::size_t i = 0; i < kValues; ++i) {
            ScientificNotation a = Left()[i];
            ScientificNotation b = Right()[i];
            // Comparing orders first is enough because the mantissas lie in [1, 10): 2e3 and 5e7
            // are swapped on their orders alone, 2e7 and 5e7 on their mantissas. The swap works on
            // copies, so Left and Right stay as they are for the other benchmarks.
            if (b.Order() > a.Order() || (b.Order() == a.Order() && b.Mantissa() > a.Mantissa()))
                std::swap(a, b);
            out.first.push_back(a);
            out.second.push_back(b);
        }
        return out;
    }();
    return pairs;
}
const std::vector<ScientificNotation>& Displayed() {
    // Orders 0 to 150, so the display-only form that Texts leaves out is measured here too.
    static const auto values = Operands(3, 151);
    return values;
}
// Suffix texts; the "1,500 e143" form of orders from 146 up is for display only and does not parse.
const std::vector<std::string>& Texts() {
    static const auto texts = [] {
        std::vector<std::string> out;
        for (const auto& value : Operands(4, 146)) out.push_back(value.ToString());
        return out;
    }();
    return texts;
}

// Reports allocations per operation next to the time.
class AllocationScope {
public:
    // Takes the count at construction, so it has to be created after the operands are ready and
    // just before the loop; the destructor then averages the difference over the iterations.
    explicit AllocationScope(benchmark::State& state) : _state(state), _start(AllocationCount()) {}
    ~AllocationScope() {
        _state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(AllocationCount() - _start),
                                                          benchmark::Counter::kAvgIterations);
    }
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;

private:
    benchmark::State& _state;
    std::uint64_t _start;
};

// The operand lists are evaluated before the body starts, so building them on first use falls
// outside both the timing and the allocation count. The operation is a template parameter, which
// lets the compiler inline it instead of timing an indirect call.
template <class Op>
void Binary(benchmark::State& state, Op op, const std::vector<ScientificNotation>& a = Left(),
            const std::vector<ScientificNotation>& b = Right()) {
    std::size_t i = 0;
    AllocationScope allocations(state);
    for (auto _ : state) {
        auto result = op(a[i & kMask], b[i & kMask]);
        benchmark::DoNotOptimize(result);
        ++i;
    }
}

void Add(benchmark::State& s) {
    Binary(s, [](auto a, auto b) { return a + b; });
}
void Subtract(benchmark::State& s) {
    Binary(
        s, [](auto a, auto b) { return a - b; }, LargerFirst().first, LargerFirst().second);
}
void Multiply(benchmark::State& s) {
    Binary(s, [](auto a, auto b) { return a * b; });
}
void MultiplyByDouble(benchmark::State& s) {
    // The right operand's mantissa serves as a plain double between 1 and 10.
    Binary(s, [](auto a, auto b) { return a * b.Mantissa(); });
}
void Divide(benchmark::State& s) {
    Binary(s, [](auto a, auto b) { return a / b; });
}
void Less(benchmark::State& s) {
    Binary(s, [](auto a, auto b) { return a < b; });
}
void Greater(benchmark::State& s) {
    Binary(s, [](auto a, auto b) { return a > b; });
}
void LessOrEqual(benchmark::State& s) {
    Binary(s, [](auto a, auto b) { return a <= b; });
}
void GreaterOrEqual(benchmark::State& s) {
    Binary(s, [](auto a, auto b) { return a >= b; });
}
void Pow100(benchmark::State& s) {
    // Ignores the right operand. Bases stay below 1e20, so results stay below 1e2000, which is
    // still far beyond the range of a double.
    Binary(s, [](auto a, auto) { return ScientificNotation::Pow(a, 100); });
}

void ToString(benchmark::State& state) {
    const auto& values = Displayed();
    std::size_t i = 0;
    AllocationScope allocations(state);
    for (auto _ : state) {
        // The string is created and destroyed within the iteration, so heap memory for a longer
        // text shows up in both the time and allocs/op.
        std::string text = values[i & kMask].ToString();
        benchmark::DoNotOptimize(text.data());
        ++i;
    }
}

void FromString(benchmark::State& state) {
    const auto& texts = Texts();
    std::size_t i = 0;
    AllocationScope allocations(state);
    for (auto _ : state) {
        ScientificNotation value = ScientificNotation::FromString(texts[i & kMask]);
        benchmark::DoNotOptimize(value);
        ++i;
    }
}

void SecureIntAssignment(benchmark::State& state) {
    SecureInt value;
    int n = 0;
    AllocationScope allocations(state);
    for (auto _ : state) {
        // A new number each time, so no assignment repeats the value already held.
        value = n++;
        benchmark::DoNotOptimize(value);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before the benchmarks run, since Texts formats its strings once, on first use,
    // and keeps them.
    Idle::Culture::SetCurrent(Idle::Culture::FromName("en-US"));
    long long iterations = 0;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        // 13 is the length of "--iterations=", so "--iterations=5000" leaves "5000" to convert.
        // The option is kept out of args because the library would report it as unrecognised; the
        // program name passes through as the first entry.
        if (std::strncmp(argv[i], "--iterations=", 13) == 0)
            iterations = std::atoll(argv[i] + 13);
        else
            args.push_back(argv[i]);
    }
    const std::pair<const char*, void (*)(benchmark::State&)> benchmarks[] = {
        {"Add", Add},
        {"Subtract", Subtract},
        {"Multiply", Multiply},
        {"MultiplyByDouble", MultiplyByDouble},
        {"Divide", Divide},
        {"Less", Less},
        {"Greater", Greater},
        {"LessOrEqual", LessOrEqual},
        {"GreaterOrEqual", GreaterOrEqual},
        {"Pow100", Pow100},
        {"ToString", ToString},
        {"FromString", FromString},
        {"SecureIntAssignment", SecureIntAssignment},
    };
    for (const auto& [name, function] : benchmarks) {
        auto* registered = benchmark::RegisterBenchmark(name, function);
        // Without the option, or with text that converts to 0, the library picks the loop count
        // itself.
        if (iterations > 0) registered->Iterations(iterations);
    }
    int count = static_cast<int>(args.size());
    // Removes the flags the library knows and lowers count to match, so whatever is left besides
    // the program name is an error and ends the run with 1.
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
