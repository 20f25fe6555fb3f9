/*
 * Pins down how a number kept as a mantissa and a decimal order is written for the screen, read
 * back from typed text and rounded to whole units, under English, Russian and German separators.
 * Expected texts are mostly written once with placeholders and expanded per culture, then compared
 * with the real output. The culture in force comes from a CultureScope local to the block, while
 * the display culture and notation are shared settings that outrank it for ToString without
 * arguments. A test that changes those settings must put them back before it ends, or later tests
 * would print differently.
 */
#include "core/ScientificNotation.h"

#include "CultureScope.h"
#include "core/Notation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

using Idle::NumberFormatError;
using Idle::Game::ScientificNotation;

namespace {

// The no-break space takes two bytes in UTF-8, so it has to be a string and not a char.
const std::string kNbsp = "\u00A0";

// Compares both fields exactly, with no tolerance. Callers may still write the expected value as
// 150 and order 3, because construction normalises it to 1.5 and order 5.
void ExpectSame(ScientificNotation actual, ScientificNotation expected) {
    EXPECT_EQ(actual.Mantissa(), expected.Mantissa());
    EXPECT_EQ(actual.Order(), expected.Order());
}

template <class Error>
void ExpectMessage(const char* text, const char* message) {
    // An exception of another type than Error is not caught here and fails the whole test, so the
    // type is checked as well as the message.
    try {
        (void)ScientificNotation::FromString(text);
        ADD_FAILURE() << "no error for " << text;
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), message) << text;
    }
}

// The display text of one value in English, Russian and German; "_" stands for the culture's group
// separator and "," for its decimal separator, so one row checks all three cultures.
struct TextCase {
    double value;
    const char* text;
};

// The three cultures of the tables, with their group and decimal separators.
struct CultureCase {
    const char* name;
    std::string group;
    const char* decimal;
};
// German swaps the two English separators, so code that confuses group and decimal cannot pass
// both rows.
const CultureCase kCultures[] = {{"en-US", ",", "."}, {"ru-RU", kNbsp, ","}, {"de-DE", ".", ","}};

// Replaces both placeholders in a single pass, so an inserted separator is not replaced again. In
// en-US "1_500K" becomes "1,500K"; replacing "_" first and "," afterwards would give "1.500K".
std::string InCulture(std::string_view pattern, std::string_view group, std::string_view decimal) {
    std::string out;
    for (char c : pattern) {
        if (c == '_')
            out += group;
        else if (c == ',')
            out += decimal;
        else
            out += c;
    }
    return out;
}

} // namespace

// The three decimals of the suffix forms are the thousands of the unit, so they follow a group
// separator: 1.5e6 reads 1,500K (1,500 K), never 1.500K, a number a thousand times smaller.
TEST(ScientificNotationText, SuffixFormsReadAsTheirValueInEveryCulture) {
    // Below 1e5 the number is written in full. From there a suffix is kept until five digits stand
    // before it: 1e5 is 100K, 1.5e7 is still 15_000K and 1e8 moves on to 100M. Past bq, from
    // 1e146, an exponent three below the order takes over, so 2.5e200 reads 2_500 e197.
    const TextCase cases[] = {
        {0, "0"},
        {0.05, "0"},
        {7, "7"},
        {12345.6, "12_346"},
        {99999, "99_999"},
        {1e5, "100K"},
        {150000, "150K"},
        {999999.6, "1_000K"}, // no carry into the next suffix
        {1e6, "1_000K"},
        {1.5e6, "1_500K"},
        {1234567, "1_235K"},
        {1e7, "10_000K"},
        {1.5e7, "15_000K"},
        {9.99999996e6, "10_000K"},
        {12345678, "12_346K"},
        {1e8, "100M"},
        {1.5e8, "150M"},
        {123456789, "123M"},
        {1.234e9, "1_234M"},
        {1.5e9, "1_500M"},
        {1.367e12, "1_367B"},
        {1.23e16, "12_300T"},
        {1.5e17, "150aa"},
        {1.5e143, "150bq"},
        {1e145, "10_000bq"},
        {1.5e145, "15_000bq"},
        {1e146, "1_000 e143"},
        {1.5e146, "1_500 e143"},
        {2.5e200, "2_500 e197"},
    };
    for (const auto& culture : kCultures) {
        CultureScope scope(culture.name);
        for (const auto& c : cases) {
            EXPECT_EQ(ScientificNotation(c.value).ToString(),
                      InCulture(c.text, culture.group, culture.decimal))
                << culture.name << " " << c.value;
        }
    }
}

