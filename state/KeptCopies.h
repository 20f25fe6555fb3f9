#pragma once

#include <filesystem>
#include <string_view>

namespace Idle::Files {

// Keeps text in a new file of folder (created when missing) named "<stem>-<local date>-<time>" and
// the extension, with "-2", "-3" ... added when that name is taken; returns the file. Written
// atomically. Throws std::system_error or std::filesystem::filesystem_error when it cannot be kept.
std::filesystem::path KeepCopy(const std::filesystem::path& folder, std::string_view stem,
                               std::string_view extension, std::string_view text);

} // namespace Idle::Files
