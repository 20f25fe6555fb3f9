/*
 * Shows one enemy object and animates it with tweens on its own transform. Init places and
 * activates the object and starts the grow-in; enabling starts the spin, which restarts itself
 * each time it completes. HideAnimation shrinks the object and then hands it back to its
 * container, which must have been set by then. Disabling kills the tweens, so a shrink cut short
 * that way neither returns the object nor calls the callback.
 */
#include "battle/Enemy.h"

#include "battle/PoolContainerNormalEnemy.h"
#include "core/Random.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

#include <stdexcept>

namespace Idle::Game {

Idle::Game::PoolContainerNormalEnemy* Enemy::PoolContainerNormalEnemy() const {
    return _poolContainerNormalEnemy.Get();
}

void Enemy::SetPoolContainerNormalEnemy(Idle::Game::PoolContainerNormalEnemy* container) {
    _poolContainerNormalEnemy = container;
}

void Enemy::Init(Engine::Transform& parent) {
    // Checked before the object is moved or activated, so a throw leaves it as it was.
    if (fields.listMaterials.empty())
        throw std::logic_error("the enemy " + GetGameObject().Name() + " has no materials to choose from");
    Engine::Transform& self = transform();
    self.SetParent(&parent, true);
    self.SetLocalPosition({0, 0, 0});
    // Zero scale comes before activation, so a reused object does not appear at its former size
    // before it grows.
    self.SetLocalScale({0, 0, 0});
    GetGameObject().SetActive(true);
    // Relies on Range leaving out its upper bound: with 3 materials look must be 0, 1 or 2.
    const int look = Random::Range(0, static_cast<int>(fields.listMaterials.size()));
    if (Engine::MeshRenderer* renderer = fields.meshRenderer.Get())
        renderer->SetMaterial(fields.listMaterials[static_cast<std::size_t>(look)]);
    const auto angle = [] { return static_cast<float>(Random::Range(0, 360)); };
    const float x = angle();
    const float y = angle();
    const float z = angle();
    self.SetLocalEulerAngles({x, y, z});
    ShowAnimation(ShowTime);
}

void Enemy::ShowAnimation(float time) {
    Engine::Tweens::ScaleTo(transform(), 1, time);
}

void Enemy::HideAnimation(float time, std::function<void()> callBack) {
    // The tween may outlast the enemy, so the lambda holds a handle and not this. With the enemy
    // gone, the return is skipped but callBack still runs.
    const Engine::Handle<Enemy> self(this);
    Engine::Tweens::ScaleTo(transform(), 0, time).OnComplete([self, callBack = std::move(callBack)] {
        if (Enemy* enemy = self.Get()) enemy->Return();
        if (callBack) callBack();
    });
}

void Enemy::Return() {
    Idle::Game::PoolContainerNormalEnemy* container = _poolContainerNormalEnemy.Get();
    if (!container)
        throw std::logic_error("the enemy " + GetGameObject().Name() + " has no container to return to");
    container->Return(*this);
}

void Enemy::OnEnable() {
    Spin();
}

void Enemy::OnDisable() {
    Engine::Tweens::KillAll(transform());
}

void Enemy::OnCloned(const Engine::CloneMap& map) {
    // Without this the clone's Init would set the material on the template's renderer.
    map.Remap(fields.meshRenderer);
}

void Enemy::Spin() {
    const Engine::Handle<Enemy> self(this);
    // 720 degrees in 20 seconds is a steady 36 degrees per second about each axis; linear easing
    // hides the restart.
    Engine::Tweens::RotateLocalAxisAdd(transform(), {SpinDegrees, SpinDegrees, SpinDegrees}, SpinTime)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([self] {
            // Disabling kills the spin without completing it, so a completed spin belongs to a shown enemy.
            if (Enemy* enemy = self.Get(); enemy && enemy->IsActiveAndEnabled()) enemy->Spin();
        });
}

} // namespace Idle::Game
