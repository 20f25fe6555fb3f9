#pragma once

#include "core/ScientificNotation.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Idle::Game::UI {

// Texts joined in a row ("x" and a count). Built by appending: g++ 12 warns wrongly (-Wrestrict) on
// a literal + std::string at -O3.
[[nodiscard]] std::string Joined(std::initializer_list<std::string_view> parts);

// The localised caption of key, a space and value: "DPS: 75", "Level: 3".
[[nodiscard]] std::string CaptionedValue(const std::string& key, const std::string& value);

// The localised text of key with {0} replaced by value ("+{0} DPS" -> "+12 DPS"); without a {0},
// the value follows after a space.
[[nodiscard]] std::string LocalizedWith(const std::string& key, const std::string& value);

// The price of count purchases in a row: the first price plus the count - 1 following ones, each
// growth times the one before; every following term and the total pass through ToInt, the running
// price itself never does (so a comma locale rounds each term, a point locale keeps them exact).
// Growth is a double for turrets and a big number for catalysts, multiplied as such.
template <class Growth>
[[nodiscard]] ScientificNotation SumOfRisingPrices(ScientificNotation first, Growth growth, int count) {
    ScientificNotation step = first;
    ScientificNotation sum = first;
    for (int i = 1; i < count; ++i) {
        step = step * growth;
        sum = sum + step.ToInt();
    }
    return sum.ToInt();
}

// growth^n as a big number, from logarithms: no step per unit, for counts into the millions.
[[nodiscard]] ScientificNotation PowerFromLogs(double growth, int n);
// The price of n purchases in a row in closed form, first x (growth^n - 1) / (growth - 1): the
// sum of the rising prices without rounding, as a point locale sums them.
[[nodiscard]] ScientificNotation RisingPriceSum(ScientificNotation first, double growth, int n);
// The most purchases in a row, at most `most`, whose RisingPriceSum the balance covers (0 when not
// even one), found from logarithms and checked against the sum.
[[nodiscard]] int AffordableCount(ScientificNotation first, double growth, ScientificNotation balance, int most);

} // namespace Idle::Game::UI
