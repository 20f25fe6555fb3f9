#include "battle/LevelInformation.h"

#include "battle/SceneReference.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "state/SaveDocument.h"

namespace Idle::Game {

void LevelInformation::Init(GameInfo& gameInfo) {
    _pendingKill.reset();
    _issuingReward = std::make_unique<Idle::Game::IssuingReward>(gameInfo);
    _paid = _issuingReward->OnPaid.Connect(
        [this](RewardType type, ScientificNotation amount) { OnPaid.Raise(type, amount); });
    EnemyHealth& health = Require(fields.enemyHealth, *this, "enemyHealth");
    GameLevel& level = Require(fields.gameLevel, *this, "gameLevel");
    // Assigning drops the connections of an earlier Init.
    _killed = health.OnDestroy.Connect(this, &LevelInformation::LevelCompleted);
    _levelChanged = level.OnChange.Connect(this, &LevelInformation::NextLevel);
}

EnemyPhase LevelInformation::Phase() const {
    if (_shown == 0) return EnemyPhase::None;
    if (_pendingKill && _pendingKill->shown == _shown) return EnemyPhase::Leaving;
    const EnemyHealth* health = fields.enemyHealth.Get();
    return health && health->IsDeath() ? EnemyPhase::Showing : EnemyPhase::Fighting;
}

void LevelInformation::OnEnable() {
    if (_pendingKill) StartRoutine(CompleteKillAfterHide(*_pendingKill));
}

void LevelInformation::NextLevel(SecureInt) {
    Spawn();
}

void LevelInformation::Spawn() {
    GameLevel& gameLevel = Require(fields.gameLevel, *this, "gameLevel");
    EnemySpawner& spawner = Require(fields.enemySpawner, *this, "enemySpawner");
    ClearField();
    const int level = gameLevel.Value();
    const int frontier = gameLevel.MaxLevelPassed();
    _isBoss = frontier % BossEveryLevels == 0 && level == frontier;
    const Data::EnemyData* data = nullptr;
    Enemy& enemy = _isBoss ? spawner.SpawnBoss(level, data) : spawner.Spawn(level, data);
    _enemy = &enemy;
    _enemyData = data;
    ++_shown;
    Require(fields.enemyHealth, *this, "enemyHealth").Init(level, data->HealthCoef, _isBoss);
    _issuingReward->Init(data->ListDrop, level);
}

void LevelInformation::LevelCompleted() {
    GameLevel& gameLevel = Require(fields.gameLevel, *this, "gameLevel");
    // An enemy opened early by an earlier show delay can die before the last kill's hide has ended.
    if (_pendingKill) CompleteKill();
    _issuingReward->GetReward(gameLevel.Value());
    _pendingKill = PendingKill{gameLevel.Value(), _shown, Engine::Time::GameTime() + HideTime};
    // The hide only shows the kill: its completion is timed here, so that a hidden object taken off
    // the field or drawn again for another level cannot lose it.
    if (Enemy* enemy = _enemy.Get()) enemy->HideAnimation(HideTime);
    if (IsActiveAndEnabled()) StartRoutine(CompleteKillAfterHide(*_pendingKill));
}

Engine::Routine LevelInformation::CompleteKillAfterHide(PendingKill kill) {
    co_await Engine::WaitSeconds{kill.completesAt - Engine::Time::GameTime()};
    // The kill may have been completed early, by the next one.
    if (_pendingKill && _pendingKill->shown == kill.shown) CompleteKill();
}

void LevelInformation::CompleteKill() {
    const PendingKill kill = *_pendingKill;
    _pendingKill.reset();
    GameLevel& gameLevel = Require(fields.gameLevel, *this, "gameLevel");
    const bool playerMoved = kill.shown != _shown;
    // The hidden enemy is back in its container before anything hears of the next level.
    if (!playerMoved) ClearField();
    // The save refuses levels beyond its last one, so the frontier stops there and plays on.
    const bool canAdvance = kill.level < Data::SaveDocumentLimits::MaxLevel;
    if (kill.level == gameLevel.MaxLevelPassed() && canAdvance) {
        gameLevel.PassFrontier(!playerMoved);
    } else if (!playerMoved) {
        Spawn(); // below the frontier: another enemy of the same level
    }
}

void LevelInformation::ClearField() {
    Enemy* enemy = _enemy.Get();
    if (!enemy || !enemy->GetGameObject().ActiveInHierarchy()) return;
    enemy->Return();
}

} // namespace Idle::Game
