#include "state/GameInfo.h"

namespace Idle::Game {

GameInfo::GameInfo() : GameInfo(SavedGame().GetData()) {}

GameInfo::GameInfo(const Data::JsonSavedData& document)
    : _level(document.Level), _coins(document.Coins), _grols(document.Grols), _gems(document.Gems),
      _armament(document.Armament), _catalysts(document.Catalysts), _boosters(document.Boosters),
      _dateCreated(document.DateCreated) {}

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
    return document;
}

bool GameInfo::SaveData() {
    Data::JsonSavedData document = GetJsonData();
    return _savedGame.Save(document, true);
}

} // namespace Idle::Game
