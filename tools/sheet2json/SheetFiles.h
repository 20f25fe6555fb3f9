#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Sheet2Json {

// The most the converter reads: a sheet export far beyond any real one, so that a device or a runaway
// file fails with a message instead of exhausting memory.
inline constexpr std::size_t MaxInputBytes = 256u * 1024 * 1024;

// A file that cannot be read or written, with a message for the user.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole input: a regular file (a FIFO, a device or a folder is refused without waiting), or
// standard input for "-"; at most MaxInputBytes either way.
std::string ReadInput(const std::string& path);

// Replaces the output file whole through a temporary beside it; a device, a FIFO or a symbolic link
// named as the output is written in place, never renamed over.
void WriteOutput(const std::string& path, std::string_view text);

} // namespace Sheet2Json
