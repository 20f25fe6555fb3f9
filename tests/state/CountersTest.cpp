/*
 * Pins the arithmetic and the announcements of the game's counters: two kinds of balance, the
 * level progress and the module count. The tests subscribe a handler that collects what is raised,
 * change the counter, then compare both the final value and the exact sequence of events. That
 * sequence matters because some calls announce even when nothing changed, while refused ones stay
 * silent.
 */
#include "state/Currency.h"
#include "state/CurrencyScn.h"
#include "state/Level.h"
#include "state/Modules.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace Idle::Game;

TEST(Currency, SpendsTheWholeBalanceButNotMore) {
    Currency gems(250);
    std::vector<int> raised;
    gems.OnChange.Add([&](SecureInt value) { raised.push_back(value); });
    EXPECT_FALSE(gems.TrySpend(251));
    EXPECT_TRUE(raised.empty()) << "a refused spend raises nothing";
    EXPECT_TRUE(gems.TrySpend(250));
    EXPECT_EQ(gems.Value(), 0);
    EXPECT_EQ(gems.GetJsonData(), 0);
    EXPECT_EQ(raised, std::vector<int>{0});
}

TEST(Currency, AddingZeroStillAnnouncesAndNegativeAmountsAreRefused) {
    Currency gems(5);
    std::vector<int> raised;
    gems.OnChange.Add([&](SecureInt value) { raised.push_back(value); });
    gems.Add(0);
    gems.Add(3);
    // The event carries the new balance, not the amount added: 5 + 0 gives 5 and 5 + 3 gives 8.
    EXPECT_EQ(raised, (std::vector<int>{5, 8}));
    try {
        gems.Add(-1);
        ADD_FAILURE() << "a negative amount was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "The value cannot be less than zero");
    }
    EXPECT_EQ(gems.Value(), 8);
    EXPECT_EQ(raised.size(), 2U);
}

TEST(Currency, ArithmeticWrapsAsThirtyTwoBitIntegersDo) {
    Currency gems(std::numeric_limits<int>::max());
    gems.Add(1);
    // The largest int plus 1 wraps to the smallest, -2147483648.
    EXPECT_EQ(gems.Value(), std::numeric_limits<int>::min());
    // The price equals the wrapped balance, so the check for enough money passes and the
    // subtraction leaves 0.
    EXPECT_TRUE(gems.TrySpend(std::numeric_limits<int>::min())) << "no sign check on prices";
    EXPECT_EQ(gems.Value(), 0);
}

TEST(CurrencyScn, SmallAmountsVanishBesideALargeBalanceButStillAnnounce) {
    CurrencyScn coins(1e9);
    std::vector<std::pair<double, int>> raised;
    coins.OnChange.Add([&](ScientificNotation v) { raised.emplace_back(v.Mantissa(), v.Order()); });
    coins.Add(1);
    coins.Add(0);
    const ScientificNotation billion(1e9);
    // The expected pair comes from the same conversion as the balance, so the doubles can be
    // compared exactly. A double could hold 1.000000001, so equality means that the 1, nine orders
    // smaller, was dropped in the addition.
    const std::pair<double, int> unchanged{billion.Mantissa(), billion.Order()};
    EXPECT_EQ(unchanged.second, 9);
    EXPECT_EQ(raised, (std::vector<std::pair<double, int>>{unchanged, unchanged}));
    EXPECT_THROW(coins.Add(ScientificNotation::FromFields(-1, 0)), std::invalid_argument);
    EXPECT_EQ(raised.size(), 2U);
}

TEST(CurrencyScn, SpendingExactlyTheBalanceLeavesZero) {
    CurrencyScn coins(ScientificNotation(1.5, 3));
    int raised = 0;
    coins.OnChange.Add([&](ScientificNotation) { ++raised; });
    EXPECT_TRUE(coins.TrySpend(1500));
    EXPECT_TRUE(coins.Value().IsZero());
    EXPECT_FALSE(coins.TrySpend(1));
    // Even 1e-300 is more than an empty balance, so no tolerance lets it through.
    EXPECT_FALSE(coins.TrySpend(ScientificNotation(1, -300)));
    EXPECT_EQ(raised, 1);
}

