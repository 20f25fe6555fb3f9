#include "upgrades/OfflineEarnings.h"

#include "battle/EnemyHealth.h"
#include "battle/IssuingReward.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Idle::Game {
namespace {

// log10 of a big number; minus infinity for zero.
double Log10(ScientificNotation value) {
    if (value.IsZero()) return -INFINITY;
    return std::log10(value.Mantissa()) + value.Order();
}

// The big number 10^log, for amounts far beyond a double.
ScientificNotation FromLog10(double log) {
    if (!std::isfinite(log)) return {};
    const double order = std::floor(log);
    return {std::pow(10.0, log - order), static_cast<int>(order)};
}

// What one kill of an enemy pays on average: each drop group pays one of its drops by weight.
struct MeanDrops {
    double coinAmount = 0; // mean sum of the Amounts of the Coins drops paid
    double grolDrops = 0;  // mean number of grol drops
};

MeanDrops MeanDropsOf(const Data::EnemyData& enemy) {
    std::map<DropGroupType, double> weights;
    for (const auto& drop : enemy.ListDrop) weights[drop.DropGroupType] += drop.Weight();
    MeanDrops mean;
    for (const auto& drop : enemy.ListDrop) {
        const double total = weights[drop.DropGroupType];
        if (total <= 0) continue;
        const double chance = drop.Weight() / total;
        if (drop.RewardType == RewardType::Coins) mean.coinAmount += chance * drop.Amount;
        if (drop.RewardType == RewardType::Grols) mean.grolDrops += chance;
    }
    return mean;
}

// Ticks of one second to kill an enemy of health coefficient c: max(1, ceil(c x H / D)), from
// the logarithms (a ratio beyond a double's range counts as never).
double TicksToKill(double healthCoef, double logHealth, double logDamage) {
    const double logRatio = std::log10(healthCoef) + logHealth - logDamage;
    if (logRatio > 15) return INFINITY;
    return std::max(1.0, std::ceil(std::pow(10.0, logRatio) - 1e-9));
}

} // namespace

int OfflineShares::MaxMinerLevel(double basePercent, double pointsPerLevel) {
    if (!(pointsPerLevel > 0)) return 0;
    return static_cast<int>(std::ceil((MaxPercent - basePercent) / pointsPerLevel));
}

OfflineShares OfflineShares::Of(int coinMinerLevel, int grolMinerLevel, double pointsPerLevel) {
    return {std::min(MaxPercent, BaseCoinPercent + pointsPerLevel * coinMinerLevel),
            std::min(MaxPercent, BaseGrolPercent + pointsPerLevel * grolMinerLevel)};
}

OfflineEarnings OfflineEarnings::Compute(const OfflineFarm& farm, const Absence& absence, OfflineShares shares) {
    OfflineEarnings earned;
    const double logDamage = Log10(farm.damagePerSecond);
    if (!std::isfinite(logDamage)) return earned; // no turret: nothing dies
    const double logHealth = std::log10(EnemyHealth::BaseHealth) + farm.level * std::log10(EnemyHealth::CoefEnemyHealth);
    double totalWeight = 0;
    for (const auto& enemy : farm.enemies)
        if (enemy->MinimumLevel <= farm.level) totalWeight += enemy->Weight();
    if (totalWeight <= 0) return earned;

    double seconds = 0, coinAmount = 0, grolDrops = 0;
    for (const auto& enemy : farm.enemies) {
        if (enemy->MinimumLevel > farm.level || enemy->Weight() <= 0) continue;
        const double share = enemy->Weight() / totalWeight;
        const MeanDrops mean = MeanDropsOf(*enemy);
        seconds += share * TicksToKill(enemy->HealthCoef, logHealth, logDamage);
        coinAmount += share * mean.coinAmount;
        grolDrops += share * mean.grolDrops;
    }
    if (!std::isfinite(seconds)) return earned;

    double boosted = absence.countedSeconds;
    for (const BoosterRun& run : absence.boosters) boosted += run.multiplier * run.seconds;
    const double kills = absence.countedSeconds / seconds;
    earned.secondsPerKill = seconds;
    earned.kills = kills;
    // 1.045^level x mean coin amount per kill / T x boosted seconds x share, as logarithms.
    const double coinLog = farm.level * std::log10(IssuingReward::CoefCoins) + std::log10(coinAmount) -
                           std::log10(seconds) + std::log10(boosted) + std::log10(shares.coinPercent / 100);
    earned.coins = FromLog10(coinLog).ToInt();
    const double drops = kills * grolDrops * shares.grolPercent / 100;
    const ScientificNotation perDrop =
        FromLog10(std::log10(IssuingReward::BaseGrols) + (farm.level / 100) * std::log10(IssuingReward::CoefGrols))
            .ToInt();
    earned.grols = (perDrop * drops).ToInt();
    earned.moduleRoom = static_cast<int>(std::min(std::floor(drops), 1e7)) * IssuingReward::ModulesPerGrols;
    return earned;
}

} // namespace Idle::Game
