#include "battle/EnemyContentCheck.h"

#include "battle/DataAsset.h"
#include "battle/EnemyData.h"
#include "battle/EnemySpawner.h"
#include "battle/LevelInformation.h"
#include "core/Enums.h"
#include "engine/Resources.h"

#include <map>
#include <string>

namespace Idle::Game::Data {
namespace {

// A group of drops can only be drawn when one of its drops weighs something.
void CheckDropGroups(const EnemyData& enemy, const std::string& file) {
    std::map<::DropGroupType, int> weights;
    for (const DropFromEnemy& drop : enemy.ListDrop) weights[drop.DropGroupType] += drop.Weight();
    for (const auto& [group, weight] : weights) {
        if (weight == 0)
            throw DataAssetError(file, "ListDrop",
                                 "every drop of group " + std::string(Enums::NameOf(group)) +
                                     " has weight 0");
    }
}

// Reads every asset of a folder; one with a weight must open by neededByLevel.
void CheckFolder(const std::string& folder, int neededByLevel, const std::string& what) {
    bool drawable = false;
    for (const auto& enemy : SharedEnemyDataFolder(folder)) {
        CheckDropGroups(*enemy, enemy->File);
        if (enemy->Weight() > 0 && enemy->MinimumLevel <= neededByLevel) drawable = true;
    }
    if (!drawable)
        throw DataAssetError(folder, "",
                             "no " + what + " with a weight above 0 opens by level " +
                                 std::to_string(neededByLevel));
}

} // namespace

void CheckEnemyContent() {
    CheckFolder(EnemySpawner::_pathItemsEnemy, 1, "enemy");
    CheckFolder(EnemySpawner::_pathItemsBossesEnemy, LevelInformation::BossEveryLevels, "boss");
}

} // namespace Idle::Game::Data
