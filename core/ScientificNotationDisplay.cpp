// The display texts of big numbers in the three notations.
#include "core/ScientificNotation.h"

#include "core/Culture.h"
#include "core/FifteenDigits.h"
#include "core/PowerTables.h"

#include <cstdint>
#include <optional>

namespace Idle::Game {

namespace {

// Values below 10^5 show as whole numbers in every notation.
constexpr int kFirstSuffixOrder = 5;

// The "N3" text with the group separator where the decimal one would stand: the three decimals are
// the thousands of the suffix unit, so 1.5 of the unit K reads "1,500K" (1,500 K), never "1.500K",
// which would read as a thousandth of the value.
void AppendThousands(std::string& text, const Culture& culture, double units) {
    culture.AppendNumber(text, units, 3, culture.GroupSeparator());
}

// Three significant digits (100 to 999) and the power of ten of the first one.
struct ThreeDigits {
    int digits;
    int order;
};

// A positive finite value rounded to three significant digits, half away from zero on its 15
// significant digits; a round-up to 1000 carries into the next order (9.995 is 1.00 x 10^1).
std::optional<ThreeDigits> RoundToThreeDigits(double mantissa, int order) {
    std::uint64_t fifteen = 0;
    int scale = 0;
    if (!FifteenDigits(mantissa, fifteen, scale)) return std::nullopt;
    constexpr std::uint64_t kDropped = 1'000'000'000'000ULL; // the twelve digits below the three kept
    int digits = static_cast<int>(fifteen / kDropped) + (fifteen % kDropped >= kDropped / 2 ? 1 : 0);
    order += 14 - scale;
    if (digits == 1000) {
        digits = 100;
        ++order;
    }
    return ThreeDigits{digits, order};
}

// The three digits with the culture's decimal separator after the first `whole` of them.
void AppendThreeDigits(std::string& text, const Culture& culture, int digits, int whole) {
    const char chars[3] = {static_cast<char>('0' + digits / 100), static_cast<char>('0' + digits / 10 % 10),
                           static_cast<char>('0' + digits % 10)};
    for (int i = 0; i < 3; ++i) {
        if (i == whole) text += culture.DecimalSeparator();
        text += chars[i];
    }
}

std::string ScientificForm(const Culture& culture, ThreeDigits rounded) {
    std::string text;
    AppendThreeDigits(text, culture, rounded.digits, 1);
    text += 'e';
    text += culture.FormatInteger(rounded.order);
    return text;
}

} // namespace

std::string ScientificNotation::ToString() const {
    return ToString(DisplayNotation(), Culture::Display());
}

std::string ScientificNotation::ToString(Notation notation, const Culture& culture) const {
    // Arithmetic leaves zeros with any order (1.5e9 - 1.5e9); all of them are plainly 0.
    if (IsZero()) return "0";
    switch (notation) {
    case Notation::Short:
        return ShortText(culture);
    case Notation::Scientific:
        return ScientificText(culture);
    case Notation::Grouped:
        break;
    }
    return GroupedText(culture);
}

std::string ScientificNotation::GroupedText(const Culture& culture) const {
    std::string text;
    if (_order < kFirstSuffixOrder) {
        culture.AppendNumber(text, _mantissa * PowerTables::Get().TenPower(_order), 0);
        return text;
    }
    const int k = _order % 3;
    const int q = _order / 3;
    const int index = k == 2 ? q - 1 : q - 2;
    if (index < static_cast<int>(_prefix.size())) {
        if (k == 2)
            culture.AppendNumber(text, _mantissa * 100, 0);
        else if (k == 0)
            AppendThousands(text, culture, _mantissa);
        else
            AppendThousands(text, culture, _mantissa * 10);
        text += _prefix[static_cast<std::size_t>(index)];
        return text;
    }
    culture.AppendNumber(text, _mantissa * 1000, 0);
    text += " e";
    text += culture.FormatInteger(_order - 3);
    return text;
}

std::string ScientificNotation::ShortText(const Culture& culture) const {
    // Data assets may hold unnormalised values; the digits below need the normalised ones.
    const ScientificNotation value(_mantissa, _order);
    if (value._order < kFirstSuffixOrder) return GroupedText(culture);
    const std::optional<ThreeDigits> rounded = RoundToThreeDigits(value._mantissa, value._order);
    if (!rounded) return GroupedText(culture); // not a finite amount: show what the digits say
    const int index = rounded->order / 3 - 1;
    if (index >= static_cast<int>(_prefix.size())) return ScientificForm(culture, *rounded);
    std::string text;
    AppendThreeDigits(text, culture, rounded->digits, rounded->order % 3 + 1);
    text += _prefix[static_cast<std::size_t>(index)];
    return text;
}

std::string ScientificNotation::ScientificText(const Culture& culture) const {
    const ScientificNotation value(_mantissa, _order);
    if (value._order < kFirstSuffixOrder) return GroupedText(culture);
    const std::optional<ThreeDigits> rounded = RoundToThreeDigits(value._mantissa, value._order);
    return rounded ? ScientificForm(culture, *rounded) : GroupedText(culture);
}

} // namespace Idle::Game
