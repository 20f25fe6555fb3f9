#pragma once

#include "state/ICloudClient.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace VeskoLibrary::GPS {

// A saved-game folder that cannot be used, or a saved game in it that cannot be read.
class SavedGameFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Exclusive hold on one saved game of the folder, across processes (flock of "<name>.lock").
class SavedGameLock {
public:
    SavedGameLock(SavedGameLock&& other) noexcept;
    SavedGameLock& operator=(SavedGameLock&&) = delete;
    SavedGameLock(const SavedGameLock&) = delete;
    SavedGameLock& operator=(const SavedGameLock&) = delete;
    ~SavedGameLock();

    // The saved game this lock holds.
    const std::string& Name() const { return _name; }

private:
    friend class SavedGameFolder;
    SavedGameLock(std::string name, int fd) : _name(std::move(name)), _fd(fd) {}

    std::string _name;
    int _fd;
};

// One saved game as stored: its metadata and its bytes.
struct StoredGame {
    SavedGameMetadata metadata;
    std::vector<std::uint8_t> bytes;
};

// The account's saved games in one folder. Each game is "<name>.meta.json" (its metadata, which
// names the current version) and "<name>.<version>.data" (its bytes). A commit writes the new
// bytes file first and then replaces the metadata, so the pair changes at one rename and a crash
// leaves the old or the new game whole. Reading and writing need the game's lock.
class SavedGameFolder {
public:
    // Largest bytes of one saved game.
    static constexpr std::size_t MaxDataBytes = 3 * 1024 * 1024;

    explicit SavedGameFolder(std::filesystem::path root) : _root(std::move(root)) {}

    // The folder's path.
    const std::filesystem::path& Root() const { return _root; }

    // Names of 1 to 100 characters among letters, digits and "-", ".", "_", "~".
    static bool IsValidName(std::string_view name);

    // Creates the folder when missing and proves it writable; throws SavedGameFolderError.
    void Prepare() const;

    // The game's lock, or none while another holder has it. The name must be valid.
    std::optional<SavedGameLock> TryLock(std::string_view name) const;

    // The stored game, or none when the folder has none of that name; throws SavedGameFolderError
    // when its files are damaged or missing.
    std::optional<StoredGame> Load(const SavedGameLock& lock) const;

    // Writes the game as its metadata's version, then drops the bytes of replacedVersion. Bytes files
    // of the game that no metadata names (left by another client, or by a lost metadata file) are
    // first moved into "damaged/" of the folder, so a write never replaces them; returns where they
    // went. Throws SavedGameFolderError, before anything is written, when one cannot be moved.
    std::vector<std::filesystem::path> Store(const SavedGameLock& lock, const StoredGame& game,
                                             std::optional<std::uint64_t> replacedVersion) const;

    // The metadata file's text, and the metadata read back from such a text for the game `name`;
    // reading throws SavedGameFolderError naming file and the fault.
    static std::vector<std::uint8_t> MetadataText(const SavedGameMetadata& metadata);
    static SavedGameMetadata ReadMetadata(const std::vector<std::uint8_t>& bytes, std::string_view name,
                                          const std::filesystem::path& file);

    // Where the files of a game live.
    std::filesystem::path MetadataPath(std::string_view name) const;
    std::filesystem::path DataPath(std::string_view name, std::uint64_t version) const;
    std::filesystem::path LockPath(std::string_view name) const;

private:
    std::vector<std::filesystem::path> KeepUnnamedBytes(std::string_view name,
                                                        std::optional<std::uint64_t> namedVersion) const;

    std::filesystem::path _root;
};

} // namespace VeskoLibrary::GPS
