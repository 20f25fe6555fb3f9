/*
 * Times the cipher by itself, with no save file involved: building an AesCipher from its settings,
 * then encrypting and decrypting a save-like JSON text. The last two build the cipher and the text
 * ahead of the timed loop, so that only the one call is measured.
 */
#include "state/AesCipher.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

CipherSettings ContentSettings() {
    // The environment variable wins over the folder compiled in.
    const char* content = std::getenv("IDLE_CONTENT_DIR");
    const std::filesystem::path folder = content != nullptr ? content : IDLE_SOURCE_CONTENT_DIR;
    return LoadCipherSettings(folder / CipherSettings::RelativePath);
}

// A save-like JSON text of about 4 KB: turret and booster records.
std::string DocumentText() {
    std::string text = R"({"DateCreated":133500000000000000,"DateSaved":133512345678901234,"Armaments":[)";
    // Whole records are added until 4000 characters are reached, so the text ends slightly above
    // that.
    for (int i = 0; text.size() < 4000; ++i) {
        if (i > 0) text += ',';
        text += R"({"Type":"Turret)" + std::to_string(i) + R"(","Upgrade":)" + std::to_string(i * 37) +
                R"(,"Modules":3,"Damage":{"Mantissa":1.2345,"Exponent":)" + std::to_string(i) + "}}";
    }
    return text + "]}";
}

void DeriveKey(benchmark::State& state) {
    const CipherSettings settings = ContentSettings();
    for (auto _ : state) {
        // Built anew in each iteration because the constructor is what is timed; the settings are
        // loaded once, outside.
        AesCipher cipher(settings);
        benchmark::DoNotOptimize(&cipher);
    }
}
BENCHMARK(DeriveKey)->Unit(benchmark::kMicrosecond);

void EncryptDocument(benchmark::State& state) {
    const AesCipher cipher(ContentSettings());
    const std::string document = DocumentText();
    for (auto _ : state) benchmark::DoNotOptimize(cipher.Encrypt(document));
    // Throughput counts the plain text's bytes, not those of the encrypted text.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
    state.SetLabel(std::to_string(document.size()) + " bytes");
}
BENCHMARK(EncryptDocument)->Unit(benchmark::kMicrosecond);

void DecryptDocument(benchmark::State& state) {
    const AesCipher cipher(ContentSettings());
    const std::string document = DocumentText();
    const std::string text = cipher.Encrypt(document);
    // After SkipWithError the loop below runs no iterations, so a broken round trip yields an
    // error and not a time.
    if (cipher.Decrypt(text) != document) state.SkipWithError("round trip failed");
    for (auto _ : state) benchmark::DoNotOptimize(cipher.Decrypt(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
    state.SetLabel(std::to_string(document.size()) + " bytes");
}
BENCHMARK(DecryptDocument)->Unit(benchmark::kMicrosecond);

} // namespace
