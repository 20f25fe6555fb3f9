/*
 * Keeps a fight going: the death event of the health shrinks the shown enemy out, and the callback
 * of that animation shows the next at the same level.
 */
#include "content/BattleFieldStart.h"

#include "battle/SceneReference.h"

namespace Content {

void BattleFieldStart::Start() {
    Idle::Game::Require(fields.enemySpawner, *this, "enemySpawner").Init();
    ShowNext();
}

void BattleFieldStart::OnEnable() {
    Idle::Game::Require(fields.enemyHealth, *this, "enemyHealth")
        .OnDestroy.Add(this, &BattleFieldStart::EnemyKilled);
}

void BattleFieldStart::OnDisable() {
    // Unlike OnEnable, this accepts that the health is already gone.
    if (Idle::Game::EnemyHealth* health = fields.enemyHealth.Get())
        health->OnDestroy.Remove(this, &BattleFieldStart::EnemyKilled);
}

void BattleFieldStart::ShowNext() {
    const Idle::Game::Data::EnemyData* data = nullptr;
    // Spawn comes first because it fills in data, whose coefficient the health needs.
    Idle::Game::Enemy& enemy =
        Idle::Game::Require(fields.enemySpawner, *this, "enemySpawner").Spawn(fields.level, data);
    _enemy = &enemy;
    Idle::Game::Require(fields.enemyHealth, *this, "enemyHealth").Init(fields.level, data->HealthCoef, false);
}

void BattleFieldStart::EnemyKilled() {
    Idle::Game::Enemy* enemy = _enemy.Get();
    if (!enemy) return;
    // The callback runs later, so it holds a handle: a destroyed or disabled component shows no
    // further enemy.
    const Engine::Handle<BattleFieldStart> self(this);
    enemy->HideAnimation(HideTime, [self] {
        if (BattleFieldStart* start = self.Get(); start && start->IsActiveAndEnabled()) start->ShowNext();
    });
}

} // namespace Content
