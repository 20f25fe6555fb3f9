/*
 * Keeps watch times as monotonic instants and derives the answers about the limit from those still
 * inside the period. The constructor turns saved file times into ages and GetJsonData turns ages
 * back into file times, so the wall clock matters at those two points alone.
 */
#include "state/RewardedVideoLog.h"

#include <algorithm>

namespace Idle::Game {

namespace {

Engine::MonotonicTime MonotonicNow() {
    return Engine::MonotonicClock::Current().Now();
}

} // namespace

RewardedVideoLog::RewardedVideoLog(const std::vector<std::int64_t>& watchedAt, std::int64_t now,
                                   std::int64_t savedAt) {
    // With now 100, saved at 150 and watched at 140, the age is 10; measured from now it would be
    // negative.
    const std::int64_t from = std::max(now, savedAt);
    const Engine::MonotonicTime monotonicNow = MonotonicNow();
    for (const std::int64_t at : watchedAt) {
        // One stamped after the save's own time is read as watched then, never later.
        const Engine::TimeSpan age(std::max<std::int64_t>(from - std::min(at, from), 0));
        _watched.push_back(monotonicNow - age);
    }
    // Add drops from the front and NextAllowed indexes by age, so the saved order is not relied
    // on.
    std::sort(_watched.begin(), _watched.end());
}

void RewardedVideoLog::SetLimit(RewardedVideoLimit limit) {
    // At least 1, which keeps the index in NextAllowed inside the counted list.
    limit.maxVideos = std::max(limit.maxVideos, 1);
    _limit = limit;
}

Engine::TimeSpan RewardedVideoLog::Period() const {
    // Before a limit is set, the default period decides which times are kept and saved.
    return _limit ? _limit->period : RewardedVideoLimit{}.period;
}

std::vector<Engine::MonotonicTime> RewardedVideoLog::Counted() const {
    // A video exactly one period old no longer counts, which agrees with the instant NextAllowed
    // returns and with the pruning in Add.
    const Engine::MonotonicTime since = MonotonicNow() - Period();
    std::vector<Engine::MonotonicTime> counted;
    for (const Engine::MonotonicTime at : _watched)
        if (at > since) counted.push_back(at);
    return counted;
}

bool RewardedVideoLog::MayWatch() const {
    return !_limit || static_cast<int>(Counted().size()) < _limit->maxVideos;
}

std::optional<Engine::MonotonicTime> RewardedVideoLog::NextAllowed() const {
    if (!_limit) return std::nullopt;
    const std::vector<Engine::MonotonicTime> counted = Counted();
    if (static_cast<int>(counted.size()) < _limit->maxVideos) return std::nullopt;
    // The oldest ones beyond the limit must all leave before one more fits.
    const std::size_t leaving = counted.size() - static_cast<std::size_t>(_limit->maxVideos) + 1;
    // With 5 counted and a limit of 3, leaving is 3: once the third oldest is out, 2 remain and
    // one more fits.
    return counted[leaving - 1] + _limit->period;
}

void RewardedVideoLog::Add() {
    const Engine::MonotonicTime since = MonotonicNow() - Period();
    while (!_watched.empty() && _watched.front() <= since) _watched.pop_front();
    _watched.push_back(MonotonicNow());
    OnVideoWatched.Raise();
}

std::vector<std::int64_t> RewardedVideoLog::GetJsonData(std::int64_t now) const {
    // One reading of the clock serves the whole list, so the gaps between the saved times stay
    // exact.
    const Engine::MonotonicTime monotonicNow = MonotonicNow();
    std::vector<std::int64_t> data;
    for (const Engine::MonotonicTime at : Counted())
        data.push_back(std::max<std::int64_t>(now - (monotonicNow - at).Ticks(), 0));
    return data;
}

} // namespace Idle::Game
