#pragma once

#include "battle/EnemyData.h"
#include "battle/RewardType.h"
#include "core/ScientificNotation.h"
#include "core/SecureInt.h"
#include "engine/Event.h"
#include "state/GameInfo.h"

#include <vector>

namespace Idle::Game {

// Pays a killed enemy's drops into the game state: one drop per drop group, drawn by weight, in
// group order. Coins grow with the level and the coin boosters; grols grow every hundred levels and
// each grol payout also widens the room for modules.
class IssuingReward final {
public:
    // Coin growth per level.
    static constexpr double CoefCoins = 1.045;
    // Grols paid below level 100, and their growth per full hundred levels.
    static constexpr double BaseGrols = 20;
    static constexpr double CoefGrols = 1.15;
    // Module places added with every grol payout.
    static constexpr int ModulesPerGrols = 15;

    // Raised after each payout with its kind and the amount added to the balance.
    Engine::Event<RewardType, ScientificNotation> OnPaid;

    // Pays into gameInfo, which must outlive this object.
    explicit IssuingReward(GameInfo& gameInfo);

    // Prepares the payout of a newly shown enemy: keeps its drops and moves the coin base to level.
    void Init(const std::vector<Data::DropFromEnemy>& listDrop, int level);
    // Pays one kill at level. A group whose weights are all 0 throws std::runtime_error "IList could
    // not return value"; the groups after it are then not paid.
    void GetReward(int level);

private:
    void Pay(const Data::DropFromEnemy& drop, int level);
    void PayGrols(int level);

    ScientificNotation _currentCoins = 1;
    SecureInt _currentLevel;
    std::vector<Data::DropFromEnemy> _listDropEnemy;
    std::vector<const Data::DropFromEnemy*> _group; // the entries of one group, reused per kill
    GameInfo& _gameInfo;
};

} // namespace Idle::Game
