/*
 * Checks time spans, calendar dates and the virtual and system clocks, including how local time
 * turns into file time and back. Everything rests on ticks of a ten-millionth of a second counted
 * from 1601-01-01, the start of Windows file time. File time is UTC while a clock's Now is local,
 * so conversions go through the clock and its offset. The headless backend moves a wall clock and
 * a monotonic clock together, and a scope can install a clock as the current one.
 */
#include "engine/MonotonicClock.h"
#include "engine/WallClock.h"
#include "engine/backend/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <stdexcept>

using Engine::DateTime;
using Engine::TimeSpan;

TEST(WallClock, SpansBeyondTheTicksSaturateInsteadOfOverflowing) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    // Converting a double outside the integer's range is undefined in C++, so huge values must be
    // caught before the cast. NaN compares false with both limits and needs its own answer, 0.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300).Ticks(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).Ticks(), 0);
}

// A headless frame of 1e9 seconds carried the virtual clock past what its ticks hold.
TEST(WallClock, AHeadlessClockWithHugeFramesStopsAtItsLastMoment) {
    const DateTime start = DateTime::FromParts(2024, 1, 1);
    Engine::HeadlessBackend backend(1e9, start);
    DateTime previous = start;
    for (int frame = 0; frame < 4; ++frame) {
        (void)backend.WaitForNextFrame(60, 0);
        // An overflow would show as time running backwards. Equal times are allowed, since a clock
        // at its limit stands still.
        EXPECT_GE(backend.GetClock().Now(), previous);
        previous = backend.GetClock().Now();
    }
    EXPECT_LT(previous.Year(), 30'000);
}

TEST(WallClock, CalendarPartsRoundTrip) {
    const struct {
        int y, mo, d, h, mi, s;
        const char* text;
    } cases[] = {
        {1601, 1, 1, 0, 0, 0, "1601-01-01 00:00:00"},
        {2000, 2, 29, 23, 59, 59, "2000-02-29 23:59:59"},
        {2024, 12, 31, 12, 5, 9, "2024-12-31 12:05:09"},
        {1600, 12, 31, 0, 0, 1, "1600-12-31 00:00:01"},
    };
    for (const auto& c : cases) {
        const DateTime t = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s);
        // The last case lies before the first tick, at -86,399 seconds. Splitting it into day and
        // time must round down to the day before; rounding towards zero would leave a negative
        // time of day.
        EXPECT_EQ(t.ToString(), c.text);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
    }
    EXPECT_EQ(DateTime::FromParts(1601, 1, 1).Ticks(), 0);
    // Parts that name no real date are refused rather than carried into the next month or year.
    EXPECT_THROW(DateTime::FromParts(2023, 2, 29), std::invalid_argument);
    EXPECT_THROW(DateTime::FromParts(2023, 13, 1), std::invalid_argument);
}

