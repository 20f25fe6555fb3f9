#pragma once

#include <string>
#include <string_view>

namespace VeskoLibrary::GoogleSheets {

// Where converted text goes, piece by piece, so that a large sheet's output need not be held whole.
class TextSink {
public:
    virtual ~TextSink() = default;
    virtual void Write(std::string_view text) = 0;
};

// Collects the text in memory.
class StringSink final : public TextSink {
public:
    void Write(std::string_view piece) override { text += piece; }
    std::string text;
};

} // namespace VeskoLibrary::GoogleSheets
