// Number text of a culture: the "N" and "G" forms and the parsers.
#include "core/Culture.h"

#include "core/FifteenDigits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace Idle {

namespace {

// Written as its UTF-8 bytes and the same for every culture; only the minus sign in front of it
// varies.
constexpr std::string_view kInfinity = "\u221E";
constexpr std::string_view kNaN = "NaN";
// Seventeen significant digits are enough to tell any two doubles apart. The limit also sizes the
// digit array, so a precision passed to DigitsOf must stay within 1 to 17.
constexpr int kMaxPrecision = 17;

// The first `count` significant digits of a non-negative finite value, correctly rounded:
// value ~ digits[0].digits[1..] x 10^exponent.
struct SignificantDigits {
    std::array<char, kMaxPrecision + 1> digits{};
    int count = 0;
    int exponent = 0;
};

// Prints the value in scientific form and drops the point: 1234.5 at precision 15 gives the digits
// 123450000000000 and exponent 3. Trailing zeros stay, so count equals the precision.
SignificantDigits DigitsOf(double magnitude, int precision) {
    std::array<char, 48> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                      std::chars_format::scientific, precision - 1);
    SignificantDigits out;
    const char* p = text.data();
    for (; p != result.ptr && *p != 'e'; ++p) {
        if (*p != '.') out.digits[static_cast<std::size_t>(out.count++)] = *p;
    }
    // std::from_chars accepts a minus but not a plus, so the plus of "e+03" has to be stepped
    // over; otherwise the exponent would stay 0.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, out.exponent);
    return out;
}

// True means the whole text has been written and the caller must stop, as the digit code handles
// finite values only. NaN carries no sign.
bool AppendNonFinite(std::string& out, double value, std::string_view negativeSign) {
    if (std::isnan(value)) {
        out += kNaN;
        return true;
    }
    if (!std::isinf(value)) return false;
    if (value < 0) out += negativeSign;
    out += kInfinity;
    return true;
}

// Integer digits with the group separator between every three of them.
void AppendGrouped(std::string& out, const char* digits, int count, std::string_view group) {
    for (int i = 0; i < count; ++i) {
        // A separator goes in where the digits still to come are a multiple of three: for 1234567
        // that is before index 1 and index 4, giving 1,234,567.
        if (i > 0 && (count - i) % 3 == 0) out += group;
        out += digits[i];
    }
}

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves `i` past `what` only on a match. An empty `what` never matches; if it did, the group
// branch of ParseNumber would loop forever without advancing.
bool Match(std::string_view text, std::size_t& i, std::string_view what) {
    if (what.empty() || text.substr(i, what.size()) != what) return false;
    i += what.size();
    return true;
}

// The power of ten of the leading significant digit of an ASCII number "ddd.ddde[-]ddd" that
// from_chars found out of range; below zero means the value underflows to zero.
long long LeadingPower(std::string_view ascii) {
    const std::size_t e = ascii.find('e');
    const std::string_view mantissa = ascii.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        bool negative = false;
        for (char c : ascii.substr(e + 1)) {
            if (c == '-')
                negative = true;
            else
                exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        }
        if (negative) exponent = -exponent;
    }
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::size_t firstWhole = whole.find_first_not_of('0');
    // For "00123e5" the first non-zero digit is at index 2 of 5, so the power is 5 - 2 - 1 + 5 =
    // 7. Without a non-zero whole digit the fraction decides: "0.001" gives -3.
    if (firstWhole != std::string_view::npos)
        return static_cast<long long>(whole.size() - firstWhole) - 1 + exponent;
    const std::string_view fraction = point == std::string_view::npos ? "" : mantissa.substr(point + 1);
    const std::size_t firstFraction = fraction.find_first_not_of('0');
    if (firstFraction == std::string_view::npos) return -1; // all zeros cannot be out of range
    return -static_cast<long long>(firstFraction) - 1 + exponent;
}

// The digits of the value times 10^decimals, rounded half away from zero on its 15 significant digits
// (the general path, for values the integer path does not cover).
std::string ScaledDigits(const SignificantDigits& sig, int decimals) {
    const std::string_view digits(sig.digits.data(), static_cast<std::size_t>(sig.count));
    // 1234.5 with 2 decimals has exponent 3, so 6 digits are kept: 123450.
    const int keep = sig.exponent + 1 + decimals; // digits at or above the last shown decimal
    // At keep 0 the first digit lies just below the last shown decimal and alone decides: 0.005
    // with 2 decimals becomes "1", shown as 0.01. Below 0 the value is under a tenth of that
    // decimal and vanishes.
    if (keep <= 0) return keep == 0 && digits[0] >= '5' ? "1" : "0";
    const auto kept = static_cast<std::size_t>(keep);
    std::string scaled(digits.substr(0, kept));
    if (kept > digits.size()) scaled.append(kept - digits.size(), '0');
    if (kept >= digits.size() || digits[kept] < '5') return scaled;
    auto digit = scaled.rbegin();
    for (; digit != scaled.rend() && *digit == '9'; ++digit) *digit = '0';
    // The carry ran through nothing but nines, so the number grows by a digit: 9.995 with 2
    // decimals goes from 999 to 1000, shown as 10.00.
    if (digit == scaled.rend())
        scaled.insert(scaled.begin(), '1');
    else
        ++*digit;
    return scaled;
}

