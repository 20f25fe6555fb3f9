#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "upgrades/Multiplier.h"

namespace Idle::Game::UI {

// Shows the purchase multiplier as "x5"; follows it while enabled.
class MultiplierDisplay final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Multiplier> _multiplier;
        Engine::Handle<Engine::TextLabel> _tmpValue;
    };
    Fields fields;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Render(int value);

    Engine::ScopedConnection _change;
};

} // namespace Idle::Game::UI
