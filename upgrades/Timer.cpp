#include "upgrades/Timer.h"

#include <cstdio>

namespace Idle::Game {

void Timer::StartTimer(Engine::DateTime dateEnd) {
    if (routineTimer.IsSet()) StopRoutine(routineTimer);
    if (!IsActiveAndEnabled()) {
        _waitingEnd = dateEnd; // a routine cannot run on a disabled component
        return;
    }
    _waitingEnd.reset();
    routineTimer = StartRoutine(TickTimer(dateEnd));
}

void Timer::Stop() {
    _waitingEnd.reset();
    if (routineTimer.IsSet()) StopRoutine(routineTimer);
}

void Timer::OnEnable() {
    if (const std::optional<Engine::DateTime> end = _waitingEnd) StartTimer(*end);
}

Engine::Routine Timer::TickTimer(Engine::DateTime dateEnd) {
    for (;;) {
        // Truncated toward zero: with 0.9 s left the count reads 0 and ends.
        const auto seconds = static_cast<int>((dateEnd - Engine::WallClock::Current().Now()).TotalSeconds());
        if (seconds <= 0) {
            routineTimer = {}; // before the raise, so that a handler may start a new countdown
            if (OnEndTime.HasListeners()) OnEndTime.Raise();
            co_return;
        }
        if (OnTickTimer.HasListeners()) OnTickTimer.Raise(ToString(seconds));
        co_await Engine::NextFrame{};
    }
}

std::string Timer::ToString(int seconds) {
    return seconds >= 3600 ? GetHours(seconds) : GetMinutes(seconds);
}

std::string Timer::GetHours(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%dh %02dm", seconds / 3600, seconds % 3600 / 60);
    return text;
}

std::string Timer::GetMinutes(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%dm %02ds", seconds / 60, seconds % 60);
    return text;
}

} // namespace Idle::Game
