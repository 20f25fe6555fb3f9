#include "state/GameInfoBoosters.h"

#include "state/TimeAway.h"

#include <algorithm>

namespace Idle::Game {

GameInfoBoosters::GameInfoBoosters(const Data::JsonSavedBoosters& boosters)
    : GameInfoBoosters(boosters, FileTimeNow(), 0) {}

GameInfoBoosters::GameInfoBoosters(const Data::JsonSavedBoosters& boosters, std::int64_t now,
                                   std::int64_t savedAt)
    : _videos(boosters.VideosWatchedAt, now, savedAt) {
    // Stored ends are UTC instants; in play each runs on the monotonic clock for the time it had
    // left. Never more than it had when saved: a clock set back between two runs stretches nothing.
    const std::int64_t from = std::max(now, savedAt);
    const Engine::MonotonicTime monotonicNow = Engine::MonotonicClock::Current().Now();
    for (const auto& item : boosters.ListItemBoosters) {
        if (item.EndTime < 0 || item.EndTime > MaxFileTime) continue;
        const Engine::TimeSpan left(item.EndTime - from);
        if (left <= Engine::TimeSpan()) continue;
        Add(BoosterSaveData(Enums::GetType<BoosterType>(std::string_view(item.BoosterType)), monotonicNow + left));
    }
}

BoosterSaveData* GameInfoBoosters::Find(BoosterType type) {
    for (auto& booster : _listBoosters) {
        if (booster.Type() == type) return &booster;
    }
    return nullptr;
}

BoosterSaveData& GameInfoBoosters::Add(BoosterSaveData booster) {
    _multiplier += booster.Multiplier();
    return _listBoosters.emplace_back(booster);
}

bool GameInfoBoosters::DeleteBooster(const BoosterSaveData& booster) {
    for (auto it = _listBoosters.begin(); it != _listBoosters.end(); ++it) {
        if (&*it != &booster) continue;
        _multiplier -= booster.Multiplier();
        _listBoosters.erase(it);
        return true;
    }
    return false;
}

Data::JsonSavedBoosters GameInfoBoosters::GetJsonData() const {
    return GetJsonData(FileTimeNow());
}

Data::JsonSavedBoosters GameInfoBoosters::GetJsonData(std::int64_t now) const {
    const Engine::MonotonicTime monotonicNow = Engine::MonotonicClock::Current().Now();
    Data::JsonSavedBoosters data;
    for (const auto& booster : _listBoosters) {
        if (!booster.IsActive()) continue;
        // Held within what the reader takes, whatever the wall clock says now.
        const std::int64_t left = std::min((booster.EndTime() - monotonicNow).Ticks(), MaxFileTime);
        const std::int64_t end = std::clamp<std::int64_t>(now, 0, MaxFileTime - left) + left;
        data.ListItemBoosters.push_back({std::string(Enums::NameOf(booster.Type())), end});
    }
    data.VideosWatchedAt = _videos.GetJsonData(std::clamp<std::int64_t>(now, 0, MaxFileTime));
    return data;
}

} // namespace Idle::Game
