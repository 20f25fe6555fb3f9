#include "state/GameInfo.h"

namespace Idle::Game {

GameInfo::GameInfo() : GameInfo(SavedGame().GetData()) {}

GameInfo::GameInfo(const Data::JsonSavedData& document)
    : _level(document.Level), _coins(document.Coins), _grols(document.Grols), _gems(document.Gems),
      _armament(document.Armament), _catalysts(document.Catalysts), _boosters(document.Boosters),
      _statistics(document.Statistics), _career(document),
      _dateCreated(document.DateCreated), _unknownKeys(document.UnknownKeys) {}

Data::JsonSavedData GameInfo::GetJsonData() const {
    Data::JsonSavedData document;
    document.DateCreated = _dateCreated;
    document.DateSaved = 0;
    document.Level = _level.GetJsonData();
    document.Coins = _coins.GetJsonData();
    document.Grols = _grols.GetJsonData();
    document.Gems = _gems.GetJsonData();
    document.Armament = _armament.GetJsonData();
    document.Catalysts = _catalysts.GetJsonData();
    document.Boosters = _boosters.GetJsonData();
    document.Statistics = _statistics.GetJsonData();
    _career.WriteInto(document, _level.CurrentLevel());
    document.UnknownKeys = _unknownKeys;
    return document;
}

bool GameInfo::SaveData() {
    if (_stopped) return false;
    Data::JsonSavedData document = GetJsonData();
    const bool saved = _savedGame.Save(document, true);
    _schedule.Saved(true);
    return saved;
}

void GameInfo::Autosave(double seconds) {
    _purchases.Advance(seconds);
    const SaveSchedule::Due due = _schedule.Advance(seconds);
    if (_stopped || due == SaveSchedule::Due::Nothing) return;
    const bool withCloud = due == SaveSchedule::Due::LocalAndCloud;
    Data::JsonSavedData document = GetJsonData();
    // The file is flushed off the frame; a pause or quit save waits for it.
    _savedGame.Save(document, withCloud, true);
    // A failed save waits for the next interval too: trying again every frame would stall play.
    _schedule.Saved(withCloud);
}

} // namespace Idle::Game
