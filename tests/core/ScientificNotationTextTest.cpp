#include "core/ScientificNotation.h"

#include "CultureScope.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using Idle::NumberFormatError;
using Idle::Game::ScientificNotation;

namespace {

const std::string kNbsp = "\u00A0";

void ExpectSame(ScientificNotation actual, ScientificNotation expected) {
    EXPECT_EQ(actual.Mantissa(), expected.Mantissa());
    EXPECT_EQ(actual.Order(), expected.Order());
}

template <class Error>
void ExpectMessage(const char* text, const char* message) {
    try {
        (void)ScientificNotation::FromString(text);
        ADD_FAILURE() << "no error for " << text;
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), message) << text;
    }
}

struct TextCase {
    double value;
    std::string text;
};

} // namespace

TEST(ScientificNotationText, SuffixFormsWithCommaGroupingAndDecimalPoint) {
    CultureScope culture("en-US");
    const TextCase cases[] = {
        {0, "0"},
        {7, "7"},
        {12345.6, "12,346"},
        {99999, "99,999"},
        {150000, "150K"},
        {1.5e6, "1.500K"},
        {1234567, "1.235K"},
        {1.5e7, "15.000K"},
        {12345678, "12.346K"},
        {1.5e8, "150M"},
        {123456789, "123M"},
        {1.234e9, "1.234M"},
        {1.23e16, "12.300T"},
        {1.5e17, "150aa"},
        {1.5e143, "150bq"},
        {1.5e145, "15.000bq"},
        {1.5e146, "1,500 e143"},
        {2.5e200, "2,500 e197"},
        {999999.6, "1,000K"}, // no carry into the next suffix
        {0.05, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScientificNotation(c.value).ToString(), c.text) << c.value;
}

TEST(ScientificNotationText, SuffixFormsWithDecimalComma) {
    {
        CultureScope culture("de-DE");
        const TextCase cases[] = {
            {12345.6, "12.346"}, {150000, "150K"},      {1234567, "1,235K"},
            {1.5e7, "15,000K"},  {1.5e145, "15,000bq"}, {1.5e146, "1.500 e143"},
        };
        for (const auto& c : cases) EXPECT_EQ(ScientificNotation(c.value).ToString(), c.text) << c.value;
    }
    {
        CultureScope culture("ru-RU");
        EXPECT_EQ(ScientificNotation(12345.6).ToString(), "12" + kNbsp + "346");
        EXPECT_EQ(ScientificNotation(1234567.0).ToString(), "1,235K");
        EXPECT_EQ(ScientificNotation(1.5e146).ToString(), "1" + kNbsp + "500 e143");
    }
}

TEST(ScientificNotationText, FromStringReadsSuffixesAndExponents) {
    CultureScope culture("en-US");
    ExpectSame(ScientificNotation::FromString(""), ScientificNotation());
    ExpectSame(ScientificNotation::FromString(static_cast<const char*>(nullptr)), ScientificNotation());
    ExpectSame(ScientificNotation::FromString("150K"), ScientificNotation(150, 3));
    EXPECT_EQ(ScientificNotation::FromString("150K").Order(), 5);
    ExpectSame(ScientificNotation::FromString("2.5M"), ScientificNotation(2.5, 6));
    ExpectSame(ScientificNotation::FromString("12.3aa"), ScientificNotation(12.3, 15));
    EXPECT_EQ(ScientificNotation::FromString("12.3aa").Order(), 16);
    ExpectSame(ScientificNotation::FromString("1E+20"), ScientificNotation(1, 20));
    ExpectSame(ScientificNotation::FromString("1.5e20"), ScientificNotation(1.5, 20));
    ExpectSame(ScientificNotation::FromString("5e-3"), ScientificNotation(5, -3));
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
    ExpectMessage<std::invalid_argument>("1K2M", "The value is not in the correct format");
    for (const char* text : {"1K2", "5k", "1E5", "1Kb"}) {
        ExpectMessage<std::invalid_argument>(text, "The prefix is not in the correct format");
    }
    for (const char* text : {"abc", "K", "1.2.3K", "1E+x", "1e2.5"}) {
        EXPECT_THROW((void)ScientificNotation::FromString(text), NumberFormatError) << text;
    }
}

TEST(ScientificNotationText, GetOrderByPrefix) {
    CultureScope culture("en-US");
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
        EXPECT_EQ(ScientificNotation::GetDecimalDigitsCount(1.5e20), 5); // "1,5E+20"
    }
    CultureScope culture("en-US");
    EXPECT_EQ(ScientificNotation::GetDecimalDigitsCount(1.23456), 0);
}

TEST(ScientificNotationText, ToIntRoundsAwayDecimalsOnlyWithADecimalComma) {
    {
        CultureScope culture("de-DE");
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
    ExpectSame(ScientificNotation(123.456).ToInt(), ScientificNotation(123.456));
}

// The price of five turret upgrades from a single price of 10: each following price is 1.07 times the
// one before, and each is passed through ToInt before it is summed.
TEST(ScientificNotationText, PriceSumOfFiveUpgradesInBothCultures) {
    auto priceOfFive = [] {
        ScientificNotation step = 10.0;
        ScientificNotation sum = step;
        for (int i = 1; i < 5; ++i) {
            step = step * 1.07;
            sum = sum + step.ToInt();
        }
        return sum.ToInt();
    };
    {
        CultureScope culture("de-DE");
        const ScientificNotation price = priceOfFive();
        EXPECT_EQ(price.Mantissa(), 5.7);
        EXPECT_EQ(price.ToString(), "57");
    }
    CultureScope culture("en-US");
    const ScientificNotation price = priceOfFive();
    EXPECT_DOUBLE_EQ(price.Mantissa() * 10, 57.5073901);
    EXPECT_EQ(price.ToString(), "58");
}
