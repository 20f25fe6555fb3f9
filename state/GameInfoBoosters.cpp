#include "state/GameInfoBoosters.h"

#include <algorithm>

namespace Idle::Game {
namespace {

std::int64_t FileTimeNow() {
    const Engine::WallClock& clock = Engine::WallClock::Current();
    return clock.ToFileTime(clock.Now());
}

} // namespace

GameInfoBoosters::GameInfoBoosters(const Data::JsonSavedBoosters& boosters) {
    // Stored ends are UTC instants; in play each runs on the monotonic clock for the time it had left.
    const std::int64_t now = FileTimeNow();
    const Engine::MonotonicTime monotonicNow = Engine::MonotonicClock::Current().Now();
    for (const auto& item : boosters.ListItemBoosters) {
        if (item.EndTime < 0 || item.EndTime > MaxFileTime) continue;
        const Engine::TimeSpan left(item.EndTime - now);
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
    const std::int64_t now = FileTimeNow();
    const Engine::MonotonicTime monotonicNow = Engine::MonotonicClock::Current().Now();
    Data::JsonSavedBoosters data;
    for (const auto& booster : _listBoosters) {
        if (!booster.IsActive()) continue;
        // Held within what the reader takes, whatever the wall clock says now.
        const std::int64_t left = std::min((booster.EndTime() - monotonicNow).Ticks(), MaxFileTime);
        const std::int64_t end = std::clamp<std::int64_t>(now, 0, MaxFileTime - left) + left;
        data.ListItemBoosters.push_back({std::string(Enums::NameOf(booster.Type())), end});
    }
    return data;
}

} // namespace Idle::Game
