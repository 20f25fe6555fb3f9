/*
 * Replaces a file as a whole: the bytes go to a temporary in the same folder and are flushed, then
 * a rename puts it over the old file, so a reader finds either the old content or the new. The
 * folder is flushed last to make the rename itself durable. Reading takes a size limit, and failed
 * system calls surface as std::system_error built from errno.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

// errno must still hold the failed call's code here, so no other system call may come in between.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), what + " " + file.string());
}

// Closes its descriptor on scope exit; a negative value means none. Copying is deleted because two
// owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    int Release() { return std::exchange(_fd, -1); }

private:
    int _fd;
};

// Unique per process and call, so concurrent writers of one file never share a temporary.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    auto temporary = file;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temporary;
}

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail("cannot write", file);
        // A write may take fewer bytes than asked: if 4 of 10 are accepted, the next turn offers
        // the remaining 6.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void SyncFolderOf(const std::filesystem::path& file) {
    // A bare name such as "save.dat" has an empty parent path, which open would reject.
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0) Fail("cannot flush folder of", file);
}

// Messages name the file being replaced: the temporary's name means nothing to the player.
void WriteTemporary(const std::filesystem::path& temporary, const std::filesystem::path& file,
                    std::span<const std::uint8_t> bytes, unsigned mode) {
    FileDescriptor fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode)));
    if (fd.Get() < 0) Fail("cannot write", file);
    WriteAll(fd.Get(), bytes, file);
    if (::fsync(fd.Get()) != 0) Fail("cannot flush", file);
    // Released first, so the destructor cannot close the number again after another thread has
    // reused it. The result is checked because close can report a late write error.
    if (::close(fd.Release()) != 0) Fail("cannot close", file);
}

} // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                         unsigned mode) {
    const auto temporary = TemporaryBeside(file);
    try {
        WriteTemporary(temporary, file, bytes, mode);
        if (::rename(temporary.c_str(), file.c_str()) != 0) Fail("cannot replace", file);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The new content is already in place here, so an exception from this call does not mean the
    // old file survived.
    SyncFolderOf(file);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file,
                                                       std::size_t maxBytes) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    // A missing file gives nullopt, while an existing empty one gives an empty vector.
    if (fd.Get() < 0 && errno == ENOENT) return std::nullopt;
    if (fd.Get() < 0) Fail("cannot open", file);
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) Fail("cannot inspect", file);
    if (!S_ISREG(status.st_mode)) {
        // fstat succeeded and left no error code, so one is set for Fail to read.
        errno = EINVAL;
        Fail("not a regular file:", file);
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        throw std::length_error("too large: " + file.string());
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail("cannot read", file);
        if (got == 0) break; // shrank while being read
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

} // namespace Engine
