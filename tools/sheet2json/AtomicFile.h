#pragma once

#include <string>
#include <string_view>

namespace Sheet2Json {

// The whole content of a file, or of standard input for "-"; throws std::runtime_error with the
// system's reason.
std::string ReadWholeFile(const std::string& path);

// Replaces path with text through a temporary file beside it, flushed and renamed over the old one,
// so a failure never leaves half a file; throws std::runtime_error with the system's reason.
void WriteFileAtomically(const std::string& path, std::string_view text);

} // namespace Sheet2Json
