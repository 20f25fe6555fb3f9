#pragma once

#include "battle/Enemy.h"
#include "battle/EnemyData.h"
#include "battle/EnemyHealth.h"
#include "battle/EnemySpawner.h"
#include "battle/GameLevel.h"
#include "battle/IssuingReward.h"
#include "core/SecureInt.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "state/GameInfo.h"

#include <memory>

namespace Idle::Game {

// The level flow: for every announced level it spawns the enemy (a boss at every hundredth highest
// level reached), sets its health and prepares its reward; when the enemy dies it pays the reward,
// shrinks the enemy out and then tells the level numbers that the level was completed. Exactly one
// enemy fights at a time: changing level while one is alive takes it off the field first.
class LevelInformation final : public Engine::Component {
public:
    // A boss stands at every multiple of this level, while it is the highest level reached.
    static constexpr int BossEveryLevels = 100;
    // Seconds of the shrink-out of a killed enemy.
    static constexpr float HideTime = 0.25f;

    struct Fields {
        Engine::Handle<EnemySpawner> enemySpawner;
        Engine::Handle<EnemyHealth> enemyHealth;
        Engine::Handle<GameLevel> gameLevel;
    };
    Fields fields;

    // Makes the reward issuer for gameInfo (which must outlive this component) and follows the
    // enemy's death and the announced levels. A second call starts over with the new state.
    void Init(GameInfo& gameInfo);

    // The reward issuer (nullptr before Init).
    [[nodiscard]] Idle::Game::IssuingReward* IssuingReward() const { return _issuingReward.get(); }
    // The data asset of the enemy shown last (nullptr before the first spawn).
    [[nodiscard]] const Data::EnemyData* EnemyData() const { return _enemyData; }
    // The enemy object shown last, or nullptr.
    [[nodiscard]] Enemy* ShownEnemy() const { return _enemy.Get(); }
    // Whether the enemy shown last is a boss.
    [[nodiscard]] bool IsBoss() const { return _isBoss; }

    // Stops following the health and the levels.
    void OnDestroy() override;

private:
    // Handler of GameLevel.OnChange.
    void NextLevel(SecureInt level);
    // Handler of EnemyHealth.OnDestroy.
    void LevelCompleted();
    // Returns the enemy shown last when it is still fighting (not killed and shrinking out).
    void ClearField();
    void Unsubscribe();

    const Data::EnemyData* _enemyData = nullptr;
    Engine::Handle<Enemy> _enemy;
    std::unique_ptr<Idle::Game::IssuingReward> _issuingReward;
    Engine::Handle<EnemyHealth> _subscribedHealth;
    Engine::Handle<GameLevel> _subscribedLevel;
    bool _isBoss = false;
    bool _enemyLeaving = false; // the enemy shown last was killed and is shrinking out
};

} // namespace Idle::Game
