#include "services/Localization.h"

#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "services/DataLocalization.h"
#include "services/ILocalizationItem.h"
#include "services/LanguageCulture.h"

namespace Idle::GameSpace {

namespace {

Engine::SystemLanguage FirstLanguage() {
    const Engine::SystemLanguage device = Engine::DeviceLanguage();
    const bool russian =
        device == Engine::SystemLanguage::Russian || device == Engine::SystemLanguage::Belarusian;
    return russian ? Engine::SystemLanguage::Russian : Engine::SystemLanguage::English;
}

} // namespace

void Localization::OnAwake() {
    Engine::Preferences& preferences = Engine::Preferences::Current();
    if (!preferences.HasKey(_keyLanguage))
        preferences.SetInt(_keyLanguage, static_cast<int>(FirstLanguage()));
    if (preferences.HasKey(_keyNotation))
        Game::SetDisplayNotation(Game::NotationFromNumber(preferences.GetInt(_keyNotation)));
    SetLanguage(static_cast<LanguageType>(preferences.GetInt(_keyLanguage)));
}

void Localization::OnDestroy() {
    Culture::ResetDisplay();
    Game::SetDisplayNotation(Game::Notation::Grouped);
}

std::string Localization::TablePath(LanguageType language) {
    return "Localization/" + Engine::LanguageName(static_cast<std::int32_t>(language));
}

void Localization::SetLanguage(LanguageType language) {
    _language = language;
    _listLocalizationValues.clear();
    LoadTable(language);
    Culture::SetDisplay(NumberCultureOf(language));
    RefreshItems();
    Engine::Preferences::Current().SetInt(_keyLanguage, static_cast<int>(language));
}

void Localization::SetNotation(Game::Notation notation) {
    Game::SetDisplayNotation(notation);
    RefreshItems();
    Engine::Preferences::Current().SetInt(_keyNotation, static_cast<int>(notation));
}

void Localization::RefreshItems() {
    for (ILocalizationItem* item : Engine::FindObjectsOfType<ILocalizationItem>()) item->ChangeLocalization();
}

void Localization::LoadTable(LanguageType language) {
    const std::string path = TablePath(language);
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) return;
    for (DataItemLocalization& item : DataLocalization::Parse(*text, path).Data) {
        if (_listLocalizationValues.contains(item.Key))
            throw LocalizationTableError(path, item.Key, "the key appears twice");
        _listLocalizationValues.emplace(std::move(item.Key), std::move(item.Value));
    }
}

std::string Localization::GetValue(const std::string& key) const {
    const auto found = _listLocalizationValues.find(key);
    return found == _listLocalizationValues.end() ? key : found->second;
}

std::string LocalizedText(const std::string& key) {
    const Localization* service = Localization::Instance();
    return service ? service->GetValue(key) : key;
}

} // namespace Idle::GameSpace
