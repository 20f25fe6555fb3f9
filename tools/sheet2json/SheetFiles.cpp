/*
 * Reads the converter's input under a size limit and holds its output back until the caller asks
 * for it to be sent. ReadInput turns the file library's exceptions into a FileError that names the
 * input. OutputSpool collects text in a small buffer and flushes it to a temporary file. Both send
 * methods go through Rewound, which flushes the rest and returns to the start before anything is
 * copied out.
 */
#include "tools/sheet2json/SheetFiles.h"

#include "filesafety/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

namespace Sheet2Json {
namespace {

// Text moves to the file once 256 KiB have gathered, so many small writes cost few system calls.
constexpr std::size_t SpoolStep = 256 * 1024;

// The shift by 20 turns bytes into MiB: 268435456 >> 20 is 256.
std::string TooLarge(const std::string& name) {
    return name + " is larger than the converter's limit of " + std::to_string(MaxInputBytes >> 20) + " MiB";
}

// "cannot read NAME: reason", the system's reason without the library's own prefix.
std::string CannotRead(const std::string& name, const std::system_error& error) {
    if (error.code() == std::errc::invalid_argument) return "cannot read " + name + ": not a regular file";
    return "cannot read " + name + ": " + std::strerror(error.code().value());
}

// An unset, empty or relative TMPDIR gives /tmp; only a value that starts with a slash is used.
std::string TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && folder[0] == '/' ? folder : "/tmp";
}

// Unnamed, so that nothing is left behind however the converter ends.
int OpenUnnamedFile(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // Only these two errors lead to the fallback. Any other, such as a missing folder, returns -1
    // with errno still set for the caller's message.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
    // A file system without unnamed files: a named one, unlinked at once.
    std::string name = folder + "/idle-sheet2json-XXXXXX";
    // mkostemp writes the chosen name over the X's, which is why the name is a modifiable string.
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    // The open descriptor keeps the data reachable after the name is gone.
    if (named >= 0) ::unlink(name.c_str());
    return named;
}

} // namespace

std::string ReadInput(const std::string& path) {
    const std::string name = path == "-" ? "standard input" : path;
    try {
        if (path == "-") return FileSafety::ReadTextToEnd(STDIN_FILENO, MaxInputBytes, name);
        auto text = FileSafety::ReadWholeTextFile(path, MaxInputBytes);
        if (!text) {
            // An empty result is reported as a missing file, through the same handler below as
            // other system errors.
            errno = ENOENT;
            throw std::system_error(errno, std::generic_category());
        }
        return std::move(*text);
    } catch (const std::length_error&) {
        throw FileError(TooLarge(name));
    } catch (const std::system_error& error) {
        throw FileError(CannotRead(name, error));
    }
}

void OutputSpool::Write(std::string_view text) {
    _buffer += text;
    if (_buffer.size() >= SpoolStep) Flush();
}

// The first flush opens the file, even when the buffer is empty, so a conversion without output
// still has a file to send.
void OutputSpool::Flush() {
    if (!_file.IsOpen()) {
        _folder = TemporaryFolder();
        _file = FileSafety::FileDescriptor(OpenUnnamedFile(_folder));
        if (!_file.IsOpen())
            throw FileError("cannot make a temporary file in " + _folder + ": " + std::strerror(errno));
    }
    if (!FileSafety::WriteAllBytes(_file.Get(), _buffer.data(), _buffer.size()))
        throw FileError("cannot write a temporary file in " + _folder + ": " + std::strerror(errno));
    // Cleared only after a complete write, so the next flush does not repeat this text.
    _buffer.clear();
}

// The returned descriptor still belongs to _file, so callers must not close it.
int OutputSpool::Rewound() {
    Flush();
    if (::lseek(_file.Get(), 0, SEEK_SET) != 0)
        throw FileError("cannot read back a temporary file in " + _folder + ": " + std::strerror(errno));
    return _file.Get();
}

void OutputSpool::SendToStandardOutput() {
    switch (FileSafety::CopyToEnd(Rewound(), STDOUT_FILENO)) {
    case FileSafety::CopyFailure::None: return;
    case FileSafety::CopyFailure::Reading:
        throw FileError("cannot read back a temporary file in " + _folder + ": " + std::strerror(errno));
    case FileSafety::CopyFailure::Writing: throw FileError("cannot write standard output");
    }
}

void OutputSpool::SendToFile(const std::string& path) {
    const int source = Rewound();
    try {
        FileSafety::CopyToOutputFile(path, source);
    } catch (const std::system_error& error) {
        throw FileError("cannot write " + path + ": " + std::strerror(error.code().value()));
    }
}

} // namespace Sheet2Json
