/*
 * Pins down how a culture is chosen from a name or the environment, and how it then writes and
 * reads numbers and writes dates. Most tests run a table of inputs through a culture made by name,
 * so they do not depend on the machine's locale. The environment and current-culture tests change
 * state that outlives them, so they put the earlier values back when done.
 */
#include "core/Culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

using Idle::Culture;
using Idle::NumberFormatError;

namespace {

// The no-break space, which separates digit groups in Russian; it looks like a plain space but is
// a different character, two bytes long in UTF-8.
const std::string kNbsp = "\u00A0";

// Sets or clears one environment variable for the lifetime of the object.
class EnvironmentVariable {
public:
    // A null value removes the variable, while an empty string sets it to empty; the environment
    // test needs both. The name is kept as a pointer, so it must outlive the object, as a string
    // literal does.
    EnvironmentVariable(const char* name, const char* value) : _name(name) {
        // The old value is copied because the pointer from getenv may no longer be valid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) _old = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentVariable() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }
    // A copy would restore the variable a second time, possibly after someone else had set it.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* _name;
    // Empty when the variable was not set, which the destructor must tell apart from one set to an
    // empty string.
    std::optional<std::string> _old;
};

// std::tm counts years from 1900 and months from 0, so December 2026 is stored as year 126 and
// month 11. The weekday, day of the year and daylight-saving fields stay 0.
std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

} // namespace

TEST(Culture, FromNameFindsTheClosestKnownCulture) {
    // The encoding and modifier after the language and region are ignored, as are letter case and
    // the choice of underscore or hyphen. A region without its own entry falls back to its
    // language, so de_AT gives de-DE. C, POSIX, an empty name and an unknown language all give the
    // culture with the empty name.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"de_DE.UTF-8", "de-DE"},
        {"de-DE", "de-DE"},
        {"ru", "ru-RU"},
        {"ru_RU.UTF-8@x", "ru-RU"},
        {"en_AU.UTF-8", "en-US"},
        {"EN-gb", "en-GB"},
        {"pt_PT", "pt-PT"},
        {"de_AT", "de-DE"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"xx_YY", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::FromName(c.name).Name(), c.expected) << c.name;
}

TEST(Culture, FromEnvironmentTakesTheFirstSetOfLcAllLcNumericLang) {
    {
        // An empty LC_ALL counts as not set, so the choice passes on to LC_NUMERIC, which wins
        // over LANG.
        EnvironmentVariable all("LC_ALL", "");
        EnvironmentVariable numeric("LC_NUMERIC", "de_DE.UTF-8");
        EnvironmentVariable lang("LANG", "ru_RU.UTF-8");
        EXPECT_EQ(Culture::FromEnvironment().Name(), "de-DE");
    }
    {
        // LANG is left as the machine has it, because LC_ALL decides before it is reached.
        EnvironmentVariable all("LC_ALL", "ru_RU.UTF-8");
        EnvironmentVariable numeric("LC_NUMERIC", "de_DE.UTF-8");
        EXPECT_EQ(Culture::FromEnvironment().Name(), "ru-RU");
    }
    {
        // All three must be removed here, or the machine's own locale would decide the result.
        EnvironmentVariable all("LC_ALL", nullptr);
        EnvironmentVariable numeric("LC_NUMERIC", nullptr);
        EnvironmentVariable lang("LANG", nullptr);
        EXPECT_EQ(Culture::FromEnvironment().Name(), "");
    }
}

TEST(Culture, SeparatorsOfThePinnedCultures) {
    const Culture en = Culture::FromName("en-US");
    const Culture de = Culture::FromName("de-DE");
    const Culture ru = Culture::FromName("ru-RU");
    EXPECT_EQ(en.DecimalSeparator(), ".");
    EXPECT_EQ(en.GroupSeparator(), ",");
    EXPECT_EQ(de.DecimalSeparator(), ",");
    EXPECT_EQ(de.GroupSeparator(), ".");
    EXPECT_EQ(ru.DecimalSeparator(), ",");
    EXPECT_EQ(ru.GroupSeparator(), kNbsp);
}

TEST(Culture, NumberFormatRoundsFifteenDigitsHalfAwayFromZero) {
    const Culture en = Culture::FromName("en-US");
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 0, "0"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {0.49, 0, "0"},
        {12345.6, 0, "12,346"},
        {1.0005, 3, "1.001"}, // 1.000499999... in binary, 1.00050000000000 at 15 digits
        {0.0005, 3, "0.001"},
        {0.0004, 3, "0.000"},
        {1e-9, 3, "0.000"},
        {0.9999996, 6, "1.000000"},
        {1.2345675, 6, "1.234568"},
        {1.5, 3, "1.500"},
        {999.9996, 3, "1,000.000"},
        {1234567.891, 3, "1,234,567.891"},
        {1e20, 0, "100,000,000,000,000,000,000"},
        {123456789012345678.0, 0, "123,456,789,012,346,000"},
        {-1234.5, 0, "-1,235"},
        {-0.4, 0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), 0, "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(en.FormatNumber(c.value, c.decimals), c.text) << c.value;
}

TEST(Culture, NumberFormatUsesTheCulturesSeparators) {
    EXPECT_EQ(Culture::FromName("de-DE").FormatNumber(1234567.891, 3), "1.234.567,891");
    EXPECT_EQ(Culture::FromName("ru-RU").FormatNumber(1234567.891, 3),
              "1" + kNbsp + "234" + kNbsp + "567,891");
    EXPECT_EQ(Culture::FromName("de-DE").FormatNumber(999, 0), "999");
}

// Plain digits are used while the whole part fits in fifteen digits: 123456789012345 stays as it
// is, but 1e15 has sixteen and takes an exponent. On the small side 0.0001 is still plain and 1e-5
// is not. Exponents have a sign and at least two digits.
TEST(Culture, GeneralFormatShowsUpToFifteenDigits) {
    const Culture en = Culture::FromName("en-US");
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1.5, "1.5"},
        {100, "100"},
        {0.1 + 0.2, "0.3"},
        {1.23456, "1.23456"},
        {1.5000000000000002, "1.5"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {1e-5, "1E-05"},
        {-2.5, "-2.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(en.FormatGeneral(c.value), c.text) << c.value;
    EXPECT_EQ(Culture::FromName("de-DE").FormatGeneral(1.5), "1,5");
    EXPECT_EQ(Culture::FromName("de-DE").FormatGeneral(1.5e20), "1,5E+20");
}

TEST(Culture, GeneralFormatOfFloatsShowsSevenDigits) {
    const Culture en = Culture::FromName("en-US");
    // Widened to double, 0.1f is about 0.100000001490116, so at fifteen digits the float's
    // rounding error would show; seven digits hide it.
    EXPECT_EQ(en.FormatGeneral(0.1f, 7), "0.1");
    EXPECT_EQ(en.FormatGeneral(1.0f / 3.0f, 7), "0.3333333");
    // Eight whole digits are more than the seven allowed, so the exponent form is used and
    // 1.6777216 rounds to 1.677722.
    EXPECT_EQ(en.FormatGeneral(16777216.0f, 7), "1.677722E+07");
}

TEST(Culture, IntegerFormatHasNoGrouping) {
    const Culture en = Culture::FromName("en-US");
    EXPECT_EQ(en.FormatInteger(1234567), "1234567");
    EXPECT_EQ(en.FormatInteger(-42), "-42");
    EXPECT_EQ(Culture::FromName("ru-RU").FormatInteger(1234567), "1234567");
}

// Group separators are dropped without checking the size of the groups, so 1,2,3 reads as 123. A
// value too small for a double, such as 1e-400, becomes 0 and is not refused.
TEST(Culture, ParseNumberAcceptsSignsGroupingDecimalsAndExponents) {
    const Culture en = Culture::FromName("en-US");
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"42", 42},          {" 42 ", 42},   {"-3.5", -3.5}, {"+7", 7},         {".5", 0.5},   {"5.", 5},
        {"1,234.5", 1234.5}, {"1,2,3", 123}, {"1e3", 1000},  {"2.5E-2", 0.025}, {"1e-400", 0}, {"150", 150},
    };
    for (const auto& c : cases) EXPECT_EQ(en.ParseNumber(c.text), c.value) << c.text;

