#pragma once

#include "battle/EnemyData.h"
#include "core/ScientificNotation.h"
#include "state/TimeAway.h"

#include <memory>
#include <vector>

namespace Idle::Game {

// The share of what the turrets would have earned that an absence pays, in percent: 50 for coins
// and 25 for grols, 5 points more per level of the coin and grol miners, up to 100.
struct OfflineShares {
    static constexpr double BaseCoinPercent = 50;
    static constexpr double BaseGrolPercent = 25;
    static constexpr double MaxPercent = 100;

    double coinPercent = BaseCoinPercent;
    double grolPercent = BaseGrolPercent;

    // The level of a miner at which its share reaches 100 (points per level from its data asset).
    [[nodiscard]] static int MaxMinerLevel(double basePercent, double pointsPerLevel);
    // The shares of miners at these levels.
    [[nodiscard]] static OfflineShares Of(int coinMinerLevel, int grolMinerLevel, double pointsPerLevel);
};

// Where the turrets farmed while the player was away: the level (never a boss), their damage per
// second there and the ordinary enemies of the game.
struct OfflineFarm {
    int level = 1;
    ScientificNotation damagePerSecond;
    std::vector<std::shared_ptr<const Data::EnemyData>> enemies;
};

// What an absence pays: the mean of what the turrets alone would have earned on one level, in
// closed form (no random draws, the same cost for seven days as for one hour).
struct OfflineEarnings {
    ScientificNotation coins; // whole coins
    ScientificNotation grols; // whole grols
    int moduleRoom = 0;       // 15 per expected grol drop
    double kills = 0;         // expected kills at the full share
    double secondsPerKill = 0; // 0 when the turrets kill nothing

    // With T the mean seconds per kill (the enemies' shares p of their weights, each taking
    // max(1, ceil(c x H / D)) one-second ticks), coins = coin share x 1.045^level x sum(p x mean
    // coin amount) / T x (S + sum of each booster's multiplier x the seconds it ran), grols the
    // same with the grol drop and no boosters.
    [[nodiscard]] static OfflineEarnings Compute(const OfflineFarm& farm, const Absence& absence,
                                                 OfflineShares shares);
};

} // namespace Idle::Game
