/*
 * Feeds OfflineEarnings::Compute a farm (level, damage per second, enemies), an absence and the
 * shares, and compares the result with figures worked out by hand. The chain checked is health
 * over damage rounded up to whole ticks, absence over ticks for the kills, then mean drop times
 * kills times share. Small builders make the inputs, so no game has to run; the last test loads
 * the shipped enemy data instead.
 */
#include "upgrades/OfflineEarnings.h"

#include "battle/EnemySpawner.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Idle::Game;
using Data::DropFromEnemy;
using Data::EnemyData;

namespace {

double Number(ScientificNotation value) {
    // A double ends near 10^308, so this serves the low levels; the test at level 1,000,000
    // compares orders instead.
    return value.Mantissa() * std::pow(10.0, value.Order());
}

DropFromEnemy Drop(DropGroupType group, RewardType reward, int weight, double amount = 0) {
    DropFromEnemy drop;
    drop.DropGroupType = group;
    drop.RewardType = reward;
    drop.SetWeight(weight);
    drop.Amount = amount;
    return drop;
}

// An enemy of the given weight and health coefficient: coins of amount a, and a grol in one kill of four.
std::shared_ptr<const EnemyData> Kind(int weight, int healthCoef, double coins, int minimumLevel = 1) {
    auto enemy = std::make_shared<EnemyData>();
    enemy->SetWeight(weight);
    enemy->HealthCoef = healthCoef;
    enemy->MinimumLevel = minimumLevel;
    // Coins stand alone in the first group, so each kill pays them. In the second group Grols
    // weigh 1 of 1 + 3, which gives the one kill in four.
    enemy->ListDrop = {Drop(DropGroupType::First, RewardType::Coins, 1, coins),
                       Drop(DropGroupType::Second, RewardType::Grols, 1),
                       Drop(DropGroupType::Second, RewardType::Module, 3)};
    return enemy;
}

constexpr int Level = 10;
// Health of an enemy with coefficient 1 at this level, about 15.2. Tests state the damage relative
// to it, which fixes the ticks a kill takes.
const double Health = 10 * std::pow(1.043, Level);

Absence Away(double seconds, std::vector<BoosterRun> boosters = {}) {
    Absence absence;
    absence.awaySeconds = absence.countedSeconds = seconds;
    absence.boosters = std::move(boosters);
    return absence;
}

const OfflineShares Full{100, 100};

} // namespace

TEST(OfflineEarnings, TheTurretsMeanTakeOnOneLevelInClosedForm) {
    // One enemy that takes three one-second ticks (health 2.5 times the damage per second).
    const OfflineFarm farm{Level, ScientificNotation(Health / 2.5), {Kind(1, 1, 2)}};
    // 2.5 ticks round up to 3, so 3600 s make 1200 kills. A kill pays 1.045^10 x 2, about 3.106
    // coins, and the total is cut to 3727.
    const OfflineEarnings earned = OfflineEarnings::Compute(farm, Away(3600), Full);
    EXPECT_DOUBLE_EQ(earned.secondsPerKill, 3);
    EXPECT_DOUBLE_EQ(earned.kills, 1200);
    EXPECT_NEAR(Number(earned.coins), std::floor(std::pow(1.045, Level) * 2 * 1200), 1);
    EXPECT_DOUBLE_EQ(Number(earned.grols), 20 * 300) << "a grol drop in one kill of four, 20 each below level 100";
    EXPECT_EQ(earned.moduleRoom, 15 * 300);

    // With the default shares 300 grol drops shrink to 75, and the module room follows the grol
    // share, not the coin share.
    const OfflineEarnings base = OfflineEarnings::Compute(farm, Away(3600), OfflineShares{});
    EXPECT_NEAR(Number(base.coins), Number(earned.coins) / 2, 1) << "50 % of the coins";
    EXPECT_DOUBLE_EQ(Number(base.grols), 20 * 75) << "25 % of the grols";
    EXPECT_EQ(base.moduleRoom, 15 * 75);
}

