#pragma once

#include "battle/PoolContainer.h"
#include "battle/TapOnField.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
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

    // Follows taps while enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    // Handler of OnTap: an effect at the tap's world point.
    void CreateParticle(Engine::Vector2 point);

    Engine::ScopedConnection _tap;
};

} // namespace Idle::Game
