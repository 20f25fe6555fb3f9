#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "state/GameInfoBoosters.h"

#include <string>

namespace Idle::Game::UI {

// The combined coin multiplier on the HUD while it is above 1: "Coins ×3", with the time left
// ("Coins ×3 · 9m 59s") while a single booster runs. The label hides at ×1. It looks again twice a
// second of game time while enabled, which also follows the countdown.
class CoinMultiplierDisplay final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::TextLabel> label; // on an object of its own, hidden at ×1
    };
    Fields fields;

    // The text for a combined multiplier and, when a single booster runs, its whole seconds left
    // (negative: not shown); "" at ×1.
    [[nodiscard]] static std::string TextFor(int multiplier, int secondsLeft);

    // Follows these boosters from now on.
    void Init(const GameInfoBoosters& boosters);
    void OnEnable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override { map.Remap(fields.label); }

private:
    Engine::Routine Follow();
    void Render();

    const GameInfoBoosters* _boosters = nullptr;
};

} // namespace Idle::Game::UI
