#include "battle/TapParticleCreator.h"

#include "battle/SceneReference.h"
#include "battle/TapParticle.h"
#include "engine/Input.h"

namespace Idle::Game {

void TapParticleCreator::Awake() {
    _camera = Engine::Camera::Main();
}

void TapParticleCreator::OnEnable() {
    Require(fields.tapOnField, *this, "tapOnField").OnTap.Add(this, &TapParticleCreator::CreateParticle);
}

void TapParticleCreator::OnDisable() {
    if (TapOnField* tapOnField = fields.tapOnField.Get())
        tapOnField->OnTap.Remove(this, &TapParticleCreator::CreateParticle);
}

void TapParticleCreator::CreateParticle() {
    // While a scene is being created its camera is not yet enabled, so the look-up may have to wait
    // for the first tap.
    if (!_camera) _camera = Engine::Camera::Main();
    const Engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const Engine::Vector2 pointer = Engine::Input::PointerPosition();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    auto& pool = Require(fields.poolContainer, *this, "poolContainer");
    pool.GetItem<TapParticle>().Init({world.x, world.y});
}

} // namespace Idle::Game
