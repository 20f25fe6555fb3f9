#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Idle::Text {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string Base64Encode(std::span<const std::uint8_t> bytes);

// The bytes of a canonical Base64 text; none when the text has whitespace, a character outside
// the alphabet, misplaced padding or a length that is not a multiple of four.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

} // namespace Idle::Text
