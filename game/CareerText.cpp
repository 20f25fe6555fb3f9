/*
 * Builds the texts that the career and achievement displays show, from localized formats and from
 * numbers cut or rounded to a readable form.
 */
#include "game/CareerText.h"

#include "core/ScientificNotation.h"
#include "services/Localization.h"
#include "upgrades/Timer.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <limits>

namespace Idle::Game {

// Without a localization instance the key itself serves as the format.
std::string Localized(const std::string& key, std::initializer_list<std::string_view> arguments) {
    const auto* localization = GameSpace::Localization::Instance();
    const std::string format = localization ? localization->GetValue(key) : key;
    // One pass, so that an argument holding "{1}" is never replaced again.
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        // Only one digit is read, and a character below '0' wraps to a huge index that fails the
        // test. "{10}", or "{1}" with a single argument, is therefore copied unchanged.
        const std::size_t index = at + 2 < format.size() ? static_cast<std::size_t>(format[at + 1] - '0') : arguments.size();
        if (c == '{' && index < arguments.size() && format[at + 2] == '}') {
            text.append(*(arguments.begin() + index));
            // The loop's own step skips the third character.
            at += 2;
        } else {
            text.push_back(c);
        }
    }
    return text;
}

// Rounds down, so 99.9 shows as 99 and a goal never looks reached early.
std::string CountText(double count) {
    return ScientificNotation(std::floor(count)).ToString();
}

// Rounding comes first, as the power of ten may give 1233.9999 for 1234, which the other overload
// would cut to 1233.
std::string CountText(ScientificNotation count) {
    // Whole counts come back whole from their mantissa and order.
    return count.Order() < 15 ? CountText(std::round(count.Mantissa() * std::pow(10.0, count.Order()))) : count.ToString();
}

std::string FactorText(ScientificNotation factor) {
    // From 100000 upward the big-number notation takes over, so the fixed text below stays short
    // enough for its buffer.
    if (factor.Order() >= 5) return factor.ToString();
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", factor.Mantissa() * std::pow(10.0, factor.Order()));
    return text;
}

std::string DurationText(double seconds) {
    // Clamped before the cast, because converting a double outside the range of int is undefined;
    // -3 becomes 0.
    const double whole = std::clamp(std::floor(seconds), 0.0, static_cast<double>(std::numeric_limits<int>::max()));
    return Timer::ToString(static_cast<int>(whole));
}

} // namespace Idle::Game