// Every notation in the three cultures, over the suffix boundaries ("_" group, "," decimal separator).
TEST(ScientificNotationText, NotationsInEveryCulture) {
    using Idle::Game::Notation;
    const struct {
        // A plain double converts implicitly; the two-part forms build values a double cannot
        // express, such as a zero with an order.
        ScientificNotation value;
        const char* grouped;
        // Three significant digits, with the suffix chosen after rounding: 999999.6 rounds up to
        // 1,00M, where the grouped form stays at 1_000K.
        const char* shortText;
        // Values below 1e5 stay in full here too. Above, the mantissa has two decimals and a carry
        // raises the exponent: 9.995e6 becomes 1,00e7.
        const char* scientific;
    } cases[] = {
        {0.0, "0", "0", "0"},
        {ScientificNotation(0, 9), "0", "0", "0"}, // 1.5e9 - 1.5e9 keeps the order
        {12345.6, "12_346", "12_346", "12_346"},
        {99999, "99_999", "99_999", "99_999"},
        {1e5, "100K", "100K", "1,00e5"},
        {150000, "150K", "150K", "1,50e5"},
        {999999.6, "1_000K", "1,00M", "1,00e6"},
        {1e6, "1_000K", "1,00M", "1,00e6"},
        {1.5e6, "1_500K", "1,50M", "1,50e6"},
        {9.995e6, "9_995K", "10,0M", "1,00e7"},
        {1e7, "10_000K", "10,0M", "1,00e7"},
        {1.5e7, "15_000K", "15,0M", "1,50e7"},
        {1e8, "100M", "100M", "1,00e8"},
        {1.5e9, "1_500M", "1,50B", "1,50e9"},
        {1.367e12, "1_367B", "1,37T", "1,37e12"},
        {1.23e15, "1_230T", "1,23aa", "1,23e15"},
        {1.23e16, "12_300T", "12,3aa", "1,23e16"},
        {9.996e143, "1_000bq", "1,00e144", "1,00e144"}, // past the last suffix: scientific
        {1e145, "10_000bq", "1,00e145", "1,00e145"},
        {1e146, "1_000 e143", "1,00e146", "1,00e146"},
        {ScientificNotation::FromFields(15, 5), "1_500K", "1,50M", "1,50e6"}, // a data asset, unnormalised
    };
    for (const auto& culture : kCultures) {
        // The culture is passed to ToString directly, so this test needs no CultureScope.
        const Idle::Culture c = Idle::Culture::FromName(culture.name);
        for (const auto& row : cases) {
            const auto expect = [&](Notation notation, const char* pattern) {
                EXPECT_EQ(row.value.ToString(notation, c), InCulture(pattern, culture.group, culture.decimal))
                    << culture.name << " " << row.value.Mantissa() << "e" << row.value.Order() << " notation "
                    << static_cast<int>(notation);
            };
            expect(Notation::Grouped, row.grouped);
            expect(Notation::Short, row.shortText);
            expect(Notation::Scientific, row.scientific);
        }
    }
}

// Numbers on screen follow the display culture (the game's language) and the chosen notation; the
// parser keeps the current culture, so a text typed in the system's form still reads.
TEST(ScientificNotationText, ToStringFollowsTheDisplayCultureAndNotation) {
    CultureScope system("en-US");
    EXPECT_EQ(ScientificNotation(1.5e6).ToString(), "1,500K"); // no language yet: the system's culture
    Idle::Culture::SetDisplay(Idle::Culture::FromName("ru-RU"));
    Idle::Game::SetDisplayNotation(Idle::Game::Notation::Short);
    EXPECT_EQ(ScientificNotation(1.5e6).ToString(), "1,50M");
    EXPECT_EQ(ScientificNotation(12345.6).ToString(), "12" + kNbsp + "346");
    // The point is read as a decimal although the display culture is Russian, because parsing
    // still uses en-US.
    ExpectSame(ScientificNotation::FromString("2.5M"), ScientificNotation(2.5, 6));
    // Both settings outlive the test, so they are put back by hand; a failed EXPECT above does not
    // stop the test from getting here.
    Idle::Game::SetDisplayNotation(Idle::Game::Notation::Grouped);
    Idle::Culture::ResetDisplay();
    EXPECT_EQ(ScientificNotation(1.5e6).ToString(), "1,500K");
}

