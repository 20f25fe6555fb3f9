#pragma once

#include <optional>
#include <string>

namespace Engine {

// The system clipboard, through the running application's backend (an in-memory one when headless).
class Clipboard final {
public:
    Clipboard() = delete;

    // Puts text on the clipboard; false when there is no application or the platform refuses it.
    static bool SetText(const std::string& text);
    // The clipboard's text (empty when it holds none); none when it cannot be read.
    [[nodiscard]] static std::optional<std::string> Text();
};

} // namespace Engine
