#pragma once

#include <string>
#include <string_view>

namespace VeskoLibrary::GoogleSheets {

// Whether text is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF),
// which is what a JSON reader accepts inside a string.
bool IsValidUtf8(std::string_view text);

// Appends text as the inside of a JSON string: a double quote, a backslash and the control
// characters below U+0020 are escaped; everything else is copied as it is.
void AppendJsonStringContent(std::string& out, std::string_view text);

} // namespace VeskoLibrary::GoogleSheets
