/*
 * Turns text or bytes into Base64 of AES-CBC blocks and back, with the key and IV set once in the
 * constructor. Both directions go through Run, which makes a new context each time, so no chaining
 * state passes from one value to the next. Encrypt fills the last block with zero bytes and
 * Decrypt strips them, so a text must not rely on NULs at its end. Encrypt throws on failure,
 * while Decrypt returns nullopt.
 */
#include "state/AesCipher.h"

#include "state/Base64.h"
#include "state/Utf8.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

namespace {

constexpr int Iterations = 1000;
constexpr std::size_t BlockBytes = 16;

const char* CipherName(int keyLength) {
    switch (keyLength) {
    case 128:
        return "AES-128-CBC";
    case 192:
        return "AES-192-CBC";
    default:
        return "AES-256-CBC";
    }
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

} // namespace

void AesCipher::CipherDeleter::operator()(evp_cipher_st* cipher) const {
    EVP_CIPHER_free(cipher);
}

AesCipher::AesCipher(const CipherSettings& settings) {
    if (const auto error = ValidateCipherSettings(settings))
        throw std::invalid_argument("cipher settings: " + *error);
    // KeyLength is in bits, so 256 gives 32 bytes. The vector must have its final size here,
    // because the derivation fills exactly that many bytes.
    _key.resize(static_cast<std::size_t>(settings.KeyLength / 8));
    const int derived =
        PKCS5_PBKDF2_HMAC(settings.password.data(), static_cast<int>(settings.password.size()),
                          reinterpret_cast<const unsigned char*>(settings.SaltKey.data()),
                          static_cast<int>(settings.SaltKey.size()), Iterations, EVP_sha1(),
                          static_cast<int>(_key.size()), _key.data());
    if (derived != 1) throw std::runtime_error("cipher key derivation failed");
    // Copies as many bytes as the IV holds, so VIKey must be at least that long.
    std::memcpy(_iv.data(), settings.VIKey.data(), _iv.size());
    // Fetched once: an implicit fetch on every call costs a lookup in OpenSSL's method store.
    _cipher.reset(EVP_CIPHER_fetch(nullptr, CipherName(settings.KeyLength), nullptr));
    if (!_cipher) throw std::runtime_error("AES cipher unavailable");
}

AesCipher::~AesCipher() {
    // A plain memset just before the memory is freed could be optimised away; OPENSSL_cleanse is
    // not.
    OPENSSL_cleanse(_key.data(), _key.size());
}

std::string AesCipher::Encrypt(std::string_view value) const {
    return Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()));
}

std::string AesCipher::Encrypt(std::span<const std::uint8_t> value) const {
    // OpenSSL takes lengths as int; the limit also leaves room for rounding up to whole blocks.
    if (value.size() > static_cast<std::size_t>(INT_MAX / 2)) throw std::length_error("plaintext too large");
    // Rounds up to whole blocks: 17 bytes become 32, 16 stay 16, and an empty value stays empty
    // without a padding block.
    std::vector<std::uint8_t> blocks((value.size() + BlockBytes - 1) / BlockBytes * BlockBytes, 0);
    std::copy(value.begin(), value.end(), blocks.begin());
    if (!Run(true, blocks)) throw std::runtime_error("AES encryption failed");
    return Idle::Text::Base64Encode(blocks);
}

std::optional<std::string> AesCipher::Decrypt(std::string_view value) const {
    auto blocks = Idle::Text::Base64Decode(value);
    if (!blocks || blocks->size() % BlockBytes != 0) return std::nullopt;
    if (!Run(false, *blocks)) return std::nullopt;
    std::string text(blocks->begin(), blocks->end());
    // Without padding, decrypting with a different key still succeeds, so this check is what turns
    // output that is not text into nullopt.
    if (!Idle::Text::IsValidUtf8(text)) return std::nullopt;
    text.erase(text.find_last_not_of('\0') + 1); // npos + 1 == 0 clears an all-NUL text
    return text;
}

// Ciphers whole blocks in place, without OpenSSL's padding.
bool AesCipher::Run(bool encrypt, std::span<std::uint8_t> blocks) const {
    if (blocks.empty()) return true;
    const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) return false;
    const int mode = encrypt ? 1 : 0;
    if (EVP_CipherInit_ex2(context.get(), _cipher.get(), _key.data(), _iv.data(), mode, nullptr) != 1)
        return false;
    if (EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) return false;
    int written = 0;
    if (EVP_CipherUpdate(context.get(), blocks.data(), &written, blocks.data(),
                         static_cast<int>(blocks.size())) != 1)
        return false;
    int tail = 0;
    if (EVP_CipherFinal_ex(context.get(), blocks.data() + written, &tail) != 1) return false;
    return static_cast<std::size_t>(written + tail) == blocks.size();
}
