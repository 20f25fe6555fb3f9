/*
 * Builds the captions of rows and works out what a run of rising prices costs and how many
 * purchases a balance covers. AffordableCount estimates the count from logarithms, then corrects
 * it against RisingPriceSum, so the two agree.
 */
#include "upgrades/RowText.h"

#include "services/Localization.h"

#include <algorithm>
#include <cmath>

namespace Idle::Game::UI {

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

std::string CaptionedValue(const std::string& key, const std::string& value) {
    return Joined({GameSpace::LocalizedText(key), " ", value});
}

std::string LocalizedWith(const std::string& key, const std::string& value) {
    std::string text = GameSpace::LocalizedText(key);
    const std::size_t at = text.find("{0}");
    return at == std::string::npos ? Joined({text, " ", value}) : text.replace(at, 3, value);
}

namespace {

double Log10Of(ScientificNotation value) {
    return std::log10(value.Mantissa()) + value.Order();
}

} // namespace

// The whole part of the exponent becomes the order, the rest the mantissa: 2^10 has exponent
// 3.0103, giving 1.024 and order 3.
ScientificNotation PowerFromLogs(double growth, int n) {
    const double exponent = n * std::log10(growth);
    const double order = std::floor(exponent);
    return {std::pow(10.0, exponent - order), static_cast<int>(order)};
}

// First 10, growth 2, n 3 gives 10 x (8 - 1) / 1 = 70. Growth must not be 1, which would divide by
// zero.
ScientificNotation RisingPriceSum(ScientificNotation first, double growth, int n) {
    if (n <= 0) return 0;
    return first * (PowerFromLogs(growth, n) - 1) * (1 / (growth - 1));
}

int AffordableCount(ScientificNotation first, double growth, ScientificNotation balance, int most) {
    if (most <= 0 || first.IsZero() || balance < first) return 0;
    // balance >= first (g^n - 1) / (g - 1)  <=>  n <= log(1 + balance (g - 1) / first) / log g.
    const double ratio = Log10Of(balance) - Log10Of(first) + std::log10(growth - 1);
    // Above 15 the added 1 is lost in a double's precision, and a huge ratio would overflow pow.
    const double inner = ratio > 15 ? ratio : std::log10(1 + std::pow(10.0, ratio));
    double guess = std::floor(inner / std::log10(growth));
    // Clamped before the cast, as a guess beyond int has no defined conversion.
    int n = static_cast<int>(std::clamp(guess, 1.0, static_cast<double>(most)));
    // The logarithms are good to a few units in the last place: settle on the exact edge.
    while (n > 1 && RisingPriceSum(first, growth, n) > balance) --n;
    while (n < most && RisingPriceSum(first, growth, n + 1) <= balance) ++n;
    return n;
}

} // namespace Idle::Game::UI
