#pragma once

#include "battle/EnemyHealth.h"
#include "battle/LevelInformation.h"
#include "battle/TapOnField.h"
#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace Idle::Game {

// The battle's sounds through the audio service: a tap on the field, an enemy destroyed, a boss
// appearing. It listens from its creation, so that a boss shown by the scene's start-up is heard.
class BattleSounds final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<TapOnField> tapOnField;
        Engine::Handle<EnemyHealth> enemyHealth;
        Engine::Handle<LevelInformation> levelInformation; // tells whether the enemy shown is a boss
    };
    Fields fields;

    void Awake() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Tapped(Engine::Vector2 point);
    void Destroyed();
    // Handler of the health's OnInitialized, which every spawn raises after the boss flag is set.
    void Shown(ScientificNotation health);

    // Let go when this component goes.
    Engine::ScopedConnection _tap;
    Engine::ScopedConnection _destroyed;
    Engine::ScopedConnection _shown;
};

} // namespace Idle::Game
