#pragma once

#include "core/Notation.h"
#include "engine/SystemLanguage.h"
#include "services/Singleton.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Idle::GameSpace {

// The words of the interface in the player's language: one table per language, loaded from the
// text resource "Localization/<language name>". The language is chosen from the device's at the
// first start and remembered in the preferences under "language". A faulty table never stops the
// game: the language stays as it was (English at the start). The numbers on screen follow the
// language's culture and the notation the player chose (kept under "Notation").
class Localization final : public Singleton<Localization> {
public:
    using LanguageType = Engine::SystemLanguage;

    // The language of the table in use; 0 until the first table is loaded.
    [[nodiscard]] LanguageType Language() const { return _language; }
    // Loads the table of `language`, refreshes the localised items of the active objects and stores
    // the choice; true when it did. A missing table leaves every text showing its key. A table that
    // is not valid, or holds a key twice, changes nothing (the language and its texts stay, nothing
    // is stored), is named with its fault on standard error, and gives false.
    bool SetLanguage(LanguageType language);
    // Shows every big number in `notation` from now on: refreshes the localised items of the active
    // objects, as a change of language does, and stores the choice under "Notation".
    void SetNotation(Game::Notation notation);
    // The text of key, or the key itself when the table lacks it.
    [[nodiscard]] std::string GetValue(const std::string& key) const;

    using FaultHandler = std::function<void(const std::string&)>;
    // Where the faults of tables are told (standard error until set); returns the previous one.
    static FaultHandler SetFaultSink(FaultHandler sink);

    // The resource path of a language's table ("Localization/Russian").
    [[nodiscard]] static std::string TablePath(LanguageType language);

protected:
    // Chooses the first language when none is stored, then loads the stored one; takes the stored
    // notation (Grouped when none is stored).
    void OnAwake() override;
    // Numbers show in the system's culture and the Grouped notation again.
    void OnDestroy() override;

private:
    static constexpr const char* _keyLanguage = "language";
    static constexpr const char* _keyNotation = "Notation";

    using Table = std::unordered_map<std::string, std::string>;

    // The table of language, or none (said on standard error) when it is faulty.
    [[nodiscard]] std::optional<Table> ReadTable(LanguageType language) const;
    // Throws LocalizationTableError for a faulty table; a missing one is empty.
    [[nodiscard]] static Table ParseTable(const std::string& path);
    void RefreshItems();

    Table _listLocalizationValues;
    LanguageType _language = static_cast<LanguageType>(0);
};

// The text of key in the current language; the key itself once the service is gone (at quit).
[[nodiscard]] std::string LocalizedText(const std::string& key);
// The text of key with "{0}" replaced by value; a text without "{0}" gets value after a space.
[[nodiscard]] std::string LocalizedText(const std::string& key, const std::string& value);

// The pattern with "{0}", "{1}", ... replaced by the arguments of those numbers ("{0}h {1}m" with
// 1 and 05 is "1h 05m"); a placeholder without an argument stays as it is.
[[nodiscard]] std::string FormatText(std::string_view pattern, std::span<const std::string_view> arguments);
[[nodiscard]] std::string FormatText(std::string_view pattern,
                                     std::initializer_list<std::string_view> arguments);
// FormatText of the text of key in the current language.
[[nodiscard]] std::string LocalizedFormat(const std::string& key,
                                          std::initializer_list<std::string_view> arguments);

} // namespace Idle::GameSpace
