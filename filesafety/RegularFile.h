#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace FileSafety {

// An open file descriptor, closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) noexcept : _fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _fd(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    [[nodiscard]] int Get() const noexcept { return _fd; }
    [[nodiscard]] bool IsOpen() const noexcept { return _fd >= 0; }
    int Release() noexcept;

private:
    int _fd;
};

// Throws std::system_error with the current errno: "<what> <file>: <reason>".
[[noreturn]] void FailWithErrno(const std::string& what, const std::filesystem::path& file);
// Throws std::system_error with errc::invalid_argument: "not a regular file: <file>".
[[noreturn]] void FailNotRegular(const std::filesystem::path& file);

enum class WriteMode { Append, Truncate };

// The one way a file that the program keeps writing (a log) is opened: a regular file or a new name
// (created with `mode`, less the umask), never through a symbolic link and never blocking, so a
// FIFO, a device or a link in its place is refused (errc::invalid_argument) rather than waited on or
// written through. Truncate empties the file only once it is known to be a regular one. Throws
// std::system_error naming the file.
FileDescriptor OpenRegularForWriting(const std::filesystem::path& file, WriteMode writeMode,
                                     unsigned mode = 0666);

// Writes all bytes, retrying short writes; false when the system refuses (errno says why).
bool WriteAllBytes(int fd, const void* data, std::size_t size);

// Which side of a copy failed (errno says why); None when the source's end was reached.
enum class CopyFailure { None, Reading, Writing };
// Copies what the descriptor `from` gives until its end into `to`, retrying interrupted reads.
CopyFailure CopyToEnd(int from, int to);

// The whole file, read to its end (a file that reports size 0 but has content, as under /proc, is
// read whole too); none when it does not exist. Throws std::system_error when it cannot be read
// (errc::invalid_argument when it is not a regular file; a FIFO never blocks) and std::length_error
// when it holds more than maxBytes.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file,
                                                       std::size_t maxBytes);

// The same as text, read straight into the string (a large input is held once, not copied).
std::optional<std::string> ReadWholeTextFile(const std::filesystem::path& file, std::size_t maxBytes);

// Everything an open descriptor (standard input) gives until its end, as text. Throws
// std::system_error naming `name` when reading fails and std::length_error beyond maxBytes.
std::string ReadTextToEnd(int fd, std::size_t maxBytes, const std::string& name);

} // namespace FileSafety
