#pragma once

#include "engine/BackgroundWriter.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// A preferences file that must not be read or replaced (not a regular file, or far too large).
class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The player's key-value preferences: integers and strings under string keys, kept as one JSON
// object in a file (prefs.json in the data folder). Changes live in memory until Save, which
// replaces the file atomically; a damaged file found at start is kept beside it, never lost.
class Preferences {
public:
    // The file name inside the data folder.
    static constexpr const char* FileName = "prefs.json";
    // Largest file read: a few settings and one enciphered save document.
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

    // Opens the store kept in this file and reads it; a missing file gives an empty store. Throws
    // PreferencesError, touching nothing, when the file is not a regular file (a FIFO, a device)
    // or is larger than MaxFileBytes.
    explicit Preferences(std::filesystem::path file);
    // Carries out a background save still under way.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The integer under key, or defaultValue when the key is absent or holds a string.
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue = 0) const;
    // Stores an integer under key, replacing whatever the key held (a key that is not UTF-8 is
    // refused with std::invalid_argument).
    void SetInt(const std::string& key, int value);
    // The string under key, or defaultValue when the key is absent or holds an integer.
    [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // Stores a string under key, replacing whatever the key held; text that is not UTF-8 is refused
    // with std::invalid_argument.
    void SetString(const std::string& key, const std::string& value);
    // Whether key holds a value of either kind.
    [[nodiscard]] bool HasKey(const std::string& key) const;
    // Removes key; an absent key is ignored.
    void DeleteKey(const std::string& key);
    // Removes every key.
    void DeleteAll();
    // Every key, in order.
    [[nodiscard]] std::vector<std::string> Keys() const;
    // Asked before every save: an empty answer lets it go on, any other refuses it with that reason
    // (the data folder's lock, taken again when the folder was recreated). Main thread only.
    void SetSaveGuard(std::function<std::string()> guard) { _saveGuard = std::move(guard); }

    // Writes the store to its file (temporary file, flush, rename). Returns false when the file
    // could not be replaced; the old file is then untouched and LastError() says why.
    bool Save();
    // Saves as Save does, but the file is written and flushed on a thread of its own (an autosave
    // during play must not stall a frame); a later Save waits for it first. Returns false, with
    // LastError() saying why, when an earlier background save failed.
    bool SaveInBackground();
    // Waits until a background save under way is on the disk.
    void WaitForBackgroundSave() {
        if (_writer) _writer->Finish();
    }
    // Why the last Save or the read at start failed; empty when it did not.
    [[nodiscard]] const std::string& LastError() const { return _lastError; }
    // Where a damaged file found at start was moved; empty when none was.
    [[nodiscard]] const std::filesystem::path& DamagedCopy() const { return _damagedCopy; }
    // The file this store is kept in.
    [[nodiscard]] const std::filesystem::path& File() const { return _file; }

    // The store the running game uses; throws std::logic_error while none is installed.
    static Preferences& Current();
    // Installs the store the game uses (nullptr removes it) and returns the previous one.
    static Preferences* Install(Preferences* store);

private:
    void Load();
    // The file's text; false (with LastError) when the folder cannot be made or it is not JSON.
    bool Serialize(std::string& text);
    void KeepDamagedCopy(const std::string& reason);

    std::filesystem::path _file;
    // A JSON object (sorted keys keep the file stable); held apart so that the many files that
    // include this header need not compile the whole JSON library.
    std::unique_ptr<nlohmann::json> _values;
    std::string _lastError;
    std::filesystem::path _damagedCopy;
    std::function<std::string()> _saveGuard;
    std::string _unkeptDamage; // a damaged file that could not be moved aside: never saved over
    std::unique_ptr<BackgroundWriter> _writer; // made by the first background save
};

// The player's data folder of this name: $XDG_DATA_HOME/NAME, else ~/.local/share/NAME.
std::filesystem::path DefaultDataFolder(const std::string& name);

} // namespace Engine