    const Culture de = Culture::FromName("de-DE");
    EXPECT_EQ(de.ParseNumber("1.234,5"), 1234.5);
    EXPECT_EQ(de.ParseNumber("2,5"), 2.5);
    EXPECT_EQ(de.ParseNumber("1.5"), 15); // the point groups digits in German
    const Culture ru = Culture::FromName("ru-RU");
    EXPECT_EQ(ru.ParseNumber("1" + kNbsp + "234,5"), 1234.5);
    // A plain space, as typed on a keyboard, is accepted in place of the no-break space.
    EXPECT_EQ(ru.ParseNumber("1 234,5"), 1234.5);
}

TEST(Culture, ParseNumberRefusesWhatIsNotANumber) {
    const Culture en = Culture::FromName("en-US");
    // A separator before the first digit, a second decimal point, an exponent without digits and
    // trailing letters are all refused. So is 1e400, which is too large for a double, unlike the
    // too-small 1e-400 that reads as 0.
    for (const char* text : {"", " ", "abc", "1.2.3", ",5", "1e", "1e+", "1.5x", "--1", "1e400", "K"}) {
        EXPECT_THROW((void)en.ParseNumber(text), NumberFormatError) << text;
    }
    // In Russian the point neither groups nor marks decimals, so it is an error here, while German
    // reads the same text as 15.
    EXPECT_THROW((void)Culture::FromName("ru-RU").ParseNumber("1.5"), NumberFormatError);
    // The loop above already shows that this text throws; this part checks that the message quotes
    // it. Catching the standard type also shows that NumberFormatError can be handled as
    // std::invalid_argument.
    try {
        (void)en.ParseNumber("abc");
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("\"abc\""), std::string::npos) << error.what();
    }
}

