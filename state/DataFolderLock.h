#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Idle::Game {

// Another copy of the game holds the data folder, or its lock cannot be taken; what() names it.
class DataFolderLockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Exclusive hold on the player's data folder for one running game (flock of LockFileName in it),
// so that two copies of the game never play, and save over, the same saves. Released when this
// object goes or the process ends in any way.
class DataFolderLock final {
public:
    // The lock file inside the data folder.
    static constexpr const char* LockFileName = "idle-asteroids.lock";

    // Creates the folder when missing and takes its lock; throws DataFolderLockError when another
    // process holds it ("the game is already running on ...") or it cannot be taken.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Makes sure the lock still holds the folder before a write: when the folder (or its lock file)
    // was removed or replaced under the running game, the lock is taken again on what stands there
    // now. Empty when held; otherwise why the folder is not this game's any more (another copy took
    // it meanwhile), and nothing may be written there.
    [[nodiscard]] std::string Reassert();

private:
    // Opens and locks the folder's lock file; the descriptor, or throws DataFolderLockError.
    static int Take(const std::filesystem::path& folder);

    std::filesystem::path _folder;
    int _fd = -1;
};

} // namespace Idle::Game
