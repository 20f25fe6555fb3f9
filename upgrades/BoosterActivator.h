#pragma once

#include "engine/Component.h"
#include "state/GameInfoBoosters.h"
#include "upgrades/CoinMultiplierDisplay.h"

namespace Idle::Game {

// Takes the boosters that have run out off the list, once a second of game time, which lowers
// the combined coin multiplier.
class BoosterActivator final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<UI::CoinMultiplierDisplay> display; // the HUD's multiplier, given the boosters too
    };
    Fields fields;

    // Keeps the boosters and starts the checks (the first one at once).
    // Not yet enabled (the scene's start-up runs before enabling), it starts when enabled.
    void Init(GameInfoBoosters& boosters);
    void OnEnable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override { map.Remap(fields.display); }

private:
    Engine::Routine CheckBooster();

    GameInfoBoosters* _boosters = nullptr;
};

} // namespace Idle::Game
