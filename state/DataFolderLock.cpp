#include "state/DataFolderLock.h"

#include "filesafety/RegularFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace Idle::Game {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        throw DataFolderLockError("cannot create the data folder " + folder.string() + ": " + ec.message());
    const auto file = folder / LockFileName;
    // No O_CREAT|O_EXCL dance: the file stays between runs; only the flock on it counts.
    try {
        _fd = FileSafety::OpenRegularForWriting(file, FileSafety::WriteMode::Append, 0600).Release();
    } catch (const std::system_error& e) {
        throw DataFolderLockError("cannot lock the data folder " + folder.string() + ": " +
                                  e.code().message());
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    ::close(_fd);
    if (error == EWOULDBLOCK)
        throw DataFolderLockError("the game is already running on the data folder " + folder.string());
    throw DataFolderLockError("cannot lock the data folder " + folder.string() + ": " +
                              std::generic_category().message(error));
}

DataFolderLock::~DataFolderLock() {
    ::close(_fd); // closing releases the flock
}

} // namespace Idle::Game
