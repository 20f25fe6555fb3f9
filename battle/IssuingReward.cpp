/*
 * Turns a kill into payouts. Init stores the enemy's drops and scales a running coin base to its
 * level; GetReward later draws one drop per group, and Pay adds it to the balance and then raises
 * OnPaid. Init has to come first for each enemy, since both the drops and the coin base come from
 * it.
 */
#include "battle/IssuingReward.h"

#include "core/Enums.h"
#include "core/Extension.h"
#include "state/SaveDocument.h"

#include <algorithm>

namespace Idle::Game {

IssuingReward::IssuingReward(GameInfo& gameInfo) : _gameInfo(gameInfo) {}

void IssuingReward::Init(const std::vector<Data::DropFromEnemy>& listDrop, int level) {
    _listDropEnemy = listDrop;
    const int previous = _currentLevel;
    _currentLevel = level;
    // Going from level 10 to 12 multiplies the base by 1.045 squared, and going back to 10 divides
    // by the same factor; an unchanged level leaves it alone.
    const int difference = level - previous;
    // Incremental, as the enemy's health: the cost follows the step, not the level.
    if (difference > 0) {
        _currentCoins = _currentCoins * ScientificNotation::Pow(CoefCoins, difference);
    } else if (difference < 0) {
        _currentCoins = _currentCoins / ScientificNotation::Pow(CoefCoins, -difference);
    }
}

void IssuingReward::GetReward(int level) {
    for (const auto& member : EnumMembers<DropGroupType>::All) {
        _group.clear();
        for (const auto& drop : _listDropEnemy) {
            // These pointers lead into _listDropEnemy, so they hold only until the next Init
            // replaces that list.
            if (drop.DropGroupType == member.value) _group.push_back(&drop);
        }
        if (_group.empty()) continue;
        Pay(*Extension::GetRandom(_group), level);
    }
}

void IssuingReward::Pay(const Data::DropFromEnemy& drop, int level) {
    switch (drop.RewardType) {
    case RewardType::Coins: {
        const double multiplier = _gameInfo.Boosters().Multiplier();
        // Made whole once, after all the factors; _currentCoins itself keeps its fraction for the
        // next step.
        const ScientificNotation amount = (_currentCoins * drop.Amount * multiplier).ToInt();
        _gameInfo.Coins().Add(amount);
        OnPaid.Raise(RewardType::Coins, amount);
        break;
    }
    case RewardType::Grols:
        PayGrols(level);
        break;
    case RewardType::Module:
    case RewardType::Null:
        break;
    }
}

void IssuingReward::PayGrols(int level) {
    // Integer division makes the growth a staircase: levels 1 to 99 pay 20, 100 to 199 pay 20 *
    // 1.15 = 23, and 250 gives 26.45 before ToInt.
    const ScientificNotation amount =
        ScientificNotation(BaseGrols) * ScientificNotation::Pow(CoefGrols, level / 100);
    const ScientificNotation paid = amount.ToInt();
    _gameInfo.Grols().Add(paid);
    const Level& record = _gameInfo.Level();
    // The room widens only while the record's current level is above its highest passed one; with
    // the two equal, only the grols are paid.
    if (record.CurrentLevel() > record.MaxPassedLevel()) {
        Modules& modules = _gameInfo.Armament().Modules;
        // The save refuses a larger module maximum, so the room stops growing there.
        modules.SetMax(std::min<int>(modules.Max() + ModulesPerGrols, Data::SaveDocumentLimits::MaxModules));
    }
    OnPaid.Raise(RewardType::Grols, paid);
}

} // namespace Idle::Game
