/*
 * Holds settings in memory as a JSON object, which the constructor fills from the file through
 * Load. Save and SaveInBackground both get their text from Serialize, which can refuse; Save then
 * writes it at once, while SaveInBackground hands it to a writer. Load takes only strings and
 * integers that fit an int, and a file holding anything else is moved aside. Current gives out
 * whichever store was last passed to Install.
 */
#include "engine/Preferences.h"

#include "engine/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

// Not owned: a store must outlive its installation, so install another or nullptr before
// destroying it.
Preferences* installedStore = nullptr;

bool IsStorableInt(const nlohmann::json& value) {
    // Large values are compared as unsigned, because 18446744073709551615 read as a signed 64-bit
    // number would become -1 and pass. With a 32-bit int, 2147483647 is accepted and 2147483648 is
    // not.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const auto v = value.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// The file is JSON text: refuse what it cannot hold rather than fail every later Save.
void RequireText(const std::string& text) {
    // The JSON library throws when it dumps a string that is not valid UTF-8, so a trial dump
    // serves as the check.
    try {
        (void)nlohmann::json(text).dump();
    } catch (const nlohmann::json::exception&) {
        // The replace handler substitutes the bad bytes, so building the message does not throw
        // for the same reason.
        throw std::invalid_argument(
            "preferences keep UTF-8 text only, not " +
            nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

} // namespace

Preferences::Preferences(std::filesystem::path file)
    : _file(std::move(file)), _values(std::make_unique<nlohmann::json>(nlohmann::json::object())) {
    Load();
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const auto it = _values->find(key);
    // No range check is needed here: SetInt takes an int and Load lets in only integers that fit
    // one.
    return it != _values->end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    RequireText(key);
    (*_values)[key] = value;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = _values->find(key);
    return it != _values->end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    // Both checks come before the assignment, so refused text leaves the old value in place.
    RequireText(key);
    RequireText(value);
    (*_values)[key] = value;
}

bool Preferences::HasKey(const std::string& key) const {
    return _values->contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    _values->erase(key);
}

void Preferences::DeleteAll() {
    *_values = nlohmann::json::object();
}

// Defined here because the header only forward-declares the JSON type, and unique_ptr needs the
// complete type to delete it.
Preferences::~Preferences() = default;

// Clears the last error first, so that a failure reported afterwards belongs to this attempt. The
// two refusals come before the folder is created.
bool Preferences::Serialize(std::string& text) {
    _lastError.clear();
    // Once set, this blocks saving for the rest of the store's life: the damaged original still
    // lies at the path a save would replace.
    if (!_unkeptDamage.empty()) {
        _lastError = _unkeptDamage;
        return false;
    }
    if (_saveGuard) {
        if (std::string refused = _saveGuard(); !refused.empty()) {
            _lastError = std::move(refused);
            return false;
        }
    }
    const std::filesystem::path folder = _file.parent_path();
    std::error_code ec;
    // A bare file name has no parent folder, so there is nothing to create. A folder that already
    // exists is not an error.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        _lastError = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    try {
        text = _values->dump(1, '\t') + "\n";
    } catch (const nlohmann::json::exception& e) { // cannot happen after the checks; kept as a guard
        _lastError = std::string("cannot write the preferences as JSON: ") + e.what();
        return false;
    }
    return true;
}

// Only the player reads their preferences: the save lives here.
constexpr unsigned FileMode = 0600;

bool Preferences::Save() {
    // A background save still under way must not land after this one.
    if (_writer) _writer->Finish();
    std::string text;
    if (!Serialize(text)) return false;
    try {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        WriteFileAtomically(_file, std::span<const std::uint8_t>(bytes, text.size()), FileMode);
    } catch (const std::system_error& e) {
        _lastError = e.what();
        return false;
    }
    return true;
}

bool Preferences::SaveInBackground() {
    // Errors of background writes arrive one save late. A false result here can therefore mean
    // that an earlier write failed, even though the new one has been handed over.
    const std::string failed = _writer ? _writer->TakeError() : std::string();
    std::string text;
    if (!Serialize(text)) return false;
    if (!_writer) _writer = std::make_unique<BackgroundWriter>();
    // The writer gets its own copy of the bytes, since text ends with this call while the write
    // may still go on.
    _writer->Write(_file, std::vector<std::uint8_t>(text.begin(), text.end()), FileMode);
    // Serialize has cleared _lastError, so the earlier failure can only be recorded after it.
    _lastError = failed;
    return failed.empty();
}

void Preferences::Load() {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = ReadWholeFile(_file, MaxFileBytes);
    } catch (const std::length_error&) {
        throw PreferencesError(_file.string() + " is too large to be a preferences file");
    } catch (const std::system_error& e) {
        // Not ours to move or replace: say so and let the player look.
        if (e.code() == std::errc::invalid_argument) throw PreferencesError(e.what());
        KeepDamagedCopy("cannot read " + _file.string());
        return;
    }
    if (!bytes) return;
    // The last argument turns parse exceptions off; bad text gives a discarded value instead,
    // which the next line tests.
    const auto parsed = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        KeepDamagedCopy(_file.string() + " is not a JSON object");
        return;
    }
    bool allKept = true;
    for (const auto& [key, value] : parsed.items()) {
        // A file with {"a": 3, "b": 1.5} loads a and drops b. The whole file is then moved aside,
        // so the next save writes a new one with a alone.
        if (value.is_string() || IsStorableInt(value)) {
            (*_values)[key] = value;
        } else {
            allKept = false;
        }
    }
    // Keep the readable entries, and the whole original beside them for whoever wants the rest.
    if (!allKept) KeepDamagedCopy(_file.string() + " holds values that are neither integers nor strings");
}

// Renames the file to the first free name: prefs.json.damaged, then prefs.json.damaged.1, and so
// on. If that fails, it sets _unkeptDamage, which makes Serialize refuse.
void Preferences::KeepDamagedCopy(const std::string& reason) {
    _lastError = reason;
    // No small cap on the names: a full set of them must not leave the file to be saved over.
    for (int n = 0; n < 1'000'000; ++n) {
        std::string name = _file.string() + ".damaged";
        if (n > 0) name.append(".").append(std::to_string(n));
        std::filesystem::path copy = name;
        std::error_code ec;
        // A name that cannot be checked counts as taken, because rename would replace a file
        // already there.
        if (std::filesystem::exists(copy, ec) || ec) continue;
        if (::rename(_file.c_str(), copy.c_str()) == 0) {
            _damagedCopy = std::move(copy);
            return;
        }
        break;
    }
    _lastError += "; it could not be moved aside";
    _unkeptDamage = _lastError + ", so it is not saved over";
}

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _values->items()) keys.push_back(key);
    return keys;
}

Preferences& Preferences::Current() {
    if (!installedStore) throw std::logic_error("no preferences store is installed");
    return *installedStore;
}

Preferences* Preferences::Install(Preferences* store) {
    Preferences* previous = installedStore;
    installedStore = store;
    return previous;
}

std::filesystem::path DefaultDataFolder(const std::string& name) {
    // XDG asks for relative values to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / name;
    }
    const char* home = std::getenv("HOME");
    // With HOME unset or empty, the folder ends up below the working folder, as
    // ./.local/share/NAME.
    const std::filesystem::path base = home && *home ? home : ".";
    return base / ".local" / "share" / name;
}

} // namespace Engine
