#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Outside text quoted for a message: in single quotes, cut short with "..." past a few dozen
// characters, so that a megabyte line or argument never floods the terminal.
inline std::string Quote(std::string_view text) {
    constexpr std::size_t Longest = 40;
    std::string quoted(1, '\'');
    quoted.append(text.substr(0, Longest));
    if (text.size() > Longest) quoted.append("...");
    quoted.push_back('\'');
    return quoted;
}

} // namespace Engine
