#pragma once

#include "engine/WallClock.h"

#include <cstdint>

namespace Engine {

// A moment on a monotonic clock: 100 ns ticks since an origin that means nothing outside the run.
// Only differences between two moments of one run mean something; it is never stored.
class MonotonicTime {
public:
    constexpr MonotonicTime() = default;
    constexpr explicit MonotonicTime(std::int64_t ticks) : _ticks(ticks) {}

    [[nodiscard]] constexpr std::int64_t Ticks() const { return _ticks; }

    constexpr MonotonicTime operator+(TimeSpan span) const { return MonotonicTime(_ticks + span.Ticks()); }
    constexpr MonotonicTime operator-(TimeSpan span) const { return MonotonicTime(_ticks - span.Ticks()); }
    constexpr TimeSpan operator-(MonotonicTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const MonotonicTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

// The clock that durations inside a run are measured on: it never goes back and no change of the
// wall clock, the time zone or daylight saving moves it. Tests and headless runs install a virtual one.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;

    // The present moment.
    [[nodiscard]] virtual MonotonicTime Now() const = 0;

    // The clock the game reads: the installed one, else the system's.
    static MonotonicClock& Current();
    // Installs a clock (nullptr returns to the system's) and returns the one installed before; the
    // caller keeps it alive while installed.
    static MonotonicClock* Install(MonotonicClock* clock);
};

// The machine's monotonic clock; it goes on while the machine sleeps, as a booster's time does.
class SystemMonotonicClock final : public MonotonicClock {
public:
    [[nodiscard]] MonotonicTime Now() const override;
};

// A monotonic clock that moves only when told to.
class VirtualMonotonicClock final : public MonotonicClock {
public:
    [[nodiscard]] MonotonicTime Now() const override { return _now; }
    // Moves the clock forward; a negative span is refused (std::invalid_argument).
    void Advance(TimeSpan span);

private:
    MonotonicTime _now;
};

// Installs a clock for the life of this object and puts the previous one back afterwards.
class ScopedMonotonicClock {
public:
    explicit ScopedMonotonicClock(MonotonicClock& clock);
    ~ScopedMonotonicClock();
    ScopedMonotonicClock(const ScopedMonotonicClock&) = delete;
    ScopedMonotonicClock& operator=(const ScopedMonotonicClock&) = delete;

private:
    MonotonicClock* _previous;
};

} // namespace Engine
