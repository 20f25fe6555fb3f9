#include "tools/JsonText.h"

#include <cstdint>

namespace VeskoLibrary::GoogleSheets {

namespace {

// Length of the sequence that begins with lead, or 0 when no sequence begins with it.
std::size_t SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The range the second byte must fall in, which rules out overlong forms, surrogates and
// code points past U+10FFFF.
bool SecondByteFits(std::uint8_t lead, std::uint8_t second) {
    switch (lead) {
    case 0xE0:
        return second >= 0xA0 && second <= 0xBF;
    case 0xED:
        return second >= 0x80 && second <= 0x9F;
    case 0xF0:
        return second >= 0x90 && second <= 0xBF;
    case 0xF4:
        return second >= 0x80 && second <= 0x8F;
    default:
        return second >= 0x80 && second <= 0xBF;
    }
}

bool IsContinuation(std::uint8_t byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        const std::size_t length = SequenceLength(lead);
        if (length == 0 || i + length > text.size()) return false;
        if (length > 1 && !SecondByteFits(lead, static_cast<std::uint8_t>(text[i + 1]))) return false;
        for (std::size_t k = 2; k < length; ++k)
            if (!IsContinuation(static_cast<std::uint8_t>(text[i + k]))) return false;
        i += length;
    }
    return true;
}

} // namespace VeskoLibrary::GoogleSheets
