/*
 * Reports to a button whether a booster video may be asked for and how long the wait is. Changes
 * of readiness and watched videos both lead to Show, which passes on the current state and starts
 * a once-a-second countdown while a wait remains.
 */
#include "upgrades/BoosterVideoAccess.h"

#include "services/Localization.h"
#include "upgrades/RewardVideo.h"
#include "upgrades/Timer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Idle::Game::UI {

namespace {

// Rounded up, so that a wait never reads 0 while it holds.
int SecondsUntil(Engine::MonotonicTime end) {
    // The clamp turns a time already past into 0 and caps a huge one, which would not fit the int.
    const double left = (end - Engine::MonotonicClock::Current().Now()).TotalSeconds();
    return static_cast<int>(
        std::clamp(std::ceil(left), 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace

void BoosterVideoAccess::Follow(Engine::Component& host, RewardedVideoLog* log,
                                std::function<void(const State&)> show) {
    // Must run before _host is replaced, since the old host is the one running the countdown.
    Stop();
    _host = &host;
    _log = log;
    _show = std::move(show);
    _readiness = FollowRewardVideoReadiness([this](bool) { Show(); });
    if (_log) _watched = _log->OnVideoWatched.Connect([this] { Show(); });
}

void BoosterVideoAccess::Stop() {
    _readiness.Disconnect();
    _watched.Disconnect();
    if (_host && _countdown.IsSet()) _host->StopRoutine(_countdown);
    _countdown = {};
    _host = nullptr;
    _show = nullptr;
}

BoosterVideoAccess::State BoosterVideoAccess::Current() const {
    State state{IsRewardVideoReady(), 0};
    if (const auto next = _log ? _log->NextAllowed() : std::nullopt)
        state.waitSeconds = std::max(SecondsUntil(*next), 1);
    return state;
}

void BoosterVideoAccess::Show() {
    if (!_show) return;
    const State state = Current();
    _show(state);
    // A countdown already running is left alone, so repeated events do not add a second one.
    if (state.waitSeconds > 0 && !_countdown.IsRunning() && _host && _host->IsActiveAndEnabled())
        _countdown = _host->StartRoutine(CountDown());
}

Engine::Routine BoosterVideoAccess::CountDown() {
    for (;;) {
        co_await Engine::WaitSeconds{1};
        const State state = Current();
        if (_show) _show(state);
        if (state.waitSeconds == 0) co_return;
    }
}

std::string BoosterVideoAccess::WaitText(int seconds) {
    return GameSpace::LocalizedFormat(WaitKey, {Timer::ToString(seconds)});
}

} // namespace Idle::Game::UI
