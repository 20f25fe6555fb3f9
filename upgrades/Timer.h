#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/WallClock.h"

#include <optional>
#include <string>

namespace Idle::Game {

// Counts down to a local wall-clock end time: the remaining time as short text on every frame,
// then the end once. The end time is absolute, so a countdown restarted with the stored end
// time after a restart of the game goes on where the clock says.
class Timer final : public Engine::Component {
public:
    Engine::Event<> OnEndTime;              // once, when the countdown reaches zero
    Engine::Event<std::string> OnTickTimer; // every frame of the countdown: "1h 05m", "9m 59s"

    // Replaces any running countdown (without raising OnEndTime) and runs its first step at once:
    // an end time already passed raises OnEndTime inside this call. A timer not yet enabled
    // starts when it is.
    void StartTimer(Engine::DateTime dateEnd);
    // Stops the running countdown, if any.
    void Stop();

    // Starts a countdown that was asked for before the timer was enabled.
    void OnEnable() override;

    // The text of a remaining time: "{h}h {mm}m" from an hour on, else "{m}m {ss}s".
    [[nodiscard]] static std::string ToString(int seconds);

private:
    Engine::Routine TickTimer(Engine::DateTime dateEnd);
    [[nodiscard]] static int WholeSecondsUntil(Engine::DateTime dateEnd);
    [[nodiscard]] static std::string GetHours(int seconds);
    [[nodiscard]] static std::string GetMinutes(int seconds);

    Engine::RoutineHandle routineTimer;
    std::optional<Engine::DateTime> _waitingEnd; // asked for while not enabled
};

} // namespace Idle::Game
