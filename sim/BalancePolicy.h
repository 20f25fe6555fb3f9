#pragma once

#include "sim/BalanceLog.h"
#include "sim/SimGame.h"

#include <string>

namespace Idle::Sim {

// How the simulated player plays.
struct PolicySettings {
    double tapsPerSecond = 5; // steady tapping whenever no window is open
    double thinkSeconds = 5;  // tapping between two looks at the shop
    double bossPatience = 90; // a boss that would take longer sends the player back to farm
    double bossReturn = 40;   // farming ends once the boss would fall in this time
};

// A simple player: taps at a steady rate, buys the turret upgrade with the best damage per coin
// (saving up for it), spends grols on whatever adds the most damage per grol (a module on the
// strongest turret, the turret or the tap catalyst), and steps back from a boss it cannot beat to
// farm the level below until the upgrades would break it.
class BalancePolicy final {
public:
    BalancePolicy(SimGame& game, BalanceLog& log, PolicySettings settings)
        : _game(game), _log(log), _settings(settings) {}

    // Plays one round: a look at the bosses, the shop, then some seconds of tapping.
    void PlayRound();

private:
    // A purchase with grols: the button that makes it, the damage per second it adds per grol, its price.
    struct GrolChoice {
        std::string button;
        double gain = 0;
        Game::ScientificNotation price;
    };

    void WatchBoss();
    void BuyTurrets();
    void SpendGrols();
    [[nodiscard]] GrolChoice BestModule(bool room) const;
    [[nodiscard]] GrolChoice BestCatalyst(double turretDamage) const;
    [[nodiscard]] double EffectiveDamage() const;

    SimGame& _game;
    BalanceLog& _log;
    PolicySettings _settings;
    int _farmingBelow = 0; // the boss level being farmed for, 0 when not farming
    double _bossHealth = 0;
};

} // namespace Idle::Sim
