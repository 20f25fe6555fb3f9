/*
 * Writes files so that a reader finds the old content or the new, and clears away temporaries left
 * by dead processes. What to write is passed as a Content callback that fills an open descriptor,
 * so bytes in memory and a copied descriptor share the same two routes. WriteOutput picks the
 * route by what stands at the path: WriteAtomically goes through a temporary and a rename,
 * WriteInPlace writes into the existing device, FIFO or link. Temporary names carry the process
 * id, which RemoveStaleTemporaries later parses back to decide what may go.
 */
#include "filesafety/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace FileSafety {
namespace {

// Unique per process and call, so concurrent writers of one file never share a temporary.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    auto temporary = file;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temporary;
}

// What goes into an output: writes it all to the open descriptor, throwing for the file named.
using Content = std::function<void(int fd, const std::filesystem::path& file)>;

// The callback holds only the span, so the caller's bytes must stay alive until it has run; the
// callers here run it before they return.
Content BytesContent(std::span<const std::uint8_t> bytes) {
    return [bytes](int fd, const std::filesystem::path& file) {
        if (!WriteAllBytes(fd, bytes.data(), bytes.size())) FailWithErrno("cannot write", file);
    };
}

// The source stays the caller's to close. Reading moves its position, so the callback gives the
// content only once.
Content CopiedContent(int source) {
    return [source](int fd, const std::filesystem::path& file) {
        switch (CopyToEnd(source, fd)) {
        case CopyFailure::None: return;
        case CopyFailure::Reading: FailWithErrno("cannot read what goes into", file);
        case CopyFailure::Writing: FailWithErrno("cannot write", file);
        }
    };
}

// The rename is an entry in the folder, so the folder needs its own flush to make it last. A bare
// name such as "save.json" has an empty parent path, hence ".".
void SyncFolderOf(const std::filesystem::path& file) {
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::fsync(fd.Get()) != 0) FailWithErrno("cannot flush folder of", file);
}

// Messages name the file being replaced: the temporary's name means nothing to the player.
void WriteTemporary(const std::filesystem::path& temporary, const std::filesystem::path& file,
                    const Content& content, unsigned mode) {
    FileDescriptor fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode)));
    if (fd.Get() < 0) FailWithErrno("cannot write", file);
    content(fd.Get(), file);
    if (::fsync(fd.Get()) != 0) FailWithErrno("cannot flush", file);
    // Released before closing, so that the destructor does not close the same number again; the
    // result is checked because a close can still report a failed write.
    if (::close(fd.Release()) != 0) FailWithErrno("cannot close", file);
}

// The writer's process id of a temporary name "<name>.tmp-<pid>-<n>", or -1 for other names.
long TemporaryWriter(const std::string& name) {
    const std::size_t at = name.rfind(".tmp-");
    if (at == std::string::npos) return -1;
    const std::string rest = name.substr(at + 5);
    const std::size_t dash = rest.find('-');
    // Both numbers must be non-empty, checked here because the digit test below accepts empty
    // text.
    if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size()) return -1;
    const auto digits = [](std::string_view text) {
        return text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // For "save.json.tmp-4321-0" the rest is "4321-0" and dash is 4, giving 4321. At most nine
    // digits are taken, so std::stol cannot overflow even a 32-bit long.
    if (!digits(std::string_view(rest).substr(0, dash)) || !digits(std::string_view(rest).substr(dash + 1)) ||
        dash > 9)
        return -1;
    return std::stol(rest.substr(0, dash));
}

// Signal 0 delivers nothing and only tests for the process; EPERM means that it exists under
// another user. An id since reused by another process also counts as running.
bool IsRunning(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

void WriteInPlace(const std::filesystem::path& file, const Content& content) {
    // Non-blocking, so that a FIFO without a reader fails instead of hanging the quit.
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) FailWithErrno(errno == ENXIO ? "nothing reads the FIFO" : "cannot open", file);
    // Blocking again once open: a reader that is slower than the writer must not fail the write.
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) FailWithErrno("cannot open", file);
    content(fd.Get(), file);
    if (::close(fd.Release()) != 0) FailWithErrno("cannot close", file);
}

void WriteAtomically(const std::filesystem::path& file, const Content& content, unsigned mode) {
    const auto temporary = TemporaryBeside(file);
    try {
        WriteTemporary(temporary, file, content, mode);
        if (::rename(temporary.c_str(), file.c_str()) != 0) FailWithErrno("cannot replace", file);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Outside the try, as the temporary's name is gone after the rename. A failure here throws
    // although the new file is already in place.
    SyncFolderOf(file);
}

void WriteOutput(const std::filesystem::path& file, const Content& content) {
    struct stat status {};
    // lstat looks at a link itself, not its target, so a link is written through instead of being
    // replaced.
    if (::lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        WriteInPlace(file, content);
        return;
    }
    WriteAtomically(file, content, 0666);
}

} // namespace

void WriteOutputFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    WriteOutput(file, BytesContent(bytes));
}

void WriteOutputFile(const std::filesystem::path& file, std::string_view text) {
    WriteOutputFile(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void CopyToOutputFile(const std::filesystem::path& file, int source) {
    WriteOutput(file, CopiedContent(source));
}

std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder,
                                                          bool onlyDeadWriters) {
    std::vector<std::filesystem::path> removed;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const long writer = TemporaryWriter(it->path().filename().string());
        // This process's own temporaries are skipped, since one may belong to a write still under
        // way.
        if (writer < 0 || writer == ::getpid()) continue;
        if (onlyDeadWriters && IsRunning(writer)) continue;
        std::error_code ignored;
        if (!it->is_regular_file(ignored)) continue;
        if (std::filesystem::remove(it->path(), ignored)) removed.push_back(it->path());
    }
    return removed;
}

void WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                         unsigned mode) {
    // The kind of file is not looked at here, so a symbolic link at this path is itself replaced
    // by the rename.
    WriteAtomically(file, BytesContent(bytes), mode);
}

} // namespace FileSafety
