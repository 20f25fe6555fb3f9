#pragma once

#include "battle/EnemyData.h"

#include <memory>
#include <vector>

namespace Idle::Sim {

// What the player's damage is at the moment, for judging levels.
struct Firepower {
    double turretDps = 0;     // the turrets' boosted damage per second
    double tapDamage = 0;     // one tap
    double tapsPerSecond = 0; // how fast the player taps
};

// Expected income at one level: what a player who knows the enemies' data would work out.
struct LevelIncome {
    double coinsPerSecond = 0; // before the boosters, which scale every level alike
    double grolsPerSecond = 0;
};

// The expected income of every level from the ordinary enemies' data: their health, their drops
// and the chance to meet each, with the fixed pause between two enemies.
class FarmingModel final {
public:
    explicit FarmingModel(std::vector<std::shared_ptr<const Game::Data::EnemyData>> enemies);
    // The ordinary enemies of the game's data folder.
    static FarmingModel FromGameData();

    // The income at level, with the enemies that highestReached has opened.
    [[nodiscard]] LevelIncome At(int level, int highestReached, const Firepower& firepower) const;
    // The level from 1 to top that pays the most coins (grols: false) per second.
    [[nodiscard]] int Best(bool coins, int top, int highestReached, const Firepower& firepower) const;

    // Seconds between a kill and the first damage the next enemy takes: its predecessor shrinks,
    // then it ignores damage while it grows in.
    static constexpr double PauseBetweenEnemies = 0.5;

private:
    std::vector<std::shared_ptr<const Game::Data::EnemyData>> _enemies;
};

} // namespace Idle::Sim
