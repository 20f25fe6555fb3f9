#pragma once

#include "battle/PoolObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace Idle::Game {

// One pooled tap effect: plays its particle system where it is placed and returns itself to its pool when
// the system has stopped.
class TapParticle final : public VeskoLibrary::Pooling::PoolObject {
public:
    // Places the effect at (x, y, 0) locally, activates it and starts its particle system.
    void Init(Engine::Vector2 position);

    // Whether the particle system has been seen playing since Init.
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

    // Returns the effect to its pool once its particle system has stopped playing.
    void Update() override;

protected:
    // Keeps the transform, then finds the particle system on the same object.
    void Awake() override;

private:
    Engine::Handle<Engine::ParticleSystem> _particle;
    bool _isPlaying = false;
};

} // namespace Idle::Game
