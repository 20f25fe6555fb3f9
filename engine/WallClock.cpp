/*
 * Converts between local calendar time and UTC file time, both counted in 100 ns ticks from the
 * start of 1601. Calendar fields are turned into a day number and back by integer arithmetic, and
 * Split builds on this to serve the DateTime getters, the text form and the system clock.
 * SystemWallClock takes the zone offset from the C library, while VirtualWallClock adds a fixed
 * one. Callers reach a clock through WallClock::Current, which picks the installed clock or falls
 * back to the system one.
 */
#include "engine/WallClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::int64_t TicksPerDay = 86'400 * TimeSpan::TicksPerSecond;
// Seconds from 1601-01-01 to the Unix epoch 1970-01-01.
constexpr std::int64_t UnixEpochSeconds = 11'644'473'600;

// Days since 1970-01-01 of a civil date (proleptic Gregorian; H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts a leap day at the very end of the year and keeps it
    // out of the month arithmetic.
    y -= m <= 2 ? 1 : 0;
    // Rounds down for negative years too, so that yoe stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0 and 1 April gives 155 / 5 = 31.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The constant moves day 0 from 0000-03-01 to 1970-01-01. For that date era is 4 and doe
    // 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// The inverse of DaysFromCivil; FromParts relies on the two agreeing for every real date.
constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days gathered so far, so that dividing by 365 gives the right year even
    // on the last day of a leap year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March as 0, so 10 and 11 are January and February, which belong to the next
    // calendar year.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// Comes to -134774, the day number of 1601-01-01; times 86,400 it matches UnixEpochSeconds with
// the sign reversed.
constexpr std::int64_t EpochDays = DaysFromCivil(1601, 1, 1);

// Plain division rounds toward zero, which would put moments before the epoch in the wrong day or
// second: -1 / 10 is 0, but this returns -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Local ticks split into whole seconds of the day's calendar and the ticks below a second.
struct Parts {
    Civil date;
    int hour, minute, second;
    std::int64_t subSecondTicks;
};

Parts Split(std::int64_t ticks) {
    const std::int64_t days = FloorDiv(ticks, TicksPerDay);
    // Never negative, thanks to the floor: tick -1 falls on day -1 and reads as 1600-12-31
    // 23:59:59 with 9,999,999 ticks left over.
    const std::int64_t inDay = ticks - days * TicksPerDay;
    const std::int64_t seconds = inDay / TimeSpan::TicksPerSecond;
    return {CivilFromDays(days + EpochDays), static_cast<int>(seconds / 3600),
            static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60),
            inDay % TimeSpan::TicksPerSecond};
}

WallClock* installedClock = nullptr;

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Beyond what the ticks hold llround is undefined: saturate instead (NaN counts as none).
    const double ticks = seconds * TicksPerSecond;
    // NaN is the one value that differs from itself.
    if (!(ticks == ticks)) return TimeSpan();
    // The bounds are powers of two because a double cannot hold the largest 64-bit integer
    // exactly.
    if (ticks >= 0x1p63) return TimeSpan(std::numeric_limits<std::int64_t>::max());
    if (ticks <= -0x1p63) return TimeSpan(std::numeric_limits<std::int64_t>::min());
    return TimeSpan(static_cast<std::int64_t>(std::llround(ticks)));
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    // Check against the calendar so that 2023-02-30 is refused rather than rolled into March.
    if (month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        throw std::invalid_argument("date or time out of range");
    }
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // An overlong day rolls into a later month and comes back changed: 2023-02-30 returns as 2
    // March, and 2 is not 30.
    if (CivilFromDays(days).day != static_cast<unsigned>(day))
        throw std::invalid_argument("day out of range");
    const std::int64_t seconds = ((days - EpochDays) * 24 + hour) * 3600 + minute * 60 + second;
    return DateTime(seconds * TimeSpan::TicksPerSecond);
}

int DateTime::Year() const {
    return static_cast<int>(Split(_ticks).date.year);
}
int DateTime::Month() const {
    return static_cast<int>(Split(_ticks).date.month);
}
int DateTime::Day() const {
    return static_cast<int>(Split(_ticks).date.day);
}
int DateTime::Hour() const {
    return Split(_ticks).hour;
}
int DateTime::Minute() const {
    return Split(_ticks).minute;
}
int DateTime::Second() const {
    return Split(_ticks).second;
}

