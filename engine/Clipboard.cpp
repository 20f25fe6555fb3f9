/*
 * Both calls check that an application exists before reaching its backend, and report failure
 * through their result when none does.
 */
#include "engine/Clipboard.h"

#include "engine/Application.h"

namespace Engine {

bool Clipboard::SetText(const std::string& text) {
    return Application::Exists() && Application::Current().GetBackend().SetClipboardText(text);
}

std::optional<std::string> Clipboard::Text() {
    if (!Application::Exists()) return std::nullopt;
    return Application::Current().GetBackend().ClipboardText();
}

} // namespace Engine
