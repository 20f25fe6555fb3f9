#include "engine/MonotonicClock.h"

#include <chrono>
#include <stdexcept>
#include <time.h>

namespace Engine {
namespace {

MonotonicClock* installedClock = nullptr;

} // namespace

MonotonicClock& MonotonicClock::Current() {
    static SystemMonotonicClock system;
    return installedClock ? *installedClock : system;
}

MonotonicClock* MonotonicClock::Install(MonotonicClock* clock) {
    MonotonicClock* previous = installedClock;
    installedClock = clock;
    return previous;
}

MonotonicTime SystemMonotonicClock::Now() const {
#ifdef CLOCK_BOOTTIME
    // The steady clock stops while the machine sleeps; a booster bought before a night's sleep
    // would then outlast its two hours by the night.
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return MonotonicTime(static_cast<std::int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100);
#endif
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return MonotonicTime(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100);
}

void VirtualMonotonicClock::Advance(TimeSpan span) {
    if (span < TimeSpan()) throw std::invalid_argument("a monotonic clock cannot go back");
    _now = _now + span;
}

ScopedMonotonicClock::ScopedMonotonicClock(MonotonicClock& clock) : _previous(MonotonicClock::Install(&clock)) {}

ScopedMonotonicClock::~ScopedMonotonicClock() {
    MonotonicClock::Install(_previous);
}

} // namespace Engine