TEST(ScientificNotationText, StoredNotationNumbersOutsideTheListReadAsGrouped) {
    using Idle::Game::Notation;
    EXPECT_EQ(Idle::Game::NotationFromNumber(1), Notation::Short);
    EXPECT_EQ(Idle::Game::NotationFromNumber(2), Notation::Scientific);
    // Zero and numbers outside the known values all give Grouped, so an unknown stored number
    // still yields a usable notation.
    for (int number : {0, -1, 3, 1000})
        EXPECT_EQ(Idle::Game::NotationFromNumber(number), Notation::Grouped) << number;
}

TEST(ScientificNotationText, FromStringReadsSuffixesAndExponents) {
    CultureScope culture("en-US");
    // Empty text and a null pointer both read as the default value instead of throwing.
    ExpectSame(ScientificNotation::FromString(""), ScientificNotation());
    ExpectSame(ScientificNotation::FromString(static_cast<const char*>(nullptr)), ScientificNotation());
    ExpectSame(ScientificNotation::FromString("150K"), ScientificNotation(150, 3));
    EXPECT_EQ(ScientificNotation::FromString("150K").Order(), 5);
    ExpectSame(ScientificNotation::FromString("2.5M"), ScientificNotation(2.5, 6));
    // The suffix aa stands for order 15, and normalising 12.3 to 1.23 adds one, hence the 16
    // below.
    ExpectSame(ScientificNotation::FromString("12.3aa"), ScientificNotation(12.3, 15));
    EXPECT_EQ(ScientificNotation::FromString("12.3aa").Order(), 16);
    ExpectSame(ScientificNotation::FromString("1E+20"), ScientificNotation(1, 20));
    ExpectSame(ScientificNotation::FromString("1.5e20"), ScientificNotation(1.5, 20));
    ExpectSame(ScientificNotation::FromString("5e-3"), ScientificNotation(5, -3));
    // The comma is the English group separator and is dropped: 1500 times 10^3, not 1.5 times
    // 10^3.
    ExpectSame(ScientificNotation::FromString("1,500K"), ScientificNotation(1500, 3));
    ExpectSame(ScientificNotation::FromString("42"), ScientificNotation(42.0));
    ExpectSame(ScientificNotation::FromString("3bq"), ScientificNotation(3, 141));
}

TEST(ScientificNotationText, FromStringFollowsTheCulture) {
    CultureScope culture("de-DE");
    ExpectSame(ScientificNotation::FromString("2,5M"), ScientificNotation(2.5, 6));
    ExpectSame(ScientificNotation::FromString("1.500K"), ScientificNotation(1500, 3));
}

TEST(ScientificNotationText, FromStringErrors) {
    CultureScope culture("en-US");
    // Two suffixes in one text have a message of their own; the malformed suffixes below share
    // another.
    ExpectMessage<std::invalid_argument>("1K2M", "The value is not in the correct format");
    // A capital E needs a sign after it: "1E5" is refused, while "1E+20" and "1.5e20" are read.
    for (const char* text : {"1K2", "5k", "1E5", "1Kb"}) {
        ExpectMessage<std::invalid_argument>(text, "The prefix is not in the correct format");
    }
    for (const char* text : {"abc", "K", "1.2.3K", "1E+x", "1e2.5"}) {
        EXPECT_THROW((void)ScientificNotation::FromString(text), NumberFormatError) << text;
    }
}

