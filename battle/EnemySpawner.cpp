/*
 * Picks the next enemy by weight and shows it through the container. Init loads one group per
 * folder and must run before either spawn call. Each spawn first opens the enemies that the level
 * allows in both groups, then draws from the requested group only.
 */
#include "battle/EnemySpawner.h"

#include "battle/SceneReference.h"

#include <algorithm>
#include <stdexcept>

namespace Idle::Game {

EnemySpawner::GroupEnemy::GroupEnemy(const std::string& patch) : _assets(Data::SharedEnemyDataFolder(patch)) {
    for (const auto& asset : _assets) _listEnemyData.push_back(asset.get());
    std::stable_sort(
        _listEnemyData.begin(), _listEnemyData.end(),
        [](const Data::EnemyData* a, const Data::EnemyData* b) { return a->MinimumLevel < b->MinimumLevel; });
}

void EnemySpawner::GroupEnemy::TryAddNewEnemy(int level) {
    // The ascending order lets the loop stop at the first enemy that is too high. With minimum
    // levels 1, 1 and 5, level 1 opens two and level 5 the third; a later, lower level closes
    // nothing.
    while (_firstClosed < _listEnemyData.size() && _listEnemyData[_firstClosed]->MinimumLevel <= level) {
        _listOpenEnemyData.Add(_listEnemyData[_firstClosed]);
        ++_firstClosed;
    }
}

const Data::EnemyData& EnemySpawner::GroupEnemy::GetRandom() const {
    return *_listOpenEnemyData.GetRandom();
}

void EnemySpawner::Init() {
    // Calling Init again replaces both groups, so their enemies start closed again.
    _normalEnemy.emplace(_pathItemsEnemy);
    _bossEnemy.emplace(_pathItemsBossesEnemy);
}

Enemy& EnemySpawner::Spawn(int level, const Data::EnemyData*& enemyData) {
    if (!_normalEnemy) throw std::logic_error("EnemySpawner.Spawn before EnemySpawner.Init");
    return Show(level, *_normalEnemy, enemyData);
}

Enemy& EnemySpawner::SpawnBoss(int level, const Data::EnemyData*& enemyData) {
    if (!_bossEnemy) throw std::logic_error("EnemySpawner.SpawnBoss before EnemySpawner.Init");
    return Show(level, *_bossEnemy, enemyData);
}

Enemy& EnemySpawner::Show(int level, GroupEnemy& group, const Data::EnemyData*& enemyData) {
    // Both groups follow every spawn, so a boss is already open when its level comes.
    _normalEnemy->TryAddNewEnemy(level);
    _bossEnemy->TryAddNewEnemy(level);
    const Data::EnemyData& drawn = group.GetRandom();
    Enemy& enemy = Require(fields.poolEnemy, *this, "poolEnemy").GetEnemy(drawn.EnemyType);
    enemy.Init(Require(fields.parentEnemy, *this, "parentEnemy"));
    // Written last, so a throw in the draw, the lookup or the enemy's Init leaves the caller's
    // pointer unchanged.
    enemyData = &drawn;
    return enemy;
}

} // namespace Idle::Game
