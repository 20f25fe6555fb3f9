/*
 * Checks the save cipher against fixed ciphertexts, against OpenSSL called directly, and by round
 * trips. AesCipher is built from settings and tested on its own, while AesEncryption keeps one
 * configuration for the process, so the test of unconfigured use has to run before the one that
 * calls Configure. Decrypt is expected to answer with no value for bad input, and both calls to
 * throw only when nothing was configured.
 */
#include "state/AesEncryption.h"

#include "tests/state/TestFiles.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::filesystem::path ContentSettings() {
    return ContentDir() / CipherSettings::RelativePath;
}

CipherSettings Defaults() {
    return LoadCipherSettings(ContentSettings());
}

// Enciphers whole blocks with OpenSSL directly, with the published key of the default settings.
std::string ReferenceCiphertext(const std::vector<std::uint8_t>& blocks) {
    // The key is written out instead of derived, so a mistake in the cipher's key derivation shows
    // as a difference and cannot repeat itself here.
    const unsigned char key[16] = {0x04, 0x1d, 0xc5, 0x20, 0x86, 0x08, 0x53, 0xb6,
                                   0xcf, 0xad, 0xc3, 0x94, 0x14, 0x54, 0x0b, 0x89};
    const std::string iv = "b7Nq!Tw3Jh0Ls5Yc";
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    std::vector<unsigned char> out(blocks.size());
    int written = 0;
    EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key,
                       reinterpret_cast<const unsigned char*>(iv.data()));
    // With padding off and whole blocks going in, the update call gives out every byte, so no
    // final call is needed.
    EVP_CIPHER_CTX_set_padding(context, 0);
    EVP_EncryptUpdate(context, out.data(), &written, blocks.data(), static_cast<int>(blocks.size()));
    EVP_CIPHER_CTX_free(context);
    // EVP_EncodeBlock also writes a closing zero, hence the + 1: 48 bytes need 4 * (50 / 3) = 64
    // characters and one more. The resize cuts the text to the count it returns, without that
    // zero.
    std::string text(4 * ((out.size() + 2) / 3) + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                                         out.data(), static_cast<int>(out.size()))));
    return text;
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

} // namespace

TEST(AesEncryption, UnconfiguredUseIsRefusedRatherThanReadAsDamage) {
    if (AesEncryption::IsConfigured()) GTEST_SKIP() << "configured by an earlier test in this process";
    EXPECT_THROW(AesEncryption::Encrypt("x"), std::logic_error);
    EXPECT_THROW(AesEncryption::Decrypt("py9z3n0MZtlwtcZWQLn+ew=="), std::logic_error);
}

TEST(AesEncryption, ContentSettingsGiveTheKnownCiphertext) {
    // This configuration stays in force for the rest of the process.
    AesEncryption::Configure(ContentSettings());
    EXPECT_EQ(AesEncryption::Encrypt(R"({"a":1})"), "py9z3n0MZtlwtcZWQLn+ew==");
    EXPECT_EQ(AesEncryption::Decrypt("py9z3n0MZtlwtcZWQLn+ew=="), R"({"a":1})");
}

TEST(AesEncryption, DerivesThePublishedKeyFromTheDefaults) {
    const AesCipher cipher(Defaults());
    // Three blocks, so the chaining from one block to the next is compared as well. The cast wraps
    // values above 255: i = 7 gives 260, stored as 4.
    std::vector<std::uint8_t> blocks(48);
    for (std::size_t i = 0; i < blocks.size(); ++i) blocks[i] = static_cast<std::uint8_t>(i * 37 + 1);
    EXPECT_EQ(cipher.Encrypt(blocks), ReferenceCiphertext(blocks));
}

