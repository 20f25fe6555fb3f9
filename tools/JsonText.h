#pragma once

#include <string>
#include <string_view>

namespace VeskoLibrary::GoogleSheets {

// Whether text is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF),
// which is what a JSON reader accepts inside a string.
bool IsValidUtf8(std::string_view text);

} // namespace VeskoLibrary::GoogleSheets
