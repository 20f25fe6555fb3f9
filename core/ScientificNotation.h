#pragma once

#include "core/Notation.h"

#include <array>
#include <string>
#include <string_view>

namespace Idle {
class Culture;
}

namespace Idle::Game {

// A non-negative amount of any size: a decimal mantissa (normally 0 or in [1, 10)) times 10^order.
// Values are small and immutable; every operator returns a new, normalised value. There is no
// equality, negation or conversion back to double on purpose: amounts are compared by order.
class ScientificNotation {
public:
    // Zero (mantissa 0, order 0).
    constexpr ScientificNotation() = default;
    // mantissa x 10^order, normalised; a zero mantissa keeps the given order.
    ScientificNotation(double mantissa, int order);
    // The normalised value of a double (implicit, as amounts are often written as plain numbers).
    ScientificNotation(double value); // NOLINT(google-explicit-constructor)

    // The value exactly as stored, without normalisation (the fields of data assets).
    static constexpr ScientificNotation FromFields(double mantissa, int order) {
        ScientificNotation value;
        value._mantissa = mantissa;
        value._order = order;
        return value;
    }

    // The decimal mantissa as stored.
    [[nodiscard]] constexpr double Mantissa() const { return _mantissa; }
    // The power of ten as stored.
    [[nodiscard]] constexpr int Order() const { return _order; }
    // Whether the mantissa is 0 (whatever the order).
    [[nodiscard]] constexpr bool IsZero() const { return _mantissa == 0; }

    // Parses the display text ("150K", "2.5M", "1E+20", "1.5e20") in the current culture; empty is
    // zero. Throws std::invalid_argument with the fixed messages, or Idle::NumberFormatError.
    static ScientificNotation FromString(std::string_view text);
    // As above; a null pointer counts as an absent text, which is zero.
    static ScientificNotation FromString(const char* text);

    // value^power by repeated multiplication; power 1 returns value as it came, 0 gives 1, and a
    // negative power gives the normalised value.
    static ScientificNotation Pow(ScientificNotation value, int power);
    // Pow of the normalised double.
    static ScientificNotation Pow(double value, int power);

    // The value without the decimals below the units, where the mantissa's culture text shows more
    // decimals than the order (so only in cultures with a decimal comma).
    [[nodiscard]] ScientificNotation ToInt() const;
    // The display text in the notation and culture of the screen (DisplayNotation(), Culture::Display()).
    [[nodiscard]] std::string ToString() const;
    // The display text in a notation and culture. Grouped: "12,346", "150K", "1,235K", "15,000bq",
    // "1,500 e143"; Short: "1.50M", "15.0M", "150M", "1.23aa"; Scientific: "1.50e6", "1.23e16".
    // Below 100,000 every notation shows the whole number ("12,346"), and every zero shows "0".
    [[nodiscard]] std::string ToString(Notation notation, const Culture& culture) const;

    // The order a suffix stands for: "K" 3 ... "bq" 141, "E+20" and "e20" 20. Throws
    // std::invalid_argument "The prefix is not in the correct format" for anything else.
    static int GetOrderByPrefix(std::string_view prefix);
    // The count of decimals in the current culture's general text of a value, counted after a ","
    // (0 where the culture's decimal separator is a point).
    static int GetDecimalDigitsCount(double value);

    friend ScientificNotation operator+(ScientificNotation a, ScientificNotation b);
    friend ScientificNotation operator-(ScientificNotation a, ScientificNotation b);
    friend ScientificNotation operator*(ScientificNotation a, ScientificNotation b);
    friend ScientificNotation operator*(ScientificNotation a, double factor);
    friend ScientificNotation operator/(ScientificNotation a, ScientificNotation b);
    friend bool operator>(ScientificNotation a, ScientificNotation b);
    friend bool operator<(ScientificNotation a, ScientificNotation b);
    friend bool operator>=(ScientificNotation a, ScientificNotation b);
    friend bool operator<=(ScientificNotation a, ScientificNotation b);

private:
    // Largest difference of orders at which addition and subtraction still count the smaller operand.
    static constexpr int _epsilon = 6;
    // Display suffixes; entry i stands for 10^(3(i+1)).
    static const std::array<std::string_view, 47> _prefix;

    [[nodiscard]] std::string GroupedText(const Culture& culture) const;
    [[nodiscard]] std::string ShortText(const Culture& culture) const;
    [[nodiscard]] std::string ScientificText(const Culture& culture) const;

    // Normalises x: mantissa 0 or in [1, 10) and the matching order.
    static ScientificNotation ConvertMantissa(double x);
    // Aligned sum of p and q, p having the larger order.
    static ScientificNotation Additional(ScientificNotation p, ScientificNotation q);

    double _mantissa = 0;
    int _order = 0;
};

} // namespace Idle::Game
