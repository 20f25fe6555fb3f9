#pragma once

#include "sim/BalanceLog.h"
#include "sim/FarmingModel.h"
#include "sim/PlayerProfile.h"
#include "sim/SimGame.h"

#include "state/BoosterType.h"

#include <string>
#include <utility>
#include <vector>

namespace Idle::Sim {

// How the simulated player plays.
struct PolicySettings {
    PlayerProfile profile;
    double thinkSeconds = 5;  // tapping between two looks at the shop
    double bossPatience = 90; // a boss that would take longer sends the player back to farm
    double bossReturn = 40;   // farming ends once the boss would fall in this time
};

// A player of one profile: taps at its rate, buys the turret upgrade with the best damage per coin
// (saving up for it), spends grols on whatever adds the most damage per grol (a module on the
// strongest turret, the turret or the tap catalyst), and steps back from a boss it cannot beat to
// farm until the upgrades would break it. A simple player farms the level below the boss; a smart
// one the level that pays best what it saves for, coins or grols, also between two bosses. A
// booster player also watches every video it may and buys every gem offer it can.
class BalancePolicy final {
public:
    BalancePolicy(SimGame& game, BalanceLog& log, PolicySettings settings);

    // Plays one round: boosters, a look at the bosses, the shop, then some seconds of tapping.
    void PlayRound();

private:
    // A purchase with grols: the button that makes it, the damage per second it adds per grol, its price.
    struct GrolChoice {
        std::string button;
        double gain = 0;
        Game::ScientificNotation price;
    };

    void WatchBoss();
    void ChooseLevel();
    void GoToLevel(int level);
    void BuyTurrets();
    void SpendGrols();
    [[nodiscard]] GrolChoice BestModule(bool room) const;
    [[nodiscard]] GrolChoice BestCatalyst(double turretDamage) const;
    [[nodiscard]] double TapsPerSecond() const;
    [[nodiscard]] Firepower Power() const;
    [[nodiscard]] double EffectiveDamage() const;
    [[nodiscard]] bool SavesForGrols() const;

    // Relaunches when the cores it pays would at least double those owned, or when the run's highest
    // level has stood still for an hour (and it pays any).
    void TryRelaunch();
    // Logs a goal when a purchase raised the turret damage by at least 1 %.
    void CountGoal(double damageBefore);

    void UseBoosters();
    void WatchVideo(const std::string& button);
    void VisitShop();
    [[nodiscard]] bool ShopHasUse() const;

    SimGame& _game;
    BalanceLog& _log;
    PolicySettings _settings;
    FarmingModel _model;
    int _farmingBelow = 0; // the boss level being farmed for, 0 when not farming
    double _bossHealth = 0;
    bool _savingForGrols = false;
    bool _shopKnown = false; // the shop's offers have been looked at once
    std::vector<std::pair<BoosterType, int>> _gemOffers; // type and price, the biggest multiplier first
    std::vector<BoosterType> _videoOffers; // the biggest multiplier first
    int _runBest = 0;          // the run's highest level, and when it last rose
    double _runBestSince = 0;
};

} // namespace Idle::Sim
