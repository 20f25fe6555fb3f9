/*
 * Forwards the static calls to one process-wide AesCipher kept in a function-local static. Encrypt
 * and Decrypt reach it through Cipher(), which throws until a Configure call has stored one.
 */
#include "state/AesEncryption.h"

#include <memory>
#include <stdexcept>

namespace {

std::unique_ptr<const AesCipher>& Configured() {
    static std::unique_ptr<const AesCipher> cipher;
    return cipher;
}

} // namespace

void AesEncryption::Configure(const CipherSettings& settings) {
    // The new cipher is complete before it is assigned, so settings that make its constructor
    // throw leave the earlier one in place.
    Configured() = std::make_unique<AesCipher>(settings);
}

void AesEncryption::Configure(const std::filesystem::path& settingsFile) {
    Configure(LoadCipherSettings(settingsFile));
}

bool AesEncryption::IsConfigured() {
    return Configured() != nullptr;
}

std::string AesEncryption::Encrypt(std::string_view value) {
    return Cipher().Encrypt(value);
}

std::string AesEncryption::Encrypt(std::span<const std::uint8_t> value) {
    return Cipher().Encrypt(value);
}

std::optional<std::string> AesEncryption::Decrypt(std::string_view value) {
    return Cipher().Decrypt(value);
}

const AesCipher& AesEncryption::Cipher() {
    const auto& cipher = Configured();
    if (!cipher) throw std::logic_error("AesEncryption is used before Configure");
    return *cipher;
}
