/*
 * Checks a byte string sequence by sequence: the lead byte sets the length and the range of the
 * second byte, and the first malformed sequence ends the check.
 */
#include "state/Utf8.h"

#include <cstdint>

namespace Idle::Text {
namespace {

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the sequence starting at `at`, or 0 when it is malformed.
std::size_t SequenceLength(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<std::uint8_t>(bytes[at]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The narrower ranges refuse E0 80 80, for example, because its second byte is below A0.
    std::uint8_t low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // overlong
        if (lead == 0xED) high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;  // overlong
        if (lead == 0xF4) high = 0x8F; // above U+10FFFF
    } else {
        // Stray continuation bytes land here, as do C0, C1 and F5 to FF, which never start a valid
        // sequence.
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; this also keeps the reads below in
    // bounds.
    if (bytes.size() - at < length) return 0;
    const auto second = static_cast<std::uint8_t>(bytes[at + 1]);
    if (second < low || second > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<std::uint8_t>(bytes[at + i]))) return 0;
    }
    return length;
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, at);
        // Must come before the advance, since adding 0 would loop forever.
        if (length == 0) return false;
        at += length;
    }
    return true;
}

} // namespace Idle::Text
