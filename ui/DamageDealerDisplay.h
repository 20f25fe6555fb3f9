#pragma once

#include "battle/DamageDealer.h"
#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"

namespace Idle::Game::UI {

// Shows the turrets' boosted damage per second; follows it exactly while enabled.
class DamageDealerDisplay final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<DamageDealer> _damageDealer;  // the passive damage shown
        Engine::Handle<Engine::TextLabel> _tmpValue; // the label that shows it
    };
    Fields fields;

    // Shows GrossValue at once, then follows OnChange.
    void OnEnable() override;
    // Stops following the damage.
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    // Shows the text form of the value an event carried.
    void Render(ScientificNotation value);

    Engine::Handle<DamageDealer> _subscribed; // the source followed now, whatever the fields say later
    Engine::HandlerId _subscription = 0;
};

} // namespace Idle::Game::UI
