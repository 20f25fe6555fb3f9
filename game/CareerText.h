#pragma once

#include "core/ScientificNotation.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Idle::Game {

// The text of key in the current language with "{0}", "{1}", ... replaced by the arguments.
[[nodiscard]] std::string Localized(const std::string& key, std::initializer_list<std::string_view> arguments = {});
// A count in the chosen notation of big numbers ("1,234", "15K", ...).
[[nodiscard]] std::string CountText(double count);
[[nodiscard]] std::string CountText(ScientificNotation count);
// A factor of the damage: two decimals ("3.61"), and in the chosen notation once it is large.
[[nodiscard]] std::string FactorText(ScientificNotation factor);
// Seconds of play as the countdowns show durations ("3h 05m").
[[nodiscard]] std::string DurationText(double seconds);

} // namespace Idle::Game
