#include "upgrades/Timer.h"

#include "services/Localization.h"

#include <limits>
#include <string>

namespace Idle::Game {

void Timer::StartTimer(Engine::MonotonicTime dateEnd) {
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
    if (const std::optional<Engine::MonotonicTime> end = _waitingEnd) StartTimer(*end);
}

Engine::Routine Timer::TickTimer(Engine::MonotonicTime dateEnd) {
    for (;;) {
        const int seconds = WholeSecondsUntil(dateEnd);
        if (seconds <= 0) {
            routineTimer = {}; // before the raise, so that a handler may start a new countdown
            if (OnEndTime.HasListeners()) OnEndTime.Raise();
            co_return;
        }
        if (OnTickTimer.HasListeners()) OnTickTimer.Raise(ToString(seconds));
        co_await Engine::NextFrame{};
    }
}

int Timer::WholeSecondsUntil(Engine::MonotonicTime dateEnd) {
    // Truncated toward zero: with 0.9 s left the count reads 0 and ends. An end beyond the range
    // of int (a save may hold one up to the year 9999) counts as the largest.
    const double left = (dateEnd - Engine::MonotonicClock::Current().Now()).TotalSeconds();
    if (left >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(left);
}

std::string Timer::ToString(int seconds) {
    return seconds >= 3600 ? GetHours(seconds) : GetMinutes(seconds);
}

namespace {

std::string TwoDigits(int value) {
    return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

} // namespace

std::string Timer::GetHours(int seconds) {
    return GameSpace::LocalizedFormat(HoursKey,
                                      {std::to_string(seconds / 3600), TwoDigits(seconds % 3600 / 60)});
}

std::string Timer::GetMinutes(int seconds) {
    return GameSpace::LocalizedFormat(MinutesKey, {std::to_string(seconds / 60), TwoDigits(seconds % 60)});
}

} // namespace Idle::Game
