#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Idle::Game {

// The text of key in the current language with "{0}", "{1}", ... replaced by the arguments.
[[nodiscard]] std::string Localized(const std::string& key, std::initializer_list<std::string_view> arguments = {});
// A count in the chosen notation of big numbers ("1,234", "15K", ...).
[[nodiscard]] std::string CountText(double count);
// Seconds of play as the countdowns show durations ("3h 05m").
[[nodiscard]] std::string DurationText(double seconds);

} // namespace Idle::Game
