/*
 * Works out how long the player was away and keeps the clock from which the next absence is
 * measured. Both work in file time ticks, converted to seconds for durations.
 */
#include "state/TimeAway.h"

#include "core/Enums.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "state/BoosterSaveData.h"
#include "state/SaveDocument.h"

#include <algorithm>
#include <string_view>

namespace Idle::Game {
namespace {

constexpr double TicksPerSecond = Engine::TimeSpan::TicksPerSecond;

} // namespace

std::optional<Absence> Absence::Measure(std::int64_t creditedUntil, std::int64_t now,
                                        const std::vector<Data::JsonSavedItemBooster>& boosters) {
    if (creditedUntil <= 0 || now <= creditedUntil) return std::nullopt;
    Absence absence;
    absence.creditedUntil = creditedUntil;
    absence.awaySeconds = static_cast<double>(now - creditedUntil) / TicksPerSecond;
    if (absence.awaySeconds < MinimumSeconds) return std::nullopt;
    // Ten hours away give 36000 away seconds but 28800 counted ones.
    absence.countedSeconds = std::min(absence.awaySeconds, CapSeconds);
    for (const auto& item : boosters) {
        const int multiplier =
            BoosterSaveData::MultiplierOf(Enums::GetType<BoosterType>(std::string_view(item.BoosterType)));
        // The remaining time is measured from the credit, not from now, so a booster that has
        // since run out still counts for the part it covered. One ending nine hours after the
        // credit is cut to the counted 28800 seconds.
        const double left = static_cast<double>(item.EndTime - creditedUntil) / TicksPerSecond;
        if (multiplier == 0 || left <= 0) continue;
        absence.boosters.push_back({multiplier, std::min(left, absence.countedSeconds)});
    }
    return absence;
}

void PlayClock::Start(std::int64_t from) {
    _from = from;
    _startGameTime = Engine::Time::GameTime();
}

std::int64_t PlayClock::Now() const {
    const double played = std::max(Engine::Time::GameTime() - _startGameTime, 0.0);
    const auto ticks = Engine::TimeSpan::FromSeconds(played).Ticks();
    constexpr std::int64_t Max = Data::SaveDocumentLimits::MaxFileTime;
    // Comparing with Max - ticks avoids forming a sum that could overflow.
    return _from >= Max - ticks ? Max : _from + ticks;
}

std::int64_t FileTimeNow() {
    const Engine::WallClock& clock = Engine::WallClock::Current();
    return clock.ToFileTime(clock.Now());
}

} // namespace Idle::Game
