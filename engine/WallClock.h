#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// A length of time in 100 ns ticks, the unit of file times.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

    // A span of the given seconds, rounded to the nearest tick; saturates at the largest spans.
    static TimeSpan FromSeconds(double seconds);

    // The span in ticks.
    [[nodiscard]] constexpr std::int64_t Ticks() const { return _ticks; }
    // The span in seconds, fractions included.
    [[nodiscard]] double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

// A local date and time: 100 ns ticks since 1601-01-01 00:00 on the local calendar (not UTC).
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t localTicks) : _ticks(localTicks) {}

    // The moment of a calendar date and time of day; fields out of range throw std::invalid_argument.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Ticks since 1601-01-01 00:00 local.
    [[nodiscard]] constexpr std::int64_t Ticks() const { return _ticks; }
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const;
    [[nodiscard]] int Minute() const;
    [[nodiscard]] int Second() const;
    // "YYYY-MM-DD HH:MM:SS", for logs and descriptions.
    [[nodiscard]] std::string ToString() const;

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

// The local wall clock: the present local date and time and the conversion to and from file time
// (100 ns ticks since 1601-01-01 00:00 UTC). Tests and headless runs install a virtual one.
class WallClock {
public:
    virtual ~WallClock() = default;

    // The present local date and time.
    [[nodiscard]] virtual DateTime Now() const = 0;
    // The file time (UTC) of a local date and time.
    [[nodiscard]] virtual std::int64_t ToFileTime(DateTime local) const = 0;
    // The local date and time of a file time (UTC).
    [[nodiscard]] virtual DateTime FromFileTime(std::int64_t fileTime) const = 0;

    // The clock the game reads: the installed one, else the system clock.
    static WallClock& Current();
    // Installs a clock (nullptr returns to the system clock) and returns the one installed before;
    // the caller keeps it alive while installed.
    static WallClock* Install(WallClock* clock);
};

// The machine's clock in the machine's time zone.
class SystemWallClock final : public WallClock {
public:
    [[nodiscard]] DateTime Now() const override;
    [[nodiscard]] std::int64_t ToFileTime(DateTime local) const override;
    [[nodiscard]] DateTime FromFileTime(std::int64_t fileTime) const override;
};

// A clock that moves only when told to, in a fixed time zone offset (no daylight saving).
class VirtualWallClock final : public WallClock {
public:
    // Starts at a local moment, with local time = UTC + utcOffset.
    explicit VirtualWallClock(DateTime start = DateTime::FromParts(2024, 1, 1), TimeSpan utcOffset = {});

    [[nodiscard]] DateTime Now() const override { return _now; }
    [[nodiscard]] std::int64_t ToFileTime(DateTime local) const override;
    [[nodiscard]] DateTime FromFileTime(std::int64_t fileTime) const override;

    // Moves the clock forward (or back, for a negative span).
    void Advance(TimeSpan span) { _now = _now + span; }
    // Sets the clock to a local moment, as a player changing the device clock would.
    void Set(DateTime local) { _now = local; }
    // Moves to another time zone offset (a journey, the end of daylight saving): the UTC moment
    // stays, local time jumps by the change.
    void SetUtcOffset(TimeSpan utcOffset);

private:
    DateTime _now;
    TimeSpan _utcOffset;
};

// Installs a clock for the life of this object and puts the previous one back afterwards.
class ScopedWallClock {
public:
    explicit ScopedWallClock(WallClock& clock);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    WallClock* _previous;
};

} // namespace Engine
