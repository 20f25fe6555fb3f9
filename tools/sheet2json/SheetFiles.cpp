#include "tools/sheet2json/SheetFiles.h"

#include "filesafety/AtomicFile.h"
#include "filesafety/RegularFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Sheet2Json {
namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string TooLarge(const std::string& name) {
    return name + " is larger than the converter's limit of " + std::to_string(MaxInputBytes >> 20) + " MiB";
}

// "cannot read NAME: reason", the system's reason without the library's own prefix.
std::string CannotRead(const std::string& name, const std::system_error& error) {
    if (error.code() == std::errc::invalid_argument) return "cannot read " + name + ": not a regular file";
    return "cannot read " + name + ": " + std::strerror(error.code().value());
}

} // namespace

std::string ReadInput(const std::string& path) {
    const std::string name = path == "-" ? "standard input" : path;
    try {
        if (path == "-") return Text(FileSafety::ReadToEnd(STDIN_FILENO, MaxInputBytes, name));
        const auto bytes = FileSafety::ReadWholeFile(path, MaxInputBytes);
        if (!bytes) {
            errno = ENOENT;
            throw std::system_error(errno, std::generic_category());
        }
        return Text(*bytes);
    } catch (const std::length_error&) {
        throw FileError(TooLarge(name));
    } catch (const std::system_error& error) {
        throw FileError(CannotRead(name, error));
    }
}

void WriteOutput(const std::string& path, std::string_view text) {
    try {
        FileSafety::WriteOutputFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    } catch (const std::system_error& error) {
        throw FileError("cannot write " + path + ": " + std::strerror(error.code().value()));
    }
}

} // namespace Sheet2Json
