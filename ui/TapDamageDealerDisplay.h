#pragma once

#include "battle/TapDamageDealer.h"
#include "core/ScientificNotation.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Graphic.h"

namespace Idle::Game::UI {

// Shows the damage of one tap; follows it exactly while enabled.
class TapDamageDealerDisplay final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<TapDamageDealer> _damageDealer; // the tap damage shown
        Engine::Handle<Engine::TextLabel> _tmpValue;   // the label that shows it
    };
    Fields fields;

    // Shows Value at once, then follows OnChange.
    void OnEnable() override;
    // Stops following the damage.
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    // Shows the text form of the value an event carried.
    void Render(ScientificNotation value);

    Engine::Handle<TapDamageDealer> _subscribed; // the source followed now, whatever the fields say later
    Engine::HandlerId _subscription = 0;
};

} // namespace Idle::Game::UI
