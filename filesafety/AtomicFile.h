#pragma once

#include "filesafety/RegularFile.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace FileSafety {

// Replaces the file whole: writes a temporary file beside it, flushes it to disk, renames it over
// the old one and flushes the folder, so a crash leaves the old file or the new one, never half.
// The new file gets `mode` (less the umask). Throws std::system_error naming the file.
void WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                         unsigned mode = 0666);

// Writes an output the user named (a report, a converted sheet): a regular file or a new name is
// replaced atomically as above; anything else (a device, a FIFO, a symbolic link) is written in
// place and never renamed over, and a FIFO without a reader is refused rather than waited on.
// Throws std::system_error naming the file.
void WriteOutputFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
// The same with a text.
void WriteOutputFile(const std::filesystem::path& file, std::string_view text);

// The same, with what the open descriptor source gives from where it stands to its end, read in
// steps (an output larger than memory can take).
void CopyToOutputFile(const std::filesystem::path& file, int source);

// Removes the temporary files that WriteFileAtomically leaves when the process dies inside a
// write ("<name>.tmp-<pid>-<n>" directly in folder). With onlyDeadWriters, a file is kept while
// the process that named it runs (a folder others write to); without it, every such file not made
// by this process goes (a folder this process holds locked). Returns the files removed; a folder
// that cannot be listed removes nothing.
std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder,
                                                          bool onlyDeadWriters);

} // namespace FileSafety