TEST(OfflineEarnings, EachBoosterAddsItsMultiplierForTheSecondsItRanToTheCoinsOnly) {
    const OfflineFarm farm{Level, ScientificNotation(Health * 10), {Kind(1, 1, 2)}};
    const OfflineEarnings plain = OfflineEarnings::Compute(farm, Away(3600), Full);
    const OfflineEarnings boosted = OfflineEarnings::Compute(farm, Away(3600, {{10, 1800}, {2, 3600}}), Full);
    // The plain 3600 s stay and each booster adds multiplier times seconds: 3600 + 10 x 1800 + 2 x
    // 3600 = 28,800, a factor of 8. Overlapping boosters are summed, not multiplied.
    EXPECT_NEAR(Number(boosted.coins) / Number(plain.coins), (3600 + 18000 + 7200) / 3600.0, 1e-6);
    EXPECT_DOUBLE_EQ(Number(boosted.grols), Number(plain.grols));
    EXPECT_DOUBLE_EQ(plain.secondsPerKill, 1) << "an enemy dies in one tick at the least";
}

TEST(OfflineEarnings, TheEnemiesOpenAtTheLevelShareByWeight) {
    // Weight 3 of one tick and weight 1 of five ticks: T = 0.75 x 1 + 0.25 x 5 = 2 s; the enemy of
    // a higher minimum level does not come.
    const OfflineFarm farm{Level,
                           ScientificNotation(Health),
                           {Kind(3, 1, 2), Kind(1, 5, 10), Kind(100, 1, 1000, Level + 1)}};
    const OfflineEarnings earned = OfflineEarnings::Compute(farm, Away(600), Full);
    EXPECT_DOUBLE_EQ(earned.secondsPerKill, 2);
    EXPECT_DOUBLE_EQ(earned.kills, 300);
    EXPECT_NEAR(Number(earned.coins), std::floor(std::pow(1.045, Level) * (0.75 * 2 + 0.25 * 10) * 300), 1);
}

TEST(OfflineEarnings, NoTurretsOrNoEnemiesEarnNothingAndHighLevelsStayFinite) {
    EXPECT_TRUE(OfflineEarnings::Compute({Level, {}, {Kind(1, 1, 2)}}, Away(3600), Full).coins.IsZero());
    EXPECT_TRUE(OfflineEarnings::Compute({Level, 1e6, {}}, Away(3600), Full).coins.IsZero());
    const OfflineEarnings far =
        OfflineEarnings::Compute({1'000'000, ScientificNotation(1, 18'290), {Kind(1, 4, 10)}}, Away(28800), Full);
    EXPECT_GT(far.coins.Order(), 19'000); // 1.045^1,000,000 is about 10^19,116
    EXPECT_GT(far.kills, 0);
    // Grols grow by 1.15 per 100 levels, hence 10,000 steps here. Adding logarithms keeps the
    // expected value within the range of a double.
    EXPECT_EQ(far.grols.Order(), static_cast<int>(std::floor(std::log10(20) + 10'000 * std::log10(1.15) +
                                                             std::log10(far.kills / 4))));
    const OfflineEarnings tooStrong =
        OfflineEarnings::Compute({1'000'000, ScientificNotation(1), {Kind(1, 1, 2)}}, Away(28800), Full);
    EXPECT_TRUE(tooStrong.coins.IsZero()) << "an enemy that takes longer than any absence pays nothing";
}

TEST(OfflineEarnings, MinersRaiseTheSharesFiveAPointUpToAHundred) {
    EXPECT_EQ(OfflineShares::MaxMinerLevel(OfflineShares::BaseCoinPercent, 5), 10);
    EXPECT_EQ(OfflineShares::MaxMinerLevel(OfflineShares::BaseGrolPercent, 5), 15);
    // Coins: 50 + 3 x 5 = 65. Grols: 25 + 20 x 5 = 125, held at 100.
    const OfflineShares shares = OfflineShares::Of(3, 20, 5);
    EXPECT_DOUBLE_EQ(shares.coinPercent, 65);
    EXPECT_DOUBLE_EQ(shares.grolPercent, 100);
}

TEST(OfflineEarnings, TheShippedEnemiesPayEveryKindOfDrop) {
    const OfflineFarm farm{50, ScientificNotation(1e6), Data::LoadEnemyDataFolder(EnemySpawner::_pathItemsEnemy)};
    const OfflineEarnings earned = OfflineEarnings::Compute(farm, Away(3600), Full);
    EXPECT_DOUBLE_EQ(earned.secondsPerKill, 1);
    EXPECT_FALSE(earned.coins.IsZero());
    EXPECT_FALSE(earned.grols.IsZero());
    EXPECT_GT(earned.moduleRoom, 0);
}
