#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

// The settings of the local save cipher. Saves are enciphered with them, so a build must keep the
// values with which its earlier saves were written. Values are never logged or put in messages.
struct CipherSettings {
    int KeyLength = 0;    // key length in bits: 128, 192 or 256
    std::string password; // password of the key derivation
    std::string SaltKey;  // salt of the key derivation, used as its UTF-8 bytes
    std::string VIKey;    // initialisation vector: 16 bytes of UTF-8

    // Where the settings live below the content folder.
    static constexpr const char* RelativePath = "Settings/cipher.json";
};

// A settings file that is missing, unreadable or has a bad field; the message names file and field.
class CipherSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why the settings cannot be used, naming the field ("field \"VIKey\" must be ..."), or none.
std::optional<std::string> ValidateCipherSettings(const CipherSettings& settings);

// Reads and validates a JSON object with the four fields; throws CipherSettingsError.
CipherSettings LoadCipherSettings(const std::filesystem::path& file);
