#pragma once

#include "state/CipherSettings.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct evp_cipher_st; // OpenSSL's EVP_CIPHER, kept out of this header

// AES in CBC mode with a PBKDF2 key (HMAC-SHA1, 1000 iterations) derived once, at construction.
// Plaintexts are zero-padded to whole blocks; texts are Base64. Immutable, so calls may run in
// parallel. The key never leaves the object and is wiped when it is destroyed.
class AesCipher final {
public:
    // Derives the key; throws std::invalid_argument naming the bad field.
    explicit AesCipher(const CipherSettings& settings);
    ~AesCipher();
    AesCipher(const AesCipher&) = delete;
    AesCipher& operator=(const AesCipher&) = delete;

    // Base64 of the ciphertext of the UTF-8 bytes of value.
    std::string Encrypt(std::string_view value) const;

    // Base64 of the ciphertext of the bytes; an empty input gives an empty text.
    std::string Encrypt(std::span<const std::uint8_t> value) const;

    // The deciphered UTF-8 text without trailing NULs; none when the text is not canonical Base64,
    // is not whole blocks, fails to decipher or is not UTF-8.
    std::optional<std::string> Decrypt(std::string_view value) const;

private:
    struct CipherDeleter {
        void operator()(evp_cipher_st* cipher) const;
    };

    bool Run(bool encrypt, std::span<std::uint8_t> blocks) const;

    std::vector<std::uint8_t> _key;
    std::array<std::uint8_t, 16> _iv{};
    std::unique_ptr<evp_cipher_st, CipherDeleter> _cipher;
};
