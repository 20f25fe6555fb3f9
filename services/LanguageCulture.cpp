/*
 * Picks the culture for showing numbers by comparing the two-letter code of the chosen language
 * with the language part of the system culture's name.
 */
#include "services/LanguageCulture.h"

#include <string_view>

namespace Idle::GameSpace {

namespace {

// The code of the cultures the game knows for a language; empty for the others.
std::string_view CultureCode(Engine::SystemLanguage language) {
    using L = Engine::SystemLanguage;
    // A language not listed here gets an empty code, which makes NumberCultureOf fall back to the
    // system's culture.
    switch (language) {
    case L::English:
        return "en";
    case L::Russian:
        return "ru";
    case L::Belarusian:
        return "be";
    case L::Ukrainian:
        return "uk";
    case L::German:
        return "de";
    case L::French:
        return "fr";
    case L::Spanish:
        return "es";
    case L::Italian:
        return "it";
    case L::Portuguese:
        return "pt";
    case L::Dutch:
        return "nl";
    case L::Polish:
        return "pl";
    case L::Turkish:
        return "tr";
    case L::Japanese:
        return "ja";
    case L::Chinese:
    case L::ChineseSimplified:
        return "zh";
    default:
        return {};
    }
}

} // namespace

Culture NumberCultureOf(Engine::SystemLanguage language) {
    const Culture& system = Culture::Current();
    const std::string_view code = CultureCode(language);
    if (code.empty()) return system;
    const std::string_view systemName = system.Name();
    // Only the part before the hyphen is compared; a name without one is compared whole. For
    // English, a system culture en-GB yields "en" and is kept with its region, while de-DE yields
    // "de" and gives way to the culture made from "en".
    if (systemName.substr(0, systemName.find('-')) == code) return system;
    return Culture::FromName(code);
}

} // namespace Idle::GameSpace
