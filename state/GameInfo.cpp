/*
 * Turns a saved document into live game state and back, and settles time spent away. Loading and
 * Return both go through BeginAbsence, which may leave an absence to collect; while one stands,
 * GetJsonData writes that absence's credit instead of the play clock's time. Collect pays it out
 * once and saves. SaveData and Autosave each build a fresh document, and neither saves once
 * _stopped is set.
 */
#include "state/GameInfo.h"

#include "core/Enums.h"
#include "state/SaveDocument.h"

#include <algorithm>

namespace Idle::Game {

GameInfo::GameInfo() : GameInfo(SavedGame().GetData()) {}

// The clock is read once, so the boosters and the absence are judged at the same moment.
GameInfo::GameInfo(const Data::JsonSavedData& document) : GameInfo(document, FileTimeNow()) {}

GameInfo::GameInfo(const Data::JsonSavedData& document, std::int64_t now)
    : _level(document.Level), _coins(document.Coins), _grols(document.Grols), _gems(document.Gems),
      _armament(document.Armament), _catalysts(document.Catalysts),
      _boosters(document.Boosters, now, document.CreditedUntil), _statistics(document.Statistics),
      _career(document), _dateCreated(document.DateCreated), _unknownKeys(document.UnknownKeys) {
    BeginAbsence(document.CreditedUntil, now, document.Boosters.ListItemBoosters);
}

void GameInfo::BeginAbsence(std::int64_t credit, std::int64_t now,
                            const std::vector<Data::JsonSavedItemBooster>& boosters) {
    _absence = Absence::Measure(credit, now, boosters);
    _endedWhileAway.clear();
    // The window excludes its start and includes its end: with credit 100 and now 200, a booster
    // ending at 100 is left out and one ending at 200 is kept.
    if (_absence) {
        for (const auto& booster : boosters)
            if (booster.EndTime > credit && booster.EndTime <= now) _endedWhileAway.push_back(booster);
    }
    // A document without a credit starts it now; a credit ahead of the clock (set back) stands.
    _playClock.Start(std::max(credit, now));
}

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
    const std::int64_t played = _playClock.Now();
    document.Boosters = _boosters.GetJsonData(played);
    document.CreditedUntil = _absence ? _absence->creditedUntil : played;
    // Boosters that ended during an uncollected absence are written back, so that a reload before
    // Collect can still count them.
    if (_absence) {
        auto& list = document.Boosters.ListItemBoosters;
        list.insert(list.end(), _endedWhileAway.begin(), _endedWhileAway.end());
    }
    document.Statistics = _statistics.GetJsonData();
    _career.WriteInto(document, _level.CurrentLevel());
    document.UnknownKeys = _unknownKeys;
    return document;
}

bool GameInfo::Collect(ScientificNotation coins, ScientificNotation grols, int moduleRoom) {
    // Collect clears the absence below, so a second call pays nothing.
    if (!_absence) return false;
    _statistics.AddOfflineTime(_absence->countedSeconds);
    _absence.reset();
    _endedWhileAway.clear();
    _coins.Add(coins);
    _grols.Add(grols);
    Modules& modules = _armament.Modules;
    // Held within what the reader takes back.
    constexpr int MaxRoom = Data::SaveDocumentLimits::MaxModules;
    const int max = modules.Max();
    // The inner min keeps the remaining room from going negative: a maximum 2 below MaxRoom with
    // moduleRoom 5 grows by 2, and one at or above MaxRoom by 0.
    if (moduleRoom > 0) modules.SetMax(max + std::min(moduleRoom, MaxRoom - std::min(max, MaxRoom)));
    return SaveData();
}

void GameInfo::Return() {
    if (_absence) return;
    const std::int64_t now = FileTimeNow();
    // The boosters ran on through the time away, also those that ended in it.
    const Engine::MonotonicTime monotonicNow = Engine::MonotonicClock::Current().Now();
    // End times move from the monotonic clock to file time by the ticks left: with now 1000, 50
    // ticks left gives 1050, and a booster that ended 20 ticks ago gives 980.
    std::vector<Data::JsonSavedItemBooster> boosters;
    for (const BoosterSaveData& booster : _boosters.ListBoosters())
        boosters.push_back({std::string(Enums::NameOf(booster.Type())),
                            now + (booster.EndTime() - monotonicNow).Ticks()});
    BeginAbsence(_playClock.Now(), now, boosters);
}

bool GameInfo::SaveData() {
    if (_stopped) return false;
    Data::JsonSavedData document = GetJsonData();
    const bool saved = _savedGame.Save(document, true);
    _schedule.Saved(true);
    return saved;
}

void GameInfo::Autosave(double seconds) {
    // Purchases and the schedule advance even when stopped; only the save is skipped.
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
