#pragma once

#include "battle/Enemy.h"
#include "battle/EnemyHealth.h"
#include "battle/EnemySpawner.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Content {

// Starts the fight of the battle field scene: loads the enemy groups, shows an enemy of one level, and
// when it dies shrinks it out and shows the next. The level flow of the game scene takes this over
// there; the battle field alone always fights at its one level.
class BattleFieldStart final : public Engine::Component {
public:
    // Seconds of the shrink-out after a kill.
    static constexpr float HideTime = 0.25f;

    struct Fields {
        Engine::Handle<Idle::Game::EnemySpawner> enemySpawner;
        Engine::Handle<Idle::Game::EnemyHealth> enemyHealth;
        int level = 1;
    };
    Fields fields;

    // The enemy now shown, or nullptr.
    [[nodiscard]] Idle::Game::Enemy* ShownEnemy() const { return _enemy.Get(); }

    // Loads the enemy groups and shows the first enemy.
    void Start() override;
    // Follows the enemy's death while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowNext();
    void EnemyKilled();

    Engine::Handle<Idle::Game::Enemy> _enemy;
};

} // namespace Content
