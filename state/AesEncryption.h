#pragma once

#include "state/AesCipher.h"
#include "state/CipherSettings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The cipher of the local save texts, one per process. Configure it once at start-up (main thread)
// from the content's settings; the key is derived then, not on every call. Using it unconfigured
// throws std::logic_error: a missing configuration must not read as a damaged save.
class AesEncryption final {
public:
    AesEncryption() = delete;

    // Derives the key from the settings and replaces any earlier configuration.
    static void Configure(const CipherSettings& settings);

    // Configure from a settings file; throws CipherSettingsError naming the file and field.
    static void Configure(const std::filesystem::path& settingsFile);

    // Whether Configure has succeeded.
    static bool IsConfigured();

    // Base64 of the ciphertext of the UTF-8 bytes of value.
    static std::string Encrypt(std::string_view value);

    // Base64 of the ciphertext of the bytes.
    static std::string Encrypt(std::span<const std::uint8_t> value);

    // The deciphered text, or none when anything fails.
    static std::optional<std::string> Decrypt(std::string_view value);

private:
    static const AesCipher& Cipher();
};
