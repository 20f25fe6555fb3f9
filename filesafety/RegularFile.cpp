#include "filesafety/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace FileSafety {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (_fd >= 0) ::close(_fd);
        _fd = other.Release();
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (_fd >= 0) ::close(_fd);
}

int FileDescriptor::Release() noexcept {
    return std::exchange(_fd, -1);
}

void FailWithErrno(const std::string& what, const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), what + " " + file.string());
}

void FailNotRegular(const std::filesystem::path& file) {
    errno = EINVAL;
    FailWithErrno("not a regular file:", file);
}

namespace {

void ClearNonBlocking(int fd, const std::filesystem::path& file) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) FailWithErrno("cannot open", file);
}

} // namespace

FileDescriptor OpenRegularForWriting(const std::filesystem::path& file, WriteMode writeMode, unsigned mode) {
    // Looked at before opening: opening a device can already do something, and O_NOFOLLOW alone
    // would report a link as a loop.
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) FailNotRegular(file);
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC |
                      (writeMode == WriteMode::Append ? O_APPEND : 0);
    FileDescriptor fd(::open(file.c_str(), flags, static_cast<mode_t>(mode)));
    if (!fd.IsOpen() && (errno == ELOOP || errno == ENXIO)) FailNotRegular(file); // swapped meanwhile
    if (!fd.IsOpen()) FailWithErrno("cannot open", file);
    if (::fstat(fd.Get(), &status) != 0) FailWithErrno("cannot inspect", file);
    if (!S_ISREG(status.st_mode)) FailNotRegular(file);
    ClearNonBlocking(fd.Get(), file);
    if (writeMode == WriteMode::Truncate && ::ftruncate(fd.Get(), 0) != 0) FailWithErrno("cannot empty", file);
    return fd;
}

bool WriteAllBytes(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

CopyFailure CopyToEnd(int from, int to) {
    std::vector<std::uint8_t> buffer(256 * 1024);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return CopyFailure::Reading;
        if (got == 0) return CopyFailure::None;
        if (!WriteAllBytes(to, buffer.data(), static_cast<std::size_t>(got))) return CopyFailure::Writing;
    }
}

namespace {

// Reads until the end, in steps, so that a size the system reports wrongly (0 under /proc) neither
// cuts the content nor makes a huge allocation: beyond maxBytes the read stops.
template <typename Bytes>
Bytes ReadAll(int fd, std::size_t expected, std::size_t maxBytes, const std::string& name) {
    Bytes bytes;
    bytes.reserve(std::min(expected, maxBytes) + 1);
    constexpr std::size_t Step = 64 * 1024;
    for (;;) {
        if (bytes.size() > maxBytes) throw std::length_error("too large: " + name);
        const std::size_t done = bytes.size();
        // Within the room reserved first, so that the read that finds the end of a file of the
        // expected size does not grow (and copy) the whole buffer.
        const std::size_t room = bytes.capacity() > done ? bytes.capacity() - done : Step;
        const std::size_t want = std::min({Step, room, maxBytes + 1 - done});
        bytes.resize(done + want);
        const ssize_t got = ::read(fd, bytes.data() + done, want);
        if (got < 0 && errno == EINTR) {
            bytes.resize(done);
            continue;
        }
        if (got < 0) FailWithErrno("cannot read", name);
        bytes.resize(done + static_cast<std::size_t>(got));
        if (got == 0) return bytes;
    }
}

template <typename Bytes>
std::optional<Bytes> ReadWhole(const std::filesystem::path& file, std::size_t maxBytes) {
    // Non-blocking, so that a FIFO in the file's place is refused below instead of waiting forever
    // for a writer; regular files ignore the flag.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!fd.IsOpen() && errno == ENXIO) FailNotRegular(file); // a socket: refused like a FIFO
    if (!fd.IsOpen()) FailWithErrno("cannot open", file);
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) FailWithErrno("cannot inspect", file);
    if (!S_ISREG(status.st_mode)) FailNotRegular(file);
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        throw std::length_error("too large: " + file.string());
    return ReadAll<Bytes>(fd.Get(), static_cast<std::size_t>(status.st_size), maxBytes, file.string());
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file,
                                                       std::size_t maxBytes) {
    return ReadWhole<std::vector<std::uint8_t>>(file, maxBytes);
}

std::optional<std::string> ReadWholeTextFile(const std::filesystem::path& file, std::size_t maxBytes) {
    return ReadWhole<std::string>(file, maxBytes);
}

std::string ReadTextToEnd(int fd, std::size_t maxBytes, const std::string& name) {
    return ReadAll<std::string>(fd, 0, maxBytes, name);
}

} // namespace FileSafety
