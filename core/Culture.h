#pragma once

#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Idle {

// The number parser's format error: the text is not a number in the current culture (or is too large).
class NumberFormatError : public std::invalid_argument {
public:
    explicit NumberFormatError(std::string_view text);
};

// Number and date conventions of one language and region. The game's text forms (amounts, counters,
// the cloud save description) follow the current culture, which starts as the player's locale.
class Culture {
public:
    // The invariant culture: decimal point, comma grouping, "MM/dd/yyyy HH:mm:ss".
    Culture();

    // The known culture closest to a locale or culture name ("de_DE.UTF-8", "de-DE", "ru"); an unknown
    // region of a known language takes that language's main culture, anything else the invariant one.
    static Culture FromName(std::string_view name);
    // The culture of the player's locale: the first non-empty of LC_ALL, LC_NUMERIC and LANG.
    static Culture FromEnvironment();
    // The culture the text forms follow; taken from the environment on first use.
    static const Culture& Current();
    // Replaces the current culture (tests, benchmarks).
    static void SetCurrent(const Culture& culture);
    // The culture of the numbers on screen: the one of the game's language once set, else Current().
    // Game logic (parsing, rounding of prices) keeps Current(), whatever the language.
    static const Culture& Display();
    // Makes the numbers on screen follow `culture` (the game's language).
    static void SetDisplay(const Culture& culture);
    // Makes the numbers on screen follow Current() again.
    static void ResetDisplay();

    // The culture's name, such as "en-US"; empty for the invariant culture.
    [[nodiscard]] std::string_view Name() const;
    // The text between the integer part and the decimals.
    [[nodiscard]] std::string_view DecimalSeparator() const;
    // The text between groups of three integer digits.
    [[nodiscard]] std::string_view GroupSeparator() const;
    // The sign in front of negative numbers.
    [[nodiscard]] std::string_view NegativeSign() const;

    // The "N<decimals>" form: digit grouping and exactly `decimals` decimals; the value is taken to 15
    // significant digits and then rounded half away from zero.
    [[nodiscard]] std::string FormatNumber(double value, int decimals) const;
    // FormatNumber appended to `out` (no allocation while `out` has room).
    void AppendNumber(std::string& out, double value, int decimals) const;
    // The same with `separator` in place of the decimal separator (the thousands of a unit, "1,500K").
    void AppendNumber(std::string& out, double value, int decimals, std::string_view separator) const;
    // The general "G<precision>" form: at most `precision` significant digits, no grouping, exponent form
    // ("1.5E+20", "1E-05") only for very large or small values.
    [[nodiscard]] std::string FormatGeneral(double value, int precision = 15) const;
    // Plain decimal integer text without grouping.
    [[nodiscard]] std::string FormatInteger(long long value) const;

    // A decimal number: optional white space and sign, digits with any digit grouping, decimals and an
    // exponent ("e" or "E"). Throws NumberFormatError for anything else or a value beyond double.
    [[nodiscard]] double ParseNumber(std::string_view text) const;
    // A 32-bit integer with optional white space and sign. Throws NumberFormatError otherwise.
    [[nodiscard]] int ParseInt(std::string_view text) const;

    // The general date and time form: en-US "12/22/2026 7:05:09 PM", de-DE "22.12.2026 19:05:09".
    [[nodiscard]] std::string FormatDateTime(const std::tm& local) const;

    // One entry of the table of known cultures (defined beside the table).
    struct Data;

private:
    explicit Culture(const Data* data) : _data(data) {}
    bool AppendNumberFast(std::string& out, double value, int decimals, std::string_view separator) const;

    const Data* _data;
};

} // namespace Idle