TEST(AesEncryption, PadsWithZerosToWholeBlocksOnly) {
    const AesCipher cipher(Defaults());
    const struct {
        std::size_t plainBytes;
        // Nothing stays nothing, and 16 bytes get no extra block, as they would with PKCS#7
        // padding. 17 bytes grow to 32, hence 44 characters.
        std::size_t textLength; // Base64 of the ciphertext: 16 bytes -> 24, 32 -> 44, 48 -> 64
    } cases[] = {{0, 0}, {1, 24}, {15, 24}, {16, 24}, {17, 44}, {32, 44}, {33, 64}};
    for (const auto& c : cases) {
        const std::string plain(c.plainBytes, 'x');
        const std::string text = cipher.Encrypt(plain);
        EXPECT_EQ(text.size(), c.textLength) << c.plainBytes;
        EXPECT_EQ(cipher.Decrypt(text), plain) << c.plainBytes;
    }
    // The document has 7 bytes; filling it with 9 zeros by hand must give the ciphertext that the
    // cipher reaches by padding.
    auto padded = Bytes(R"({"a":1})");
    padded.resize(16, 0);
    EXPECT_EQ(cipher.Encrypt(padded), "py9z3n0MZtlwtcZWQLn+ew==") << "the zero padding is explicit";
}

TEST(AesEncryption, RoundTripsTextAndBytesAlike) {
    const AesCipher cipher(Defaults());
    // Holds characters of two, three and four UTF-8 bytes, so text with more than ASCII is
    // covered.
    const std::string document = R"({"Coins":{"Mantissa":1.5,"Exponent":12},"Name":"Ästeroid ☄ 🚀"})";
    EXPECT_EQ(cipher.Encrypt(document), cipher.Encrypt(Bytes(document)));
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(document)), document);
    // Empty text deciphers to empty text, which is a value and differs from the failure result.
    EXPECT_EQ(cipher.Decrypt(""), "");
}

TEST(AesEncryption, DecryptGivesNoneWhenAnythingFails) {
    const AesCipher cipher(Defaults());
    const std::string fifteenBytes = "AAAAAAAAAAAAAAAAAAAA"; // Base64 of 15 zero bytes
    // Sound Base64 and whole blocks, but 0xC3 opens a two-byte character that 0x28 cannot
    // continue, so only the check of the deciphered text can refuse it.
    const std::string invalidUtf8 = cipher.Encrypt(std::vector<std::uint8_t>{'{', 0xC3, 0x28, '}'});
    const std::string cases[] = {
        "not base64!",
        "py9z3n0MZtlwtcZWQLn+ew",     // padding missing
        " py9z3n0MZtlwtcZWQLn+ew==",  // whitespace
        "py9z3n0MZtlwtcZWQLn+ew==\n", // line break
        "py9z3n0M=tlwtcZWQLn+ew==",   // padding inside
        "py9z3n0MZtlwtcZWQLn+e===",   // three padding characters
        fifteenBytes,                 // not whole blocks
        "py9z3n0MZtlwtcZWQLn+ew==" + fifteenBytes,
        invalidUtf8,
    };
    for (const auto& text : cases) EXPECT_EQ(cipher.Decrypt(text), std::nullopt) << text;
}

TEST(AesEncryption, OtherSettingsGiveAnotherCipher) {
    CipherSettings settings = Defaults();
    const AesCipher standard(settings);
    settings.KeyLength = 256;
    const AesCipher longer(settings);
    // Back to the default length, so the salted cipher differs from the standard one in its salt
    // alone.
    settings.KeyLength = 128;
    settings.SaltKey = "another salt....";
    const AesCipher salted(settings);
    const std::string plain = R"({"a":1})";
    for (const AesCipher* other : {&longer, &salted}) {
        const std::string text = other->Encrypt(plain);
        EXPECT_NE(text, standard.Encrypt(plain));
        EXPECT_EQ(other->Decrypt(text), plain);
        // A wrong key may yield no value or other text; either differs from the plain text, so
        // both pass.
        EXPECT_NE(standard.Decrypt(text), plain);
    }
}