TEST(CurrencyScn, SavedValuesAreNormalisedOnReadAndWrittenAsTheyStand) {
    const CurrencyScn read(JsonScientificNotation{1500, 0});
    // Normalising 1500 may round the mantissa, so it is compared exactly with the same
    // normalisation and only nearly with 1.5.
    EXPECT_EQ(read.Value().Mantissa(), ScientificNotation(1500, 0).Mantissa());
    EXPECT_NEAR(read.Value().Mantissa(), 1.5, 1e-15);
    EXPECT_EQ(read.Value().Order(), 3);
    // FromFields keeps 25 and 1 as given instead of turning them into 2.5 and 2, which makes it
    // possible to see that writing does not normalise.
    const CurrencyScn raw(ScientificNotation::FromFields(25, 1));
    EXPECT_EQ(raw.GetJsonData().Mantissa, 25);
    EXPECT_EQ(raw.GetJsonData().Order, 1);
}

TEST(Level, SavedLevelsAreClampedOnRead) {
    const struct {
        int savedMax, savedCurrent, max, current;
    } cases[] = {{0, 0, 0, 1}, {5, 3, 5, 3}, {-5, 0, 0, 1}, {2, 10, 9, 10}, {0, -7, 0, 1}};
    // The current level is at least 1 and the highest passed level at least 0. A current level
    // beyond the frontier pulls the passed level up behind it: a saved 2 and 10 become 9 and 10.
    for (const auto& c : cases) {
        const Level level({c.savedMax, c.savedCurrent});
        EXPECT_EQ(level.MaxPassedLevel(), c.max) << c.savedMax << "," << c.savedCurrent;
        EXPECT_EQ(level.CurrentLevel(), c.current) << c.savedMax << "," << c.savedCurrent;
        EXPECT_EQ(level.GetJsonData().MaxPassedLevel, c.max);
        EXPECT_EQ(level.GetJsonData().CurrentLevel, c.current);
    }
}

TEST(Level, OnlyPassingTheFrontierRaisesTheHighestPassedLevel) {
    Level level({6, 7});
    std::vector<int> raised;
    level.OnChangeLevel.Add([&](int value) { raised.push_back(value); });
    level.SetCurrentLevel(8);
    EXPECT_EQ(level.MaxPassedLevel(), 7);
    level.SetCurrentLevel(3);
    EXPECT_EQ(level.CurrentLevel(), 3);
    EXPECT_EQ(level.MaxPassedLevel(), 7);
    level.SetCurrentLevel(0);
    EXPECT_EQ(level.CurrentLevel(), 1);
    level.SetCurrentLevel(20);
    EXPECT_EQ(level.MaxPassedLevel(), 19);
    // The event reports the highest passed level, not the current one. Moving to 8 raises 7 and
    // moving to 20 raises 19, while going back to 3, or to 0 which becomes 1, raises nothing.
    EXPECT_EQ(raised, (std::vector<int>{7, 19}));
}

TEST(Modules, EveryWriteAnnouncesBothCounters) {
    Modules modules;
    std::vector<std::pair<int, int>> raised;
    modules.OnChange.Add([&](int used, int max) { raised.emplace_back(used, max); });
    modules.SetMax(25);
    modules.SetUsed(25);
    EXPECT_FALSE(modules.IsPlentyRoom());
    modules.SetMax(40);
    EXPECT_TRUE(modules.IsPlentyRoom());
    modules.ChangeCountModules(2, 3);
    modules.ChangeCountModules(3, 1);
    // The first argument is taken off the used count and the second added: 25 - 2 + 3 is 26, then
    // 26 - 3 + 1 is 24.
    EXPECT_EQ(modules.Used(), 24);
    EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{0, 25}, {25, 25}, {25, 40}, {26, 40}, {24, 40}}));
}
