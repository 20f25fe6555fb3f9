#include "state/GameInfoBoosters.h"

namespace Idle::Game {

GameInfoBoosters::GameInfoBoosters(const Data::JsonSavedBoosters& boosters) {
    const Engine::WallClock& clock = Engine::WallClock::Current();
    const Engine::DateTime now = clock.Now();
    for (const auto& item : boosters.ListItemBoosters) {
        // Outside the range of file times the conversion to local time is not defined.
        if (item.EndTime < 0 || item.EndTime > MaxFileTime) continue;
        const Engine::DateTime endTime = clock.FromFileTime(item.EndTime);
        if (endTime <= now) continue;
        Add(BoosterSaveData(Enums::GetType<BoosterType>(std::string_view(item.BoosterType)), endTime));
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
    const Engine::WallClock& clock = Engine::WallClock::Current();
    Data::JsonSavedBoosters data;
    for (const auto& booster : _listBoosters) {
        if (!booster.IsActive()) continue;
        data.ListItemBoosters.push_back(
            {std::string(Enums::NameOf(booster.Type())), clock.ToFileTime(booster.EndTime())});
    }
    return data;
}

} // namespace Idle::Game
