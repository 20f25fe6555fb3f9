/*
 * Keeps the text table of the current language and answers key lookups from it. At the start the
 * stored notation and language are applied; later changes come through SetLanguage and
 * SetNotation, which update the shared display settings, have every localised item found redraw
 * itself, and then store the choice. The free functions look texts up through the service instance
 * and fill in numbered placeholders.
 */
#include "services/Localization.h"

#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "services/DataLocalization.h"
#include "services/ILocalizationItem.h"
#include "services/LanguageCulture.h"

#include <iostream>

namespace Idle::GameSpace {

namespace {

Engine::SystemLanguage FirstLanguage() {
    const Engine::SystemLanguage device = Engine::DeviceLanguage();
    const bool russian =
        device == Engine::SystemLanguage::Russian || device == Engine::SystemLanguage::Belarusian;
    return russian ? Engine::SystemLanguage::Russian : Engine::SystemLanguage::English;
}

// A static inside the function, so the sink is constructed on first use, whichever caller comes
// first.
Localization::FaultHandler& FaultSink() {
    static Localization::FaultHandler sink = [](const std::string& message) { std::cerr << message << "\n"; };
    return sink;
}

} // namespace

// The previous sink is handed back so that a caller can restore it later. An empty sink silences
// the faults, since ReadTable tests it before calling.
Localization::FaultHandler Localization::SetFaultSink(FaultHandler sink) {
    FaultHandler previous = std::move(FaultSink());
    FaultSink() = std::move(sink);
    return previous;
}

void Localization::OnAwake() {
    Engine::Preferences& preferences = Engine::Preferences::Current();
    if (!preferences.HasKey(_keyLanguage))
        preferences.SetInt(_keyLanguage, static_cast<int>(FirstLanguage()));
    // The notation is set before the language, because SetLanguage refreshes the items and they
    // may show numbers.
    if (preferences.HasKey(_keyNotation))
        Game::SetDisplayNotation(Game::NotationFromNumber(preferences.GetInt(_keyNotation)));
    if (SetLanguage(static_cast<LanguageType>(preferences.GetInt(_keyLanguage)))) return;
    // The stored language cannot be shown: play in English, keeping the stored choice for a mended
    // table. A faulty English table leaves every text showing its key.
    _language = LanguageType::English;
    // Reading directly, not through SetLanguage, leaves the stored choice untouched. If this table
    // is faulty too, the old one stays, which at the start is empty.
    if (auto table = ReadTable(LanguageType::English)) _listLocalizationValues = std::move(*table);
    Culture::SetDisplay(NumberCultureOf(_language));
    RefreshItems();
}

void Localization::OnDestroy() {
    Culture::ResetDisplay();
    Game::SetDisplayNotation(Game::Notation::Grouped);
}

std::string Localization::TablePath(LanguageType language) {
    return "Localization/" + Engine::LanguageName(static_cast<std::int32_t>(language));
}

bool Localization::SetLanguage(LanguageType language) {
    // The table is read in full before anything changes, so a faulty one leaves language, texts
    // and culture as they were. A missing table is not a fault: it comes back empty and the switch
    // goes ahead.
    std::optional<Table> table = ReadTable(language);
    if (!table) return false;
    _language = language;
    _listLocalizationValues = std::move(*table);
    Culture::SetDisplay(NumberCultureOf(language));
    // Items read the table and the culture while they refresh, so both must already be in place.
    RefreshItems();
    Engine::Preferences::Current().SetInt(_keyLanguage, static_cast<int>(language));
    return true;
}

void Localization::SetNotation(Game::Notation notation) {
    Game::SetDisplayNotation(notation);
    RefreshItems();
    Engine::Preferences::Current().SetInt(_keyNotation, static_cast<int>(notation));
}

void Localization::RefreshItems() {
    for (ILocalizationItem* item : Engine::FindObjectsOfType<ILocalizationItem>()) item->ChangeLocalization();
}

std::optional<Localization::Table> Localization::ReadTable(LanguageType language) const {
    const std::string path = TablePath(language);
    try {
        // Only table faults are turned into an empty result; other exceptions pass through to the
        // caller.
        return ParseTable(path);
    } catch (const LocalizationTableError& e) {
        // Language 0 means that no table has been loaded yet, so the message names English, the
        // language OnAwake falls back to.
        const bool started = _language != static_cast<LanguageType>(0);
        const LanguageType kept = started ? _language : LanguageType::English;
        if (const FaultHandler& sink = FaultSink())
            sink(std::string(e.what()) + "; the language stays " +
                 Engine::LanguageName(static_cast<std::int32_t>(kept)));
        return std::nullopt;
    }
}

Localization::Table Localization::ParseTable(const std::string& path) {
    Table table;
    const std::optional<std::string> text = Engine::Resources::LoadText(path);
    if (!text) return table; // no table: every text shows its key
    for (DataItemLocalization& item : DataLocalization::Parse(*text, path).Data) {
        // Tested before emplace, which would otherwise keep the first text and silently ignore the
        // second.
        if (table.contains(item.Key)) throw LocalizationTableError(path, item.Key, "the key appears twice");
        table.emplace(std::move(item.Key), std::move(item.Value));
    }
    return table;
}

std::string Localization::GetValue(const std::string& key) const {
    const auto found = _listLocalizationValues.find(key);
    return found == _listLocalizationValues.end() ? key : found->second;
}

std::string LocalizedText(const std::string& key) {
    const Localization* service = Localization::Instance();
    return service ? service->GetValue(key) : key;
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    return FormatText(pattern, std::span<const std::string_view>(arguments.begin(), arguments.size()));
}

// Goes through the pattern once and does not scan inserted arguments again, so braces inside an
// argument stay as they are. With the arguments 3 and 5, "{0}/{2}" gives "3/{2}", because number 2
// has no argument.
std::string FormatText(std::string_view pattern, std::span<const std::string_view> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size();) {
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        const std::string_view inside =
            close == std::string_view::npos ? std::string_view() : pattern.substr(i + 1, close - i - 1);
        // Exactly one digit is accepted between the braces, so the usable numbers are 0 to 9 and
        // "{10}" is copied as text.
        if (inside.size() == 1 && inside[0] >= '0' && inside[0] <= '9' &&
            static_cast<std::size_t>(inside[0] - '0') < arguments.size()) {
            text += arguments[static_cast<std::size_t>(inside[0] - '0')];
            i = close + 1;
        } else {
            // Only one character is copied, so a placeholder right after a stray brace is still
            // found: "{{0}" with 7 gives "{7".
            text += pattern[i++];
        }
    }
    return text;
}

std::string LocalizedFormat(const std::string& key, std::initializer_list<std::string_view> arguments) {
    return FormatText(LocalizedText(key), arguments);
}

std::string LocalizedText(const std::string& key, const std::string& value) {
    const std::string text = LocalizedText(key);
    // With the value 7, "Level" becomes "Level 7" and "Level {0}!" becomes "Level 7!".
    return text.find("{0}") == std::string::npos ? text + " " + value : FormatText(text, {value});
}

} // namespace Idle::GameSpace
