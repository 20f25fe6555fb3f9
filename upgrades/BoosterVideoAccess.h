#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "state/RewardedVideoLog.h"

#include <functional>
#include <string>

namespace Idle::Game::UI {

// Whether a button may ask for a booster video: one is ready and the limit on videos leaves room.
// While the limit holds, the button hears the time until the next video once a second.
class BoosterVideoAccess {
public:
    struct State {
        bool ready = false;  // the ads front has a video ready
        int waitSeconds = 0; // above 0 while the limit holds: the whole seconds until the next video
        [[nodiscard]] bool MayAsk() const { return ready && waitSeconds == 0; }
    };

    // Calls show with the state now and at every change, for as long as host stays enabled or until
    // Stop; log null: no limit.
    void Follow(Engine::Component& host, RewardedVideoLog* log, std::function<void(const State&)> show);
    void Stop();
    [[nodiscard]] State Current() const;

    // "Next video in 3h 12m" in the current language.
    [[nodiscard]] static std::string WaitText(int seconds);
    static constexpr const char* WaitKey = "Reward_NextVideo";

private:
    void Show();
    Engine::Routine CountDown();

    Engine::Component* _host = nullptr;
    RewardedVideoLog* _log = nullptr;
    std::function<void(const State&)> _show;
    Engine::ScopedConnection _readiness;
    Engine::ScopedConnection _watched;
    Engine::RoutineHandle _countdown;
};

} // namespace Idle::Game::UI
