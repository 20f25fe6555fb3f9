/*
 * Holds a folder for one process through a non-blocking flock on a file in it. The constructor
 * takes the lock; Reassert compares the held descriptor with the file now at the path and locks
 * afresh when they differ.
 */
#include "state/DataFolderLock.h"

#include "filesafety/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace Idle::Game {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : _folder(folder), _fd(Take(folder)) {}

int DataFolderLock::Take(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw DataFolderLockError("cannot create the data folder " + folder.string() + ": " + ec.message());
    const auto file = folder / LockFileName;
    // No O_CREAT|O_EXCL dance: the file stays between runs; only the flock on it counts.
    int fd = -1;
    try {
        fd = FileSafety::OpenRegularForWriting(file, FileSafety::WriteMode::Append, 0600).Release();
    } catch (const std::system_error& e) {
        throw DataFolderLockError("cannot lock the data folder " + folder.string() + ": " +
                                  e.code().message());
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    // Saved first, because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        throw DataFolderLockError("the game is already running on the data folder " + folder.string());
    throw DataFolderLockError("cannot lock the data folder " + folder.string() + ": " +
                              std::generic_category().message(error));
}

std::string DataFolderLock::Reassert() {
    struct stat onDisk {};
    struct stat held {};
    const auto file = _folder / LockFileName;
    // Device and inode together identify a file. A lock file deleted and made again has the same
    // path but another inode, as the old inode stays in use while _fd is open.
    if (::stat(file.c_str(), &onDisk) == 0 && ::fstat(_fd, &held) == 0 && onDisk.st_dev == held.st_dev &&
        onDisk.st_ino == held.st_ino)
        return {};
    try {
        // Taken before the old descriptor is closed: if Take throws, _fd is still open and the
        // destructor closes it once.
        const int fresh = Take(_folder);
        ::close(_fd);
        _fd = fresh;
        return {};
    } catch (const DataFolderLockError& e) {
        return e.what();
    }
}

DataFolderLock::~DataFolderLock() {
    ::close(_fd); // closing releases the flock
}

} // namespace Idle::Game
