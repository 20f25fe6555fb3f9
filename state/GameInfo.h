#pragma once

#include "state/Currency.h"
#include "state/Career.h"
#include "state/CurrencyScn.h"
#include "state/GameInfoArmament.h"
#include "state/GameInfoBoosters.h"
#include "state/GameInfoCatalysts.h"
#include "state/JsonSavedData.h"
#include "state/Level.h"
#include "state/PurchaseSaveWatch.h"
#include "state/SaveSchedule.h"
#include "state/SavedGame.h"
#include "state/Statistics.h"
#include "state/TimeAway.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Idle::Game {

// The root of the game state: owns the level, the three currencies and the turret, catalyst and
// booster collections for the life of the game scene, builds them from the local save document
// and gathers them back into one on SaveData. It also keeps the credit of time away: play moves it
// on, and a return after a minute or more leaves an absence to be paid (Collect). The parts are never replaced, so references to
// them stay valid as long as this object lives. Main thread only.
class GameInfo final {
public:
    // Builds the state from the local store (the start document when it has none).
    GameInfo();
    // Builds the state from a document, without reading the store.
    explicit GameInfo(const Data::JsonSavedData& document);
    // The same at a file time now, for tests of the time away.
    GameInfo(const Data::JsonSavedData& document, std::int64_t now);
    GameInfo(const GameInfo&) = delete;
    GameInfo& operator=(const GameInfo&) = delete;

    [[nodiscard]] Idle::Game::Level& Level() { return _level; }
    [[nodiscard]] const Idle::Game::Level& Level() const { return _level; }
    [[nodiscard]] CurrencyScn& Coins() { return _coins; }
    [[nodiscard]] const CurrencyScn& Coins() const { return _coins; }
    [[nodiscard]] CurrencyScn& Grols() { return _grols; }
    [[nodiscard]] const CurrencyScn& Grols() const { return _grols; }
    [[nodiscard]] Currency& Gems() { return _gems; }
    [[nodiscard]] const Currency& Gems() const { return _gems; }
    [[nodiscard]] GameInfoArmament& Armament() { return _armament; }
    [[nodiscard]] const GameInfoArmament& Armament() const { return _armament; }
    [[nodiscard]] GameInfoCatalysts& Catalysts() { return _catalysts; }
    [[nodiscard]] const GameInfoCatalysts& Catalysts() const { return _catalysts; }
    [[nodiscard]] GameInfoBoosters& Boosters() { return _boosters; }
    [[nodiscard]] const GameInfoBoosters& Boosters() const { return _boosters; }
    [[nodiscard]] Idle::Game::Statistics& Statistics() { return _statistics; }
    [[nodiscard]] const Idle::Game::Statistics& Statistics() const { return _statistics; }
    [[nodiscard]] Idle::Game::Career& Career() { return _career; }
    [[nodiscard]] const Idle::Game::Career& Career() const { return _career; }

    // The document of the state as it stands (DateSaved 0: the save front stamps it).
    [[nodiscard]] Data::JsonSavedData GetJsonData() const;
    // Writes the state to the local store and then to the cloud; false when the local store
    // could not be written to disk (see SavedGame::Save).
    bool SaveData();

    // Lets seconds of play pass and saves when the save schedule says so: the local copy every
    // 30 s of play (or the run's interval) and after RequestSave, the cloud copy with it at most
    // every 5 minutes. Nothing after StopSaving.
    void Autosave(double seconds);
    // Asks for a save of the local copy at the next Autosave (a purchase of more than a few seconds'
    // income asks by itself, see PurchaseSaveWatch).
    void RequestSave() { _schedule.Request(); }
    // Saves nothing more (SaveData and Autosave do nothing): another game replaced this one in the
    // store and the scene is about to be rebuilt from it.
    void StopSaving() { _stopped = true; }

    // The time away waiting to be paid, if any. Until it is, every save keeps the credit where it
    // was, so that a game killed meanwhile finds the same absence at its next start.
    [[nodiscard]] const std::optional<Absence>& PendingAbsence() const { return _absence; }
    // Pays the pending absence with these amounts and saves once (local and cloud), the credit moved
    // to now with them; false when nothing was pending or the local store could not be written.
    bool Collect(ScientificNotation coins, ScientificNotation grols, int moduleRoom);
    // Back from the background: the time since play last ran, when a minute or more and nothing
    // is pending already, becomes the pending absence.
    void Return();

private:
    // Makes the pending absence from credit to now with these boosters (ends as file times).
    void BeginAbsence(std::int64_t credit, std::int64_t now, const std::vector<Data::JsonSavedItemBooster>& boosters);

    Idle::Game::Level _level;
    CurrencyScn _coins;
    CurrencyScn _grols;
    Currency _gems;
    GameInfoArmament _armament;
    GameInfoCatalysts _catalysts;
    GameInfoBoosters _boosters;
    Idle::Game::Statistics _statistics;
    Idle::Game::Career _career;
    SavedGame _savedGame;
    SaveSchedule _schedule;
    // After the balances and the schedule it follows, so that it lets go of them first.
    PurchaseSaveWatch _purchases{_coins, _grols, _gems, _schedule};
    std::int64_t _dateCreated;
    std::string _unknownKeys; // a later version's keys, written back as they were read
    PlayClock _playClock;
    std::optional<Absence> _absence;
    // Boosters that ran in the pending absence and have ended since: saved with it until it is paid.
    std::vector<Data::JsonSavedItemBooster> _endedWhileAway;
    bool _stopped = false;
};

} // namespace Idle::Game
