/*
 * Reads whole files and replaces files through POSIX calls, turning failures into exceptions that
 * carry the text of errno. Reads and writes interrupted by a signal are repeated. The order of a
 * replacement matters: the temporary file gets its mode and text, is synced and closed, and is
 * renamed last, so the target's name never leads to unfinished text.
 */
#include "tools/sheet2json/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Sheet2Json {

namespace {

[[noreturn]] void ThrowSystemError(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

std::string ReadAll(int descriptor, const std::string& path) {
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        // Zero means end of input; before that a read may return less than the buffer holds, as
        // from a pipe.
        if (count == 0) return text;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) ThrowSystemError("cannot read " + path);
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

void WriteAll(int descriptor, std::string_view text, const std::string& path) {
    while (!text.empty()) {
        const ssize_t count = ::write(descriptor, text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) ThrowSystemError("cannot write " + path);
        // write may take part of the text: 4 of 10 bytes leave 6 for the next turn.
        text.remove_prefix(static_cast<std::size_t>(count));
    }
}

// mkstemp makes the file private; give it the mode a newly created file would get.
void SetCreationMode(int descriptor, const std::string& path) {
    // umask reports the mask only by setting a new one, so the old one is put back at once. A mask
    // of 022 gives mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(descriptor, static_cast<mode_t>(0666 & ~mask)) != 0)
        ThrowSystemError("cannot write " + path);
}

} // namespace

std::string ReadWholeFile(const std::string& path) {
    if (path == "-") return ReadAll(STDIN_FILENO, "standard input");
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) ThrowSystemError("cannot read " + path);
    try {
        std::string text = ReadAll(descriptor, path);
        ::close(descriptor);
        return text;
    } catch (...) {
        ::close(descriptor);
        throw;
    }
}

void WriteFileAtomically(const std::string& path, std::string_view text) {
    // In the same directory, as rename cannot cross file systems; mkstemp fills in the X's in
    // place.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) ThrowSystemError("cannot write " + path);
    bool closed = false;
    try {
        SetCreationMode(descriptor, path);
        WriteAll(descriptor, text, path);
        if (::fsync(descriptor) != 0) ThrowSystemError("cannot write " + path);
        // Set before the call, so that a failing close is not followed by a second one on the same
        // descriptor.
        closed = true;
        if (::close(descriptor) != 0) ThrowSystemError("cannot write " + path);
    } catch (...) {
        if (!closed) ::close(descriptor);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // unlink may overwrite errno, which the message needs.
        const int reason = errno;
        ::unlink(temporary.c_str());
        errno = reason;
        ThrowSystemError("cannot write " + path);
    }
}

} // namespace Sheet2Json
