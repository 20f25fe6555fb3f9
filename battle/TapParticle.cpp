/*
 * Starts one effect and, by comparing the particle system's state with the last one seen in each
 * Update, notices when it ends.
 */
#include "battle/TapParticle.h"

#include "engine/GameObject.h"

namespace Idle::Game {

void TapParticle::Awake() {
    PoolObject::Awake();
    _particle = GetGameObject().GetComponent<Engine::ParticleSystem>();
}

void TapParticle::Init(Engine::Vector2 position) {
    transform().SetLocalPosition({position.x, position.y, 0});
    GetGameObject().SetActive(true);
    if (Engine::ParticleSystem* particle = _particle.Get()) particle->Play();
}

void TapParticle::Update() {
    const Engine::ParticleSystem* particle = _particle.Get();
    if (!particle) return;
    const bool playing = particle->IsPlaying();
    // Only a stop after a seen start returns the object, so one not yet playing stays out of the
    // pool.
    if (_isPlaying && !playing) {
        _isPlaying = false;
        Return();
    } else if (!_isPlaying && playing) {
        _isPlaying = true;
    }
}

} // namespace Idle::Game
