/*
 * Converts between bytes and Base64 with OpenSSL's block functions and corrects the sizes around
 * them. Decoding first lets PaddingOf check the whole text and count its closing "=" signs, then
 * decodes all blocks and cuts that many bytes from the end.
 */
#include "state/Base64.h"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace Idle::Text {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// EVP_DecodeBlock skips surrounding whitespace and takes "=" anywhere as zero bits, so the text is
// checked here first.
std::optional<std::size_t> PaddingOf(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < text.size() && padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
    // At most two "=" count as padding, so a third one, or one further forward, is met here and
    // refused: "QQ==" gives 2, "Q===" gives none.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i])) return std::nullopt;
    }
    return padding;
}

} // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    // This many bytes become INT_MAX / 4 * 4 characters, the most whole groups whose length still
    // fits the int that EVP_EncodeBlock returns.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3))
        throw std::length_error("Base64 input too large");
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0'); // EVP_EncodeBlock writes a closing NUL
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    const auto padding = PaddingOf(text);
    if (!padding) return std::nullopt;
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0 || static_cast<std::size_t>(decoded) != bytes.size()) return std::nullopt;
    // "QQ==" decodes to three bytes; taking off its padding of 2 leaves the single byte 0x41.
    bytes.resize(bytes.size() - *padding); // DecodeBlock counts padding as zero bytes
    return bytes;
}

} // namespace Idle::Text
