/*
 * Estimates what farming a level earns per second, in coins and in grols. At averages over the
 * enemies that can appear, weighted by how often they do, and divides the expected payout of a
 * kill by its expected time. Best runs At over the levels up to a top and keeps the one that pays
 * most. The model holds no state besides the enemy list.
 */
#include "sim/FarmingModel.h"

#include "battle/EnemyHealth.h"
#include "battle/IssuingReward.h"
#include "battle/EnemySpawner.h"

#include <algorithm>
#include <cmath>

namespace Idle::Sim {

namespace {

using Game::Data::DropFromEnemy;
using Game::Data::EnemyData;

// The chance of an entry within its drop group.
double Chance(const EnemyData& enemy, const DropFromEnemy& drop) {
    // Entries of one group compete by weight: with weights 1 and 3 their chances are 0.25 and
    // 0.75. A group without weight yields 0 instead of a division by zero.
    double group = 0;
    for (const DropFromEnemy& other : enemy.ListDrop)
        if (other.DropGroupType == drop.DropGroupType) group += other.Weight();
    return group > 0 ? drop.Weight() / group : 0;
}

struct Expected {
    double coins = 0; // coin factor per kill
    double grols = 0; // grol payouts per kill
};

Expected DropsOf(const EnemyData& enemy) {
    Expected expected;
    for (const DropFromEnemy& drop : enemy.ListDrop) {
        if (drop.RewardType == RewardType::Coins) expected.coins += Chance(enemy, drop) * drop.Amount;
        // Only the chance is added, not the amount, because the size of a grol payout is worked
        // out from the level in At.
        if (drop.RewardType == RewardType::Grols) expected.grols += Chance(enemy, drop);
    }
    return expected;
}

} // namespace

FarmingModel::FarmingModel(std::vector<std::shared_ptr<const EnemyData>> enemies) : _enemies(std::move(enemies)) {}

FarmingModel FarmingModel::FromGameData() {
    return FarmingModel(Game::Data::LoadEnemyDataFolder(Game::EnemySpawner::_pathItemsEnemy));
}

LevelIncome FarmingModel::At(int level, int highestReached, const Firepower& firepower) const {
    const double damage = firepower.turretDps + firepower.tapsPerSecond * firepower.tapDamage;
    // Without damage nothing dies, and the kill time below would divide by zero.
    if (damage <= 0) return {};
    // On average the first damage of a kill waits half the time between two taps or turret ticks.
    const double wait = 0.5 / std::max(1.0, firepower.tapsPerSecond);
    const double health = Game::EnemyHealth::BaseHealth * std::pow(Game::EnemyHealth::CoefEnemyHealth, level);
    double weights = 0, seconds = 0, coins = 0, grols = 0;
    for (const auto& enemy : _enemies) {
        // Enemies are filtered by the highest level reached, not by the level being farmed, so
        // progress changes the mix on lower levels too.
        if (enemy->MinimumLevel > highestReached || enemy->Weight() <= 0) continue;
        const double weight = enemy->Weight();
        const Expected drops = DropsOf(*enemy);
        weights += weight;
        seconds += weight * (PauseBetweenEnemies + wait + health * enemy->HealthCoef / damage);
        coins += weight * drops.coins;
        grols += weight * drops.grols;
    }
    if (weights <= 0 || seconds <= 0) return {};
    const double coinBase = std::pow(Game::IssuingReward::CoefCoins, level);
    // The integer division makes grol pay rise in steps: levels 100 to 199 share the exponent 1.
    const double grolPay = Game::IssuingReward::BaseGrols * std::pow(Game::IssuingReward::CoefGrols, level / 100);
    // Payouts and seconds carry the same weights, so their sum cancels out and needs no division.
    return {coins * coinBase / seconds, grols * grolPay / seconds};
}

int FarmingModel::Best(bool coins, int top, int highestReached, const Firepower& firepower) const {
    int best = 1;
    // Below any income, so level 1 is taken even if nothing pays. Later levels must pay strictly
    // more, so a tie goes to the lower one.
    double most = -1;
    for (int level = 1; level <= top; ++level) {
        const LevelIncome income = At(level, highestReached, firepower);
        const double value = coins ? income.coinsPerSecond : income.grolsPerSecond;
        if (value > most) {
            most = value;
            best = level;
        }
    }
    return best;
}

} // namespace Idle::Sim
