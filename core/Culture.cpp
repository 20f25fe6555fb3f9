/*
 * Holds a fixed table of number and date conventions, picks an entry by locale name or from the
 * environment, and formats dates and times with the entry's pattern. A Culture is a pointer to a
 * table entry, so copying one copies no text. Two program-wide slots hold the current culture and
 * an optional display culture, and Display falls back to the current one while the second is
 * empty.
 */
#include "core/Culture.h"

#include <array>
#include <cstdlib>
#include <string>

namespace Idle {

// The views own nothing, so their text must outlive the table; string literals and constants do.
struct Culture::Data {
    std::string_view name;
    std::string_view decimalSeparator;
    std::string_view groupSeparator;
    std::string_view negativeSign;
    std::string_view dateTimePattern; // tokens d dd M MM yyyy h hh H HH mm ss tt, anything else literal
    std::string_view amDesignator;
    std::string_view pmDesignator;
};

namespace {

// More than one byte long in UTF-8, which is why the separators are strings and not single
// characters.
constexpr std::string_view kNoBreakSpace = "\u00A0";

// The first entry of a language is its main culture, taken for regions not listed.
constexpr std::array<Culture::Data, 17> kCultures{{
    {"", ".", ",", "-", "MM/dd/yyyy HH:mm:ss", "AM", "PM"},
    {"en-US", ".", ",", "-", "M/d/yyyy h:mm:ss tt", "AM", "PM"},
    {"en-GB", ".", ",", "-", "dd/MM/yyyy HH:mm:ss", "AM", "PM"},
    {"de-DE", ",", ".", "-", "dd.MM.yyyy HH:mm:ss", "", ""},
    {"fr-FR", ",", kNoBreakSpace, "-", "dd/MM/yyyy HH:mm:ss", "", ""},
    {"es-ES", ",", ".", "-", "dd/MM/yyyy H:mm:ss", "", ""},
    {"it-IT", ",", ".", "-", "dd/MM/yyyy HH:mm:ss", "", ""},
    {"pt-BR", ",", ".", "-", "dd/MM/yyyy HH:mm:ss", "", ""},
    {"pt-PT", ",", kNoBreakSpace, "-", "dd/MM/yyyy HH:mm:ss", "", ""},
    {"nl-NL", ",", ".", "-", "d-M-yyyy HH:mm:ss", "", ""},
    {"pl-PL", ",", kNoBreakSpace, "-", "dd.MM.yyyy HH:mm:ss", "", ""},
    {"ru-RU", ",", kNoBreakSpace, "-", "dd.MM.yyyy H:mm:ss", "", ""},
    {"uk-UA", ",", kNoBreakSpace, "-", "dd.MM.yyyy H:mm:ss", "", ""},
    {"be-BY", ",", kNoBreakSpace, "-", "dd.MM.yyyy H:mm:ss", "", ""},
    {"tr-TR", ",", ".", "-", "dd.MM.yyyy HH:mm:ss", "", ""},
    {"ja-JP", ".", ",", "-", "yyyy/MM/dd H:mm:ss", "", ""},
    {"zh-CN", ".", ",", "-", "yyyy/M/d H:mm:ss", "", ""},
}};

// Changes ASCII letters only and ignores the C locale, so locale names compare the same on every
// system.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// "de_DE.UTF-8@euro" -> language "de", region "DE".
void SplitLocaleName(std::string_view name, std::string& language, std::string& region) {
    const std::size_t end = name.find_first_of(".@");
    if (end != std::string_view::npos) name = name.substr(0, end);
    const std::size_t dash = name.find_first_of("_-");
    // Without a separator the whole name is the language: "de" gives "de" and an empty region.
    for (char c : name.substr(0, dash)) language += Lower(c);
    // Needed before the next line: npos + 1 wraps to 0 and would copy the whole name into the
    // region.
    if (dash == std::string_view::npos) return;
    // Everything after the first separator counts as region, so "zh_Hans_CN" gives "HANS_CN",
    // which matches no entry and leaves FromName to choose by language.
    for (char c : name.substr(dash + 1)) region += Upper(c);
}

// The environment is read once, at the first use; later changes to it have no effect.
Culture& CurrentSlot() {
    static Culture current = Culture::FromEnvironment();
    return current;
}

std::optional<Culture>& DisplaySlot() {
    static std::optional<Culture> display;
    return display;
}

// Pads but does not cut: 7 at width 2 becomes "07", and 12 at width 1 stays "12".
void AppendPadded(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

// One date or time field; `count` is how often the pattern letter repeats.
void AppendField(std::string& out, const Culture::Data& data, const std::tm& t, char letter, int count) {
    // Hours 0 and 12 both show as 12, and 15 shows as 3.
    const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    switch (letter) {
    case 'd':
        AppendPadded(out, t.tm_mday, count);
        break;
    case 'M':
        // tm_mon counts from 0, and tm_year below counts from 1900.
        AppendPadded(out, t.tm_mon + 1, count);
        break;
    case 'y':
        AppendPadded(out, t.tm_year + 1900, count);
        break;
    case 'h':
        AppendPadded(out, hour12, count);
        break;
    case 'H':
        AppendPadded(out, t.tm_hour, count);
        break;
    case 'm':
        AppendPadded(out, t.tm_min, count);
        break;
    case 's':
        AppendPadded(out, t.tm_sec, count);
        break;
    case 't':
        // Cultures with a 24-hour pattern have empty designators, but their patterns contain no t.
        out += t.tm_hour < 12 ? data.amDesignator : data.pmDesignator;
        break;
    default:
        // Separators such as '/' or ':' arrive here and are copied as often as they were repeated.
        out.append(static_cast<std::size_t>(count), letter);
        break;
    }
}

} // namespace

NumberFormatError::NumberFormatError(std::string_view text)
    : std::invalid_argument("Input string was not in a correct format: \"" + std::string(text) + "\"") {}

// The nameless first entry is the default, so it must stay first in the table. Having an entry
// from the start lets the accessors use the pointer without a check.
Culture::Culture() : _data(&kCultures[0]) {}

// An exact match wins wherever it stands; otherwise the first entry of the language is taken, and
// an unknown language gives the default. "en_AU" becomes en-US, while "pt_PT" remembers pt-BR on
// the way but returns pt-PT.
Culture Culture::FromName(std::string_view name) {
    std::string language;
    std::string region;
    SplitLocaleName(name, language, region);
    // An empty region gives "de-", which equals no entry, so the language decides.
    const std::string full = language + "-" + region;
    const Data* sameLanguage = nullptr;
    for (const Data& data : kCultures) {
        if (data.name.empty()) continue;
        if (data.name == full) return Culture(&data);
        if (sameLanguage == nullptr && data.name.substr(0, data.name.find('-')) == language)
            sameLanguage = &data;
    }
    return sameLanguage != nullptr ? Culture(sameLanguage) : Culture();
}

Culture Culture::FromEnvironment() {
    // The first variable that is set and not empty decides, even if its name is unknown: LC_ALL=C
    // gives the default culture whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return FromName(value);
    }
    return Culture();
}

const Culture& Culture::Current() {
    return CurrentSlot();
}

void Culture::SetCurrent(const Culture& culture) {
    CurrentSlot() = culture;
}

// The reference points into a slot, so copy the culture if it has to survive a later SetDisplay,
// ResetDisplay or SetCurrent.
const Culture& Culture::Display() {
    const std::optional<Culture>& display = DisplaySlot();
    return display ? *display : CurrentSlot();
}

void Culture::SetDisplay(const Culture& culture) {
    DisplaySlot() = culture;
}

// From here on Display follows the current culture again, including later changes to it.
void Culture::ResetDisplay() {
    DisplaySlot().reset();
}

std::string_view Culture::Name() const {
    return _data->name;
}
std::string_view Culture::DecimalSeparator() const {
    return _data->decimalSeparator;
}
std::string_view Culture::GroupSeparator() const {
    return _data->groupSeparator;
}
std::string_view Culture::NegativeSign() const {
    return _data->negativeSign;
}

// Splits the pattern into runs of one repeated character and appends one field for each run: at
// 15:05:09, "h:mm:ss tt" gives "3:05:09 PM".
std::string Culture::FormatDateTime(const std::tm& local) const {
    std::string out;
    const std::string_view pattern = _data->dateTimePattern;
    for (std::size_t i = 0; i < pattern.size();) {
        const char letter = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == letter) ++run;
        // Patterns have no way to quote text, so the letters d, M, y, h, H, m, s and t cannot
        // appear in them as plain characters.
        AppendField(out, *_data, local, letter, static_cast<int>(run));
        // Skips the whole run; it is at least 1 long, so the loop always moves on.
        i += run;
    }
    return out;
}

} // namespace Idle