TEST(WallClock, VirtualClockConvertsFileTimeWithItsOffset) {
    // 2024-01-01 00:00 UTC is 133485408000000000 in file time.
    const std::int64_t newYearUtc = 133'485'408'000'000'000;
    Engine::VirtualWallClock utc(DateTime::FromParts(2024, 1, 1));
    EXPECT_EQ(utc.ToFileTime(utc.Now()), newYearUtc);
    Engine::VirtualWallClock plusThree(DateTime::FromParts(2024, 1, 1, 3), TimeSpan::FromSeconds(3 * 3600));
    // 03:00 in a zone three hours ahead is midnight UTC, the same file time as the clock without
    // an offset.
    EXPECT_EQ(plusThree.ToFileTime(plusThree.Now()), newYearUtc);
    EXPECT_EQ(plusThree.FromFileTime(newYearUtc), DateTime::FromParts(2024, 1, 1, 3));
    plusThree.Advance(TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(plusThree.ToFileTime(plusThree.Now()), newYearUtc + 15'000'000);
    plusThree.SetUtcOffset(TimeSpan::FromSeconds(3600)); // another zone: local time jumps, UTC stays
    EXPECT_EQ(plusThree.ToFileTime(plusThree.Now()), newYearUtc + 15'000'000);
    EXPECT_EQ(plusThree.Now(), DateTime::FromParts(2024, 1, 1, 1) + TimeSpan::FromSeconds(1.5));
}

// A headless run set its wall clock from the frame count, so a test could not set the clock as a
// player would: the next frame put it back.
TEST(WallClock, AHeadlessRunKeepsAWallClockSetByHandAndMovesBothClocksWithItsFrames) {
    Engine::HeadlessBackend backend(0.5, DateTime::FromParts(2024, 1, 1));
    const Engine::MonotonicTime start = backend.GetMonotonicClock().Now();
    backend.GetClock().Set(DateTime::FromParts(2023, 6, 1));
    (void)backend.WaitForNextFrame(60, 0);
    (void)backend.WaitForNextFrame(60, 0);
    EXPECT_EQ(backend.GetClock().Now(), DateTime::FromParts(2023, 6, 1, 0, 0, 1));
    // Setting the wall clock moved it back by months, yet the monotonic clock counts only the two
    // frames of 0.5 s.
    EXPECT_EQ(backend.GetMonotonicClock().Now() - start, TimeSpan::FromSeconds(1));
    // A monotonic clock refuses to step back even by a single tick.
    EXPECT_THROW(backend.GetMonotonicClock().Advance(-TimeSpan(1)), std::invalid_argument);
}

TEST(WallClock, SystemClockRoundTripsThroughFileTimeInItsTimeZone) {
    const char* saved = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer from getenv; after that the
    // pointer only tells whether TZ was set.
    const std::string restore = saved ? saved : "";
    // The rule is spelled out in POSIX form, so no zone database is needed: UTC-5, with daylight
    // time from the second Sunday of March to the first Sunday of November.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    Engine::SystemWallClock clock;
    // The extra 1234 ticks are less than a second and must survive the conversion both ways.
    const DateTime summer = DateTime::FromParts(2024, 7, 1, 12) + TimeSpan(1234);
    // Summer in this zone is UTC-4: local noon is 16:00 UTC.
    const std::int64_t expected = Engine::VirtualWallClock().ToFileTime(DateTime::FromParts(2024, 7, 1, 16));
    EXPECT_EQ(clock.ToFileTime(summer), expected + 1234);
    EXPECT_EQ(clock.FromFileTime(expected + 1234), summer);
    const DateTime now = clock.Now();
    EXPECT_EQ(clock.FromFileTime(clock.ToFileTime(now)), now);
    // Conversions are kept for a second: the next second, and the one before again, are each right.
    const std::int64_t second = TimeSpan::TicksPerSecond;
    EXPECT_EQ(clock.FromFileTime(expected + second + 1234), summer + TimeSpan(second));
    EXPECT_EQ(clock.FromFileTime(expected + 1234), summer);
    // Across the autumn change the same local hour comes twice, an hour of UTC apart.
    const std::int64_t autumnUtc =
        Engine::VirtualWallClock().ToFileTime(DateTime::FromParts(2024, 11, 3, 5, 30));
    // 05:30 UTC is still daylight time (UTC-4) and 06:30 is already standard time (UTC-5): both
    // read 01:30. Only this direction is checked, as the local time alone does not say which of
    // the two is meant.
    EXPECT_EQ(clock.FromFileTime(autumnUtc), DateTime::FromParts(2024, 11, 3, 1, 30));
    EXPECT_EQ(clock.FromFileTime(autumnUtc + 3600 * second), DateTime::FromParts(2024, 11, 3, 1, 30));
    if (saved) {
        setenv("TZ", restore.c_str(), 1);
    } else {
        // An unset TZ is not the same as an empty one, so it has to be removed again.
        unsetenv("TZ");
    }
    tzset();
}

TEST(WallClock, InstalledClockIsCurrentUntilTheScopeEnds) {
    Engine::VirtualWallClock fake(DateTime::FromParts(2030, 5, 6));
    {
        // The clock is declared outside the block and so outlives the scope that makes it current.
        Engine::ScopedWallClock scope(fake);
        EXPECT_EQ(Engine::WallClock::Current().Now(), DateTime::FromParts(2030, 5, 6));
    }
    EXPECT_NE(&Engine::WallClock::Current(), &fake);
}
