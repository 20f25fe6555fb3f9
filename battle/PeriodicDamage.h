#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/MonotonicClock.h"

namespace Idle::Game {

// The passive damage clock: ticks once per period of the monotonic clock while active, so no change
// of the wall clock, the time zone or daylight saving stops or speeds it. Each period is counted from
// the frame that ticked, so missed periods are never made up.
class PeriodicDamage final : public Engine::Component {
public:
    struct Fields {
        double range = 1; // the tick period in seconds, also the seconds of damage one tick deals
    };
    Fields fields;

    // Raised at each tick.
    Engine::Event<> OnTick;

    // The tick period in seconds.
    [[nodiscard]] double Range() const { return fields.range; }

    // Refuses a period that is not a positive number of seconds, then schedules the first tick.
    void Awake() override;
    // Ticks when the clock has reached the due moment; the next one is due a period from now.
    void Update() override;

private:
    Engine::TimeSpan _period;
    Engine::MonotonicTime _nextTick;
};

} // namespace Idle::Game
