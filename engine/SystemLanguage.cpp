/*
 * Turns a POSIX locale name from the environment into a SystemLanguage, and a language number back
 * into a name. DeviceLanguage picks one variable and passes its value to LanguageOfLocale, which
 * cuts it down to a language code and looks that up with ByCode; only Chinese also depends on the
 * region. LanguageName works apart from this path, on a table of its own.
 */
#include "engine/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <map>

namespace Engine {
namespace {

// Indexed by the enum's number, so the order must follow SystemLanguage and not the alphabet:
// ChineseSimplified is 40, after Vietnamese at 39. A new enum value needs its name at the same
// place.
constexpr std::array<const char*, 43> Names = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

SystemLanguage ByCode(const std::string& code) {
    using L = SystemLanguage;
    // Built once, on the first call. Old and new codes of a language share an entry value ("iw"
    // and "he", "in" and "id"). "zh" is absent because LanguageOfLocale settles it by region.
    static const std::map<std::string, L> codes = {
        {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},
        {"be", L::Belarusian},    {"bg", L::Bulgarian},     {"ca", L::Catalan},
        {"cs", L::Czech},         {"da", L::Danish},        {"nl", L::Dutch},
        {"en", L::English},       {"et", L::Estonian},      {"fo", L::Faroese},
        {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},
        {"el", L::Greek},         {"he", L::Hebrew},        {"iw", L::Hebrew},
        {"hu", L::Hungarian},     {"is", L::Icelandic},     {"id", L::Indonesian},
        {"in", L::Indonesian},    {"it", L::Italian},       {"ja", L::Japanese},
        {"ko", L::Korean},        {"lv", L::Latvian},       {"lt", L::Lithuanian},
        {"no", L::Norwegian},     {"nb", L::Norwegian},     {"nn", L::Norwegian},
        {"pl", L::Polish},        {"pt", L::Portuguese},    {"ro", L::Romanian},
        {"ru", L::Russian},       {"sh", L::SerboCroatian}, {"sr", L::SerboCroatian},
        {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian}, {"sk", L::Slovak},
        {"sl", L::Slovenian},     {"es", L::Spanish},       {"sv", L::Swedish},
        {"th", L::Thai},          {"tr", L::Turkish},       {"uk", L::Ukrainian},
        {"vi", L::Vietnamese},
    };
    const auto it = codes.find(code);
    return it == codes.end() ? L::Unknown : it->second;
}

} // namespace

SystemLanguage LanguageOfLocale(const std::string& locale) {
    // Drops the encoding and modifier: "ru_RU.UTF-8" becomes "ru_RU". Without either,
    // find_first_of gives npos and the whole name stays.
    const std::string base = locale.substr(0, locale.find_first_of(".@"));
    const std::string code = base.substr(0, base.find('_'));
    if (code != "zh") return ByCode(code);
    // Skips "zh_"; both "zh" and "zh_" leave the region empty, which means plain Chinese below.
    const std::string region = base.size() > 3 ? base.substr(3) : "";
    if (region == "TW" || region == "HK" || region == "MO") return SystemLanguage::ChineseTraditional;
    return region.empty() ? SystemLanguage::Chinese : SystemLanguage::ChineseSimplified;
}

SystemLanguage DeviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with a value decides even when it maps
        // to Unknown: LC_ALL=C hides LANG=ru_RU.UTF-8.
        if (value && *value) return LanguageOfLocale(value);
    }
    return SystemLanguage::Unknown;
}

std::string LanguageName(std::int32_t language) {
    // The sign is tested before the cast, which would turn a negative number into a huge index. 42
    // gives "Unknown", 43 gives "43".
    if (language >= 0 && static_cast<std::size_t>(language) < Names.size()) {
        return Names[static_cast<std::size_t>(language)];
    }
    return std::to_string(language);
}

} // namespace Engine