std::string DateTime::ToString() const {
    // Splits once for all fields, whereas each getter repeats the whole conversion. Ticks below a
    // second are dropped from the text.
    const Parts p = Split(_ticks);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02d:%02d:%02d", static_cast<long long>(p.date.year),
                  p.date.month, p.date.day, p.hour, p.minute, p.second);
    return text;
}

// Chosen anew on each call, so a reference kept across an Install may be to a clock no longer in
// use.
WallClock& WallClock::Current() {
    static SystemWallClock system;
    return installedClock ? *installedClock : system;
}

WallClock* WallClock::Install(WallClock* clock) {
    WallClock* previous = installedClock;
    installedClock = clock;
    return previous;
}

DateTime SystemWallClock::Now() const {
    const auto sinceUnix = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // 100 ns make one tick, and the shift moves the origin from 1970 to 1601.
    return FromFileTime(sinceUnix.count() / 100 + UnixEpochSeconds * TimeSpan::TicksPerSecond);
}

std::int64_t SystemWallClock::ToFileTime(DateTime local) const {
    const Parts p = Split(local.Ticks());
    std::tm fields{};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    fields.tm_year = static_cast<int>(p.date.year - 1900);
    fields.tm_mon = static_cast<int>(p.date.month) - 1;
    fields.tm_mday = static_cast<int>(p.date.day);
    fields.tm_hour = p.hour;
    fields.tm_min = p.minute;
    fields.tm_sec = p.second;
    fields.tm_isdst = -1; // let the time zone rules decide whether daylight saving applies
    const std::time_t utc = std::mktime(&fields);
    // mktime works in whole seconds, so the ticks below a second are added back here.
    return (static_cast<std::int64_t>(utc) + UnixEpochSeconds) * TimeSpan::TicksPerSecond + p.subSecondTicks;
}

DateTime SystemWallClock::FromFileTime(std::int64_t fileTime) const {
    const std::int64_t seconds = FloorDiv(fileTime, TimeSpan::TicksPerSecond);
    const std::int64_t subSecond = fileTime - seconds * TimeSpan::TicksPerSecond;
    // The zone's offset changes only at whole seconds: one conversion serves a whole second, which
    // keeps the clock reads that run every frame cheap.
    thread_local std::int64_t cachedSeconds = std::numeric_limits<std::int64_t>::min();
    thread_local std::int64_t cachedLocalSeconds = 0;
    if (seconds != cachedSeconds) {
        const auto utc = static_cast<std::time_t>(seconds - UnixEpochSeconds);
        std::tm fields{};
        // Fills the caller's own struct, unlike localtime, whose result may be shared between
        // threads.
        localtime_r(&utc, &fields);
        const std::int64_t days =
            DaysFromCivil(fields.tm_year + 1900, static_cast<unsigned>(fields.tm_mon + 1),
                          static_cast<unsigned>(fields.tm_mday));
        cachedLocalSeconds =
            ((days - EpochDays) * 24 + fields.tm_hour) * 3600 + fields.tm_min * 60 + fields.tm_sec;
        cachedSeconds = seconds;
    }
    return DateTime(cachedLocalSeconds * TimeSpan::TicksPerSecond + subSecond);
}

VirtualWallClock::VirtualWallClock(DateTime start, TimeSpan utcOffset) : _now(start), _utcOffset(utcOffset) {}

std::int64_t VirtualWallClock::ToFileTime(DateTime local) const {
    return local.Ticks() - _utcOffset.Ticks();
}

DateTime VirtualWallClock::FromFileTime(std::int64_t fileTime) const {
    return DateTime(fileTime + _utcOffset.Ticks());
}

void VirtualWallClock::SetUtcOffset(TimeSpan utcOffset) {
    // Must run before the new offset is stored, since it needs the old one: 12:00 at +1 h is 11:00
    // UTC, which at +3 h reads 14:00.
    _now = _now - _utcOffset + utcOffset;
    _utcOffset = utcOffset;
}

// Scopes may nest if they end in reverse order. The clock must outlive this object; a null
// previous clock brings the system clock back.
ScopedWallClock::ScopedWallClock(WallClock& clock) : _previous(WallClock::Install(&clock)) {}

ScopedWallClock::~ScopedWallClock() {
    WallClock::Install(_previous);
}

} // namespace Engine
