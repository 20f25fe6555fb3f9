#pragma once

#include "filesafety/RegularFile.h"
#include "tools/TextSink.h"

#include <cstddef>
#include <optional>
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

// The converted text on its way out. It is gathered in an unnamed temporary file (in $TMPDIR, else
// /tmp), never in memory, and handed on only once the conversion succeeded, so that a conversion
// that fails half-way writes nothing anywhere. Throws FileError.
class OutputSpool final : public VeskoLibrary::GoogleSheets::TextSink {
public:
    void Write(std::string_view text) override;
    // Copies the text to standard output.
    void SendToStandardOutput();
    // Replaces the output file whole through a temporary beside it; a device, a FIFO or a symbolic
    // link named as the output is written in place, never renamed over.
    void SendToFile(const std::string& path);

private:
    void Flush();
    int Rewound();

    FileSafety::FileDescriptor _file;
    std::string _folder;
    std::string _buffer;
};

} // namespace Sheet2Json
