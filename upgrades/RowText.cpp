#include "upgrades/RowText.h"

#include "services/Localization.h"

namespace Idle::Game::UI {

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

std::string CaptionedValue(const std::string& key, const std::string& value) {
    return Joined({GameSpace::LocalizedText(key), " ", value});
}

std::string LocalizedWith(const std::string& key, const std::string& value) {
    std::string text = GameSpace::LocalizedText(key);
    const std::size_t at = text.find("{0}");
    return at == std::string::npos ? Joined({text, " ", value}) : text.replace(at, 3, value);
}

} // namespace Idle::Game::UI
