#include "battle/LevelInformation.h"

#include "battle/SceneReference.h"
#include "engine/GameObject.h"

namespace Idle::Game {

void LevelInformation::Init(GameInfo& gameInfo) {
    Unsubscribe();
    _issuingReward = std::make_unique<Idle::Game::IssuingReward>(gameInfo);
    EnemyHealth& health = Require(fields.enemyHealth, *this, "enemyHealth");
    GameLevel& level = Require(fields.gameLevel, *this, "gameLevel");
    health.OnDestroy.Add(this, &LevelInformation::LevelCompleted);
    _subscribedHealth = &health;
    level.OnChange.Add(this, &LevelInformation::NextLevel);
    _subscribedLevel = &level;
}

void LevelInformation::OnDestroy() {
    Unsubscribe();
}

void LevelInformation::NextLevel(SecureInt level) {
    GameLevel& gameLevel = Require(fields.gameLevel, *this, "gameLevel");
    EnemySpawner& spawner = Require(fields.enemySpawner, *this, "enemySpawner");
    ClearField();
    const int highest = gameLevel.MaxLevelPassed();
    _isBoss = highest % BossEveryLevels == 0 && level == highest;
    const Data::EnemyData* data = nullptr;
    Enemy& enemy = _isBoss ? spawner.SpawnBoss(level, data) : spawner.Spawn(level, data);
    _enemy = &enemy;
    _enemyData = data;
    _enemyLeaving = false;
    Require(fields.enemyHealth, *this, "enemyHealth").Init(gameLevel.Value(), data->HealthCoef, _isBoss);
    _issuingReward->Init(data->ListDrop, gameLevel.Value());
}

void LevelInformation::LevelCompleted() {
    GameLevel& gameLevel = Require(fields.gameLevel, *this, "gameLevel");
    _issuingReward->GetReward(gameLevel.Value());
    Enemy* enemy = _enemy.Get();
    if (!enemy) {
        gameLevel.LevelComplete(); // nothing left to shrink out
        return;
    }
    _enemyLeaving = true;
    const Engine::Handle<GameLevel> completes(&gameLevel);
    enemy->HideAnimation(HideTime, [completes] {
        if (GameLevel* target = completes.Get()) target->LevelComplete();
    });
}

void LevelInformation::ClearField() {
    // A killed enemy shrinking out finishes on its own and then completes its level.
    if (_enemyLeaving) return;
    Enemy* enemy = _enemy.Get();
    if (!enemy || !enemy->GetGameObject().ActiveInHierarchy()) return;
    enemy->Return();
}

void LevelInformation::Unsubscribe() {
    if (EnemyHealth* health = _subscribedHealth.Get())
        health->OnDestroy.Remove(this, &LevelInformation::LevelCompleted);
    if (GameLevel* level = _subscribedLevel.Get()) level->OnChange.Remove(this, &LevelInformation::NextLevel);
    _subscribedHealth = nullptr;
    _subscribedLevel = nullptr;
}

} // namespace Idle::Game