TEST(ScientificNotationText, GetOrderByPrefix) {
    CultureScope culture("en-US");
    // Two-letter suffixes count in steps of three from aa at 15: az is 15 + 25 * 3 = 90, ba
    // follows at 93, and bq is 93 + 16 * 3 = 141, the last one accepted.
    const struct {
        const char* prefix;
        int order;
    } cases[] = {{"K", 3},   {"M", 6},    {"T", 12},    {"aa", 15},  {"az", 90},
                 {"ba", 93}, {"bq", 141}, {"E+20", 20}, {"e20", 20}, {"e-3", -3}};
    for (const auto& c : cases)
        EXPECT_EQ(ScientificNotation::GetOrderByPrefix(c.prefix), c.order) << c.prefix;
    EXPECT_THROW((void)ScientificNotation::GetOrderByPrefix("k"), std::invalid_argument);
    EXPECT_THROW((void)ScientificNotation::GetOrderByPrefix("br"), std::invalid_argument);
}

TEST(ScientificNotationText, DecimalDigitsAreCountedAfterAComma) {
    {
        CultureScope culture("de-DE");
        EXPECT_EQ(ScientificNotation::GetDecimalDigitsCount(1.23456), 5);
        EXPECT_EQ(ScientificNotation::GetDecimalDigitsCount(3), 0);
        // The count covers every character after the comma, exponent included: "5E+20" is five.
        EXPECT_EQ(ScientificNotation::GetDecimalDigitsCount(1.5e20), 5); // "1,5E+20"
    }
    CultureScope culture("en-US");
    // The English text has a point and no comma, so the count is 0.
    EXPECT_EQ(ScientificNotation::GetDecimalDigitsCount(1.23456), 0);
}

TEST(ScientificNotationText, ToIntRoundsAwayDecimalsOnlyWithADecimalComma) {
    {
        CultureScope culture("de-DE");
        // As many decimals of the mantissa are kept as the order has tens: 1.23456 with order 2
        // becomes 1.23, which is 123.
        const ScientificNotation rounded = ScientificNotation(123.456).ToInt();
        EXPECT_EQ(rounded.Mantissa(), 1.23);
        EXPECT_EQ(rounded.Order(), 2);
        EXPECT_EQ(ScientificNotation(13.1079601).ToInt().Mantissa(), 1.3);
        // Rounding up to 10 renormalises: 99.6 is 100.
        const ScientificNotation hundred = ScientificNotation(99.6).ToInt();
        EXPECT_EQ(hundred.Mantissa(), 1);
        EXPECT_EQ(hundred.Order(), 2);
        // Half way goes to the even neighbour.
        EXPECT_EQ(ScientificNotation(2.5).ToInt().Mantissa(), 2);
        ExpectSame(ScientificNotation(1.5, 20).ToInt(), ScientificNotation(1.5, 20));
    }
    {
        CultureScope culture("ru-RU");
        EXPECT_EQ(ScientificNotation(123.456).ToInt().Mantissa(), 1.23);
    }
    CultureScope culture("en-US");
    // With a decimal point the value comes back unrounded, in line with the digit count of 0
    // above.
    ExpectSame(ScientificNotation(123.456).ToInt(), ScientificNotation(123.456));
}

// The price of five turret upgrades from a single price of 10: each following price is 1.07 times the
// one before, and each is passed through ToInt before it is summed.
TEST(ScientificNotationText, PriceSumOfFiveUpgradesInBothCultures) {
    auto priceOfFive = [] {
        ScientificNotation step = 10.0;
        ScientificNotation sum = step;
        for (int i = 1; i < 5; ++i) {
            // The step itself stays unrounded, so rounding one price does not shift the next.
            step = step * 1.07;
            sum = sum + step.ToInt();
        }
        return sum.ToInt();
    };
    {
        CultureScope culture("de-DE");
        const ScientificNotation price = priceOfFive();
        // The rounded prices are 10, 11, 11, 12 and 13, which sum to 57.
        EXPECT_EQ(price.Mantissa(), 5.7);
        EXPECT_EQ(price.ToString(), "57");
    }
    CultureScope culture("en-US");
    const ScientificNotation price = priceOfFive();
    // Without rounding the sum is 10 + 10.7 + 11.449 + 12.25043 + 13.1079601. Repeated
    // floating-point steps can leave a tiny error, hence the tolerant comparison. ToString then
    // rounds to 58, one more than in German.
    EXPECT_DOUBLE_EQ(price.Mantissa() * 10, 57.5073901);
    EXPECT_EQ(price.ToString(), "58");
}