// 10^19 is the largest power of ten that fits 64 unsigned bits, hence 20 entries.
constexpr std::array<std::uint64_t, 20> kPowersOf10 = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

void AppendGroupedInteger(std::string& out, std::uint64_t value, std::string_view group) {
    std::array<char, 20> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    AppendGrouped(out, text.data(), static_cast<int>(result.ptr - text.data()), group);
}

} // namespace

// The common case without digit strings: 15 digits as an integer, rounded half away from zero by
// integer division. Returns false where the general path must run.
bool Culture::AppendNumberFast(std::string& out, double value, int decimals,
                               std::string_view separator) const {
    std::uint64_t digits = 0;
    int scale = 0;
    // Each return of false comes before anything is appended, so AppendNumber can go on to the
    // general path with `out` untouched.
    if (decimals > 4 || !FifteenDigits(std::fabs(value), digits, scale)) return false;
    const int shift = decimals - scale; // digits x 10^shift is the value times 10^decimals
    // Stays 0 when more than 15 digits would be cut: the scaled value is then below 0.1 and rounds
    // to nothing.
    std::uint64_t scaled = 0;
    if (shift >= 0) {
        // digits is below 10^15, so a factor of up to 10^4 keeps the product below 10^19 and
        // within 64 bits.
        if (shift > 4) return false;
        scaled = digits * kPowersOf10[static_cast<std::size_t>(shift)];
    } else if (-shift <= 15) {
        const std::uint64_t unit = kPowersOf10[static_cast<std::size_t>(-shift)];
        // 1234.567 with 2 decimals arrives as 123456700000000 with scale 11. Dividing by 10^9
        // leaves 123456 and a remainder above one half, so the result is 123457, shown as
        // 1,234.57.
        scaled = digits / unit + (digits % unit >= unit / 2 ? 1 : 0);
    }
    // The sign is decided after rounding, so -0.001 with 2 decimals reads 0.00 and not -0.00.
    if (value < 0 && scaled != 0) out += NegativeSign();
    const std::uint64_t unit = kPowersOf10[static_cast<std::size_t>(decimals)];
    AppendGroupedInteger(out, scaled / unit, GroupSeparator());
    if (decimals == 0) return true;
    out += separator;
    std::array<char, 8> fraction{};
    std::uint64_t rest = scaled % unit;
    // Filling from the right for a fixed number of places keeps leading zeros: a rest of 5 with 2
    // decimals gives "05".
    for (int i = decimals - 1; i >= 0; --i, rest /= 10)
        fraction[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
    out.append(fraction.data(), static_cast<std::size_t>(decimals));
    return true;
}

void Culture::AppendNumber(std::string& out, double value, int decimals) const {
    AppendNumber(out, value, decimals, DecimalSeparator());
}

void Culture::AppendNumber(std::string& out, double value, int decimals, std::string_view separator) const {
    if (AppendNonFinite(out, value, NegativeSign())) return;
    decimals = std::clamp(decimals, 0, 99);
    if (AppendNumberFast(out, value, decimals, separator)) return;

    const std::string scaled = ScaledDigits(DigitsOf(std::fabs(value), 15), decimals);
    if (value < 0 && scaled.find_first_not_of('0') != std::string::npos) out += NegativeSign();
    // Zero or negative when the value is below 1. For 0.00001234 with 6 decimals the scaled digits
    // are "12", so this is -4, and four zeros go between the separator and them: 0.000012.
    const int wholeDigits = static_cast<int>(scaled.size()) - decimals;
    if (wholeDigits > 0)
        AppendGrouped(out, scaled.data(), wholeDigits, GroupSeparator());
    else
        out += '0';
    if (decimals == 0) return;
    out += separator;
    if (wholeDigits < 0) out.append(static_cast<std::size_t>(-wholeDigits), '0');
    out += std::string_view(scaled).substr(static_cast<std::size_t>(std::max(wholeDigits, 0)));
}

std::string Culture::FormatNumber(double value, int decimals) const {
    std::string out;
    AppendNumber(out, value, decimals);
    return out;
}

std::string Culture::FormatGeneral(double value, int precision) const {
    std::string out;
    if (AppendNonFinite(out, value, NegativeSign())) return out;
    // Negative zero compares equal to zero, so it also prints without a sign.
    if (value == 0) return "0";
    precision = std::clamp(precision, 1, kMaxPrecision);
    SignificantDigits sig = DigitsOf(std::fabs(value), precision);
    while (sig.count > 1 && sig.digits[static_cast<std::size_t>(sig.count - 1)] == '0') --sig.count;
    const std::string_view digits(sig.digits.data(), static_cast<std::size_t>(sig.count));
    const int exponent = sig.exponent;
    if (value < 0) out += NegativeSign();

    // With precision 15, 10^15 becomes 1E+15 while 10^14 is written out; 0.0001 stays plain and
    // 0.00001 becomes 1E-05. The exponent has at least two digits.
    if (exponent >= precision || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += DecimalSeparator();
            out += digits.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent + 1);
        out += digits.substr(0, whole);
        // Stripped trailing zeros of the integer part come back here: 1500 holds only the digits
        // "15" but needs four places.
        if (digits.size() < whole) out.append(whole - digits.size(), '0');
        if (digits.size() > whole) {
            out += DecimalSeparator();
            out += digits.substr(whole);
        }
    } else {
        out += '0';
        out += DecimalSeparator();
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

std::string Culture::FormatInteger(long long value) const {
    std::array<char, 24> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    std::string out;
    char* first = text.data();
    // The sign is swapped in the finished text instead of negating the value, which would overflow
    // for the smallest long long.
    if (*first == '-') {
        out += NegativeSign();
        ++first;
    }
    out.append(first, result.ptr);
    return out;
}

// Rewrites the culture's text as plain ASCII for std::from_chars, which ignores locales: en-US
// "1,234.5" becomes "1234.5". Group separators are dropped wherever they follow a digit in the
// integer part, without checking for threes.
double Culture::ParseNumber(std::string_view text) const {
    std::size_t i = 0;
    std::string ascii;
    while (i < text.size() && IsWhite(text[i])) ++i;
    if (Match(text, i, NegativeSign()))
        ascii += '-';
    else if (i < text.size() && text[i] == '+')
        ++i;

    bool anyDigit = false;
    bool inFraction = false;
    const bool groupIsNoBreakSpace = GroupSeparator() == "\u00A0";
    while (i < text.size()) {
        const char c = text[i];
        if (IsDigit(c)) {
            ascii += c;
            anyDigit = true;
            ++i;
        } else if (!inFraction && Match(text, i, DecimalSeparator())) {
            ascii += '.';
            inFraction = true;
        } else if (!inFraction && anyDigit && Match(text, i, GroupSeparator())) {
            continue;
        } else if (!inFraction && anyDigit && groupIsNoBreakSpace && c == ' ') {
            ++i; // a plain blank stands for the no-break space that players cannot type
        } else {
            break;
        }
    }
    if (!anyDigit) throw NumberFormatError(text);

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // Reads ahead with its own index, so an "e" without digits leaves `i` in place and "5e" is
        // rejected as trailing text.
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (Match(text, j, NegativeSign()))
            exponent += '-';
        else if (j < text.size() && text[j] == '+')
            ++j;
        const std::size_t firstDigit = j;
        while (j < text.size() && IsDigit(text[j])) exponent += text[j++];
        if (j > firstDigit) {
            ascii += exponent;
            i = j;
        }
    }
    while (i < text.size() && IsWhite(text[i])) ++i;
    if (i != text.size()) throw NumberFormatError(text);

    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // std::from_chars reports the same error for too large and too small, so the power of the
    // leading digit separates them: "1e400" throws, "1e-400" gives zero with its sign kept.
    if (result.ec == std::errc::result_out_of_range) {
        const bool negative = ascii[0] == '-';
        if (LeadingPower(std::string_view(ascii).substr(negative ? 1 : 0)) >= 0)
            throw NumberFormatError(text);
        return negative ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size()) throw NumberFormatError(text);
    return value;
}

// Unlike ParseNumber it takes no grouping, decimals or exponent; such text fails the end check.
int Culture::ParseInt(std::string_view text) const {
    std::size_t i = 0;
    while (i < text.size() && IsWhite(text[i])) ++i;
    bool negative = false;
    if (Match(text, i, NegativeSign()))
        negative = true;
    else if (i < text.size() && text[i] == '+')
        ++i;

    int digits = 0;
    long long magnitude = 0;
    constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    while (i < text.size() && IsDigit(text[i])) {
        // Holding the value just past the limit keeps long digit runs from overflowing and still
        // fails the range check. The limit is 2^31, so -2147483648 passes and 2147483648 throws.
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit + 1);
        ++i;
        ++digits;
    }
    while (i < text.size() && IsWhite(text[i])) ++i;
    if (digits == 0 || i != text.size()) throw NumberFormatError(text);
    const long long value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw NumberFormatError(text);
    return static_cast<int>(value);
}

} // namespace Idle
