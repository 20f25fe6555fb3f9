#pragma once

#include "battle/PoolContainer.h"
#include "battle/TapOnField.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Idle::Game {

// Shows a pooled tap effect at the tapped point of every tap while enabled.
class TapParticleCreator final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<VeskoLibrary::Pooling::PoolContainer> poolContainer; // pool of TapParticle objects
        Engine::Handle<TapOnField> tapOnField;                              // the tap source
    };
    Fields fields;

    // Looks up the scene's main camera.
    void Awake() override;
    // Follows taps while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    // Handler of OnTap.
    void CreateParticle();

    Engine::Handle<Engine::Camera> _camera;
};

} // namespace Idle::Game
