/*
 * Reads the cipher's JSON settings and reports what is wrong with them as a CipherSettingsError
 * that names the file. LoadCipherSettings goes from text to JSON object to single fields and ends
 * with ValidateCipherSettings. Each helper either returns a value or leaves through Fail, so later
 * steps can rely on earlier ones. The messages name fields but do not quote their values.
 */
#include "state/CipherSettings.h"

#include "engine/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

// AES works on 16-byte blocks whatever the key length, and a CBC initialisation vector is one
// block long.
constexpr std::size_t BlockBytes = 16;

std::string Field(const char* name) {
    return std::string("field \"") + name + "\"";
}

// Marked noreturn because callers go on to use found or bytes right after a failed check, with no
// return of their own.
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& reason) {
    throw CipherSettingsError("cipher settings " + file.string() + ": " + reason);
}

// A settings file is a few lines: anything larger, or not a regular file, is refused unread.
constexpr std::size_t MaxFileBytes = 64 * 1024;

std::string ReadText(const std::filesystem::path& file) {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = Engine::ReadWholeFile(file, MaxFileBytes);
    } catch (const std::length_error&) {
        Fail(file, "is larger than 64 KiB");
    } catch (const std::system_error& error) {
        Fail(file, error.code() == std::errc::invalid_argument ? "is not a regular file" : "cannot be read");
    }
    // An empty vector passes this check and is refused later, since an empty text is not valid
    // JSON.
    if (!bytes) Fail(file, "cannot be read");
    return {bytes->begin(), bytes->end()};
}

std::string StringField(const std::filesystem::path& file, const nlohmann::json& root, const char* name) {
    const auto found = root.find(name);
    if (found == root.end()) Fail(file, Field(name) + " is missing");
    if (!found->is_string()) Fail(file, Field(name) + " must be a string");
    return found->get<std::string>();
}

int IntegerField(const std::filesystem::path& file, const nlohmann::json& root, const char* name) {
    const auto found = root.find(name);
    if (found == root.end()) Fail(file, Field(name) + " is missing");
    // Refuses 256.0 as well as "256": the parser keeps the first as a floating-point number and
    // the second as a string.
    if (!found->is_number_integer()) Fail(file, Field(name) + " must be an integer");
    const auto value = found->get<long long>();
    // A coarse range that keeps the cast to int lossless; 200 passes here and is refused by
    // ValidateCipherSettings with the same message. An unsigned number too large for long long
    // turns negative in the conversion and is caught by the first test.
    if (value < 0 || value > 4096) Fail(file, Field(name) + " must be 128, 192 or 256");
    return static_cast<int>(value);
}

} // namespace

std::optional<std::string> ValidateCipherSettings(const CipherSettings& settings) {
    if (settings.KeyLength != 128 && settings.KeyLength != 192 && settings.KeyLength != 256) {
        return Field("KeyLength") + " must be 128, 192 or 256";
    }
    if (settings.password.empty()) return Field("password") + " must not be empty";
    if (settings.SaltKey.empty()) return Field("SaltKey") + " must not be empty";
    // size() counts bytes, so a VIKey with non-ASCII characters has fewer than 16 characters.
    if (settings.VIKey.size() != BlockBytes) return Field("VIKey") + " must be exactly 16 bytes";
    return std::nullopt;
}

CipherSettings LoadCipherSettings(const std::filesystem::path& file) {
    // Parse errors are not passed on: their text quotes the input, which holds the password.
    const auto root = nlohmann::json::parse(ReadText(file), nullptr, false);
    if (root.is_discarded()) Fail(file, "is not valid JSON");
    // Without this check an array would be reported as lacking KeyLength, because find on anything
    // but an object finds nothing.
    if (!root.is_object()) Fail(file, "must hold a JSON object");
    CipherSettings settings;
    settings.KeyLength = IntegerField(file, root, "KeyLength");
    settings.password = StringField(file, root, "password");
    settings.SaltKey = StringField(file, root, "SaltKey");
    settings.VIKey = StringField(file, root, "VIKey");
    if (const auto error = ValidateCipherSettings(settings)) Fail(file, *error);
    return settings;
}
