#pragma once

#include <string>

// A generous width of a UTF-8 text in ems: 0.7 per character, 0.35 per separator (the default
// sans-serif's digits and lowercase letters, Latin or Cyrillic, are narrower).
inline float WidthInEms(const std::string& text) {
    float ems = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue; // inside a character
        ems += (c == '.' || c == ',' || c == ' ') ? 0.35f : 0.7f;
    }
    return ems;
}
