#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// Replaces the file whole: writes a temporary file beside it, flushes it to disk, renames it over
// the old one and flushes the folder, so a crash leaves the old file or the new one, never half.
// The new file gets `mode` (less the umask). Throws std::system_error naming the file.
void WriteFileAtomically(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                         unsigned mode = 0666);

// The whole file; none when it does not exist. Throws std::system_error when it cannot be read
// and std::length_error when it is larger than maxBytes.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file,
                                                       std::size_t maxBytes);

} // namespace Engine
