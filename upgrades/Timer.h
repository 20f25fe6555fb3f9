#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/MonotonicClock.h"

#include <optional>
#include <string>

namespace Idle::Game {

// Counts down to an end time on the monotonic clock: the remaining time as short text on every
// frame, then the end once. No change of the wall clock or the time zone moves the countdown.
class Timer final : public Engine::Component {
public:
    Engine::Event<> OnEndTime;              // once, when the countdown reaches zero
    Engine::Event<std::string> OnTickTimer; // every frame of the countdown: "1h 05m", "9m 59s"

    // Replaces any running countdown (without raising OnEndTime) and runs its first step at once:
    // an end time already passed raises OnEndTime inside this call. A timer not yet enabled
    // starts when it is.
    void StartTimer(Engine::MonotonicTime dateEnd);
    // Stops the running countdown, if any.
    void Stop();

    // Starts a countdown that was asked for before the timer was enabled.
    void OnEnable() override;

    // The text of a remaining time in the current language: from an hour on the hours and minutes
    // ("1h 05m", "1ч 05м"), else the minutes and seconds ("9m 59s", "9м 59с").
    [[nodiscard]] static std::string ToString(int seconds);

    // The text keys of the two forms, "{0}" standing for the hours or minutes, "{1}" for the two
    // digits of the minutes or seconds.
    static constexpr const char* HoursKey = "Timer_Hours";
    static constexpr const char* MinutesKey = "Timer_Minutes";

private:
    Engine::Routine TickTimer(Engine::MonotonicTime dateEnd);
    [[nodiscard]] static int WholeSecondsUntil(Engine::MonotonicTime dateEnd);
    [[nodiscard]] static std::string GetHours(int seconds);
    [[nodiscard]] static std::string GetMinutes(int seconds);

    Engine::RoutineHandle routineTimer;
    std::optional<Engine::MonotonicTime> _waitingEnd; // asked for while not enabled
};

} // namespace Idle::Game
