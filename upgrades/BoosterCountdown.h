#pragma once

#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/Graphic.h"
#include "engine/MonotonicClock.h"
#include "state/GameInfoBoosters.h"
#include "ui/SwitchTwoObject.h"
#include "upgrades/Timer.h"

#include <functional>

namespace Idle::Game::UI {

// What the reward button and the shop's offers share: the button that asks for a booster and,
// while one runs, its countdown in the button's place.
class BoosterCountdown {
public:
    struct Parts {
        Engine::Handle<VeskoLibrary::UI::SwitchTwoObject> switcher; // first the button, second the countdown
        Engine::Handle<Timer> timer;                                // on an object that stays active
        Engine::Handle<Engine::TextLabel> time;                     // the time left
        Engine::Handle<Engine::Button> button;
    };

    // Follows the button's presses (onPress) and the countdown while this lives; at the end of the
    // countdown the button shows again, then onEnd runs.
    void Follow(const Parts& parts, std::function<void()> onPress, std::function<void()> onEnd);
    // The countdown to end in the button's place.
    void ShowCountdown(Engine::MonotonicTime end);
    // The button in place of the countdown.
    void ShowButton();
    // Adds a booster of type that runs for duration from now, points running at it, plays the
    // booster sound and shows its countdown.
    void Grant(GameInfoBoosters& boosters, BoosterType type, Engine::TimeSpan duration,
               const BoosterSaveData*& running);

private:
    Parts _parts;
    Engine::ScopedConnection _press;
    Engine::ScopedConnection _tick;
    Engine::ScopedConnection _end;
};

} // namespace Idle::Game::UI
