// Text forms of big numbers: the suffix table, the parser of the display text and the rounding to units.
#include "core/ScientificNotation.h"

#include "core/Culture.h"
#include "core/PowerTables.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace Idle::Game {

const std::array<std::string_view, 47> ScientificNotation::_prefix{
    "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak", "al",
    "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az", "ba", "bb",
    "bc", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk", "bl", "bm", "bn", "bo", "bp", "bq"};

namespace {

constexpr const char* kValueFormatError = "The value is not in the correct format";
constexpr const char* kPrefixFormatError = "The prefix is not in the correct format";
constexpr int kMaxRoundingDigits = 15;

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Rounds to `digits` decimal places with ties to even, by scaling with an exact power of ten.
double RoundToPlaces(double x, int digits) {
    constexpr std::array<double, kMaxRoundingDigits + 1> kScale{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (!(std::fabs(x) < 1e16)) return x;
    const double scale = kScale[static_cast<std::size_t>(digits)];
    return std::nearbyint(x * scale) / scale;
}

} // namespace

ScientificNotation ScientificNotation::FromString(const char* text) {
    return text == nullptr ? ScientificNotation() : FromString(std::string_view(text));
}

ScientificNotation ScientificNotation::FromString(std::string_view text) {
    if (text.empty()) return {};
    // Split at every point between a digit and a following ASCII letter, as the regular expression
    // (?<=\d)(?=[A-Za-z]) would: "150K" -> "150" "K", "1K2M" -> "1" "K2" "M".
    std::size_t split = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!IsAsciiDigit(text[i - 1]) || !IsAsciiLetter(text[i])) continue;
        if (split != 0) throw std::invalid_argument(kValueFormatError);
        split = i;
    }
    const Culture& culture = Culture::Current();
    if (split == 0) return ScientificNotation(culture.ParseNumber(text), 0);
    const double mantissa = culture.ParseNumber(text.substr(0, split));
    return ScientificNotation(mantissa, GetOrderByPrefix(text.substr(split)));
}

int ScientificNotation::GetOrderByPrefix(std::string_view prefix) {
    for (std::size_t i = 0; i < _prefix.size(); ++i) {
        if (prefix == _prefix[i]) return static_cast<int>(3 * (i + 1));
    }
    if (prefix.size() < 2) throw std::invalid_argument(kPrefixFormatError);
    if (prefix.find("E+") != std::string_view::npos) return Culture::Current().ParseInt(prefix.substr(2));
    if (prefix[0] == 'e') return Culture::Current().ParseInt(prefix.substr(1));
    throw std::invalid_argument(kPrefixFormatError);
}

int ScientificNotation::GetDecimalDigitsCount(double value) {
    const std::string text = Culture::Current().FormatGeneral(value);
    const std::size_t comma = text.find(',');
    return comma == std::string::npos ? 0 : static_cast<int>(text.size() - comma - 1);
}

ScientificNotation ScientificNotation::ToInt() const {
    if (GetDecimalDigitsCount(_mantissa) <= _order) return *this;
    // Rounding to more than 15 places changes no double of this size; leave such values as they are.
    if (_order < -kMaxRoundingDigits || _order > kMaxRoundingDigits) return *this;
    // The rounded mantissa may reach 10 (9.96 with order 1 is 100): normalise it again.
    return ScientificNotation(RoundToPlaces(_mantissa, std::abs(_order)), _order);
}

} // namespace Idle::Game