TEST(Culture, ParseIntAcceptsOnlyWhole32BitNumbers) {
    const Culture en = Culture::FromName("en-US");
    EXPECT_EQ(en.ParseInt("20"), 20);
    EXPECT_EQ(en.ParseInt(" -3 "), -3);
    EXPECT_EQ(en.ParseInt("+5"), 5);
    EXPECT_EQ(en.ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(en.ParseInt("-2147483648"), std::numeric_limits<int>::min());
    // Spaces around a number are allowed but not inside it, and a sign needs digits. The two
    // ten-digit cases lie one step outside the 32-bit range, and the twenty-digit one would not
    // fit in 64 bits either.
    for (const char* text : {"", "- ", "1.5", "2147483648", "-2147483649", "99999999999999999999", "1 2"}) {
        EXPECT_THROW((void)en.ParseInt(text), NumberFormatError) << text;
    }
}

TEST(Culture, GeneralDateAndTimeForm) {
    // Day 22 cannot be a month, which shows the order of the parts; the single-digit day, month
    // and hour of the next sample show where zeros are added.
    const std::tm evening = LocalTime(2026, 12, 22, 19, 5, 9);
    const std::tm morning = LocalTime(2026, 1, 2, 7, 5, 9);
    const std::tm midnight = LocalTime(2026, 1, 2, 0, 0, 0);
    EXPECT_EQ(Culture::FromName("en-US").FormatDateTime(evening), "12/22/2026 7:05:09 PM");
    EXPECT_EQ(Culture::FromName("en-US").FormatDateTime(morning), "1/2/2026 7:05:09 AM");
    // On the twelve-hour clock hour 0 is written as 12 AM.
    EXPECT_EQ(Culture::FromName("en-US").FormatDateTime(midnight), "1/2/2026 12:00:00 AM");
    EXPECT_EQ(Culture::FromName("de-DE").FormatDateTime(evening), "22.12.2026 19:05:09");
    EXPECT_EQ(Culture::FromName("de-DE").FormatDateTime(morning), "02.01.2026 07:05:09");
    EXPECT_EQ(Culture::FromName("ru-RU").FormatDateTime(evening), "22.12.2026 19:05:09");
    // Russian pads the day and month but not the hour, unlike the German form above.
    EXPECT_EQ(Culture::FromName("ru-RU").FormatDateTime(morning), "02.01.2026 7:05:09");
    EXPECT_EQ(Culture().FormatDateTime(morning), "01/02/2026 07:05:09");
}

TEST(Culture, SetCurrentReplacesTheCurrentCulture) {
    const Culture previous = Culture::Current();
    Culture::SetCurrent(Culture::FromName("de-DE"));
    // EXPECT does not stop the test on failure, so the line that restores the previous culture
    // still runs and later tests are not left with German.
    EXPECT_EQ(Culture::Current().Name(), "de-DE");
    Culture::SetCurrent(previous);
    EXPECT_EQ(Culture::Current().Name(), previous.Name());
}
