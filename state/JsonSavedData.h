#pragma once

#include "core/JsonScientificNotation.h"

#include <cstdint>
#include <string>
#include <vector>

// The save document: plain records whose field names are the keys of its JSON text, in this order.
namespace Idle::Game::Data {

// The level reached and the level being played.
struct JsonSavedLevel {
    int MaxPassedLevel = 0;
    int CurrentLevel = 0;
};

// One turret that has been upgraded or carries modules.
struct JsonSavedItemArmament {
    std::string ArmamentType; // member name, "Turret1" to "Turret25"
    int UpgradeNumber = 0;
    int CountModules = 0;
};

// The turrets and the module maximum.
struct JsonSavedArmaments {
    int MaxModules = 0;
    std::vector<JsonSavedItemArmament> ListItemWeapon;
};

// One catalyst that has been upgraded.
struct JsonSavedItemCatalyst {
    std::string CatalystType; // member name
    int UpgradeNumber = 0;
};

// The catalysts.
struct JsonSavedCatalysts {
    std::vector<JsonSavedItemCatalyst> ListItemCatalysts;
};

// One booster that was running when the game was saved.
struct JsonSavedItemBooster {
    std::string BoosterType;  // member name
    std::int64_t EndTime = 0; // file time (100 ns since 1601-01-01 UTC)
};

// The running boosters.
struct JsonSavedBoosters {
    std::vector<JsonSavedItemBooster> ListItemBoosters;
    // File times of the rewarded videos watched for boosters within the limit's period, oldest
    // first. Absent in saves from before the limit: no video watched.
    std::vector<std::int64_t> VideosWatchedAt{};
};

// Counts of play, for one run (since the last relaunch) or for all time.
struct JsonSavedCounts {
    double TimePlayed = 0; // seconds of play in the game scene
    std::int64_t Taps = 0;
    std::int64_t Kills = 0;
    std::int64_t BossesBeaten = 0;
    int HighestLevel = 0; // the highest level reached (where the player advanced)
    JsonScientificNotation CoinsEarned;
    JsonScientificNotation GrolsEarned;
    std::int64_t VideosWatched = 0;
    double OfflineTimeCollected = 0; // seconds of time away whose earnings were collected
};

// The statistics: this run's counts and those of all time.
struct JsonSavedStatistics {
    JsonSavedCounts Run;
    JsonSavedCounts Total;
};

// The whole persistent state of one game.
struct JsonSavedData {
    std::int64_t DateCreated = 0; // file time the game began; identifies the game
    std::int64_t DateSaved = 0;   // file time of the last save; 0 = never saved
    JsonSavedLevel Level;
    JsonScientificNotation Coins;
    JsonScientificNotation Grols;
    int Gems = 0;
    JsonSavedArmaments Armament;
    JsonSavedCatalysts Catalysts;
    JsonSavedBoosters Boosters;
    // Added with relaunches; a document without them reads as a game that never relaunched.
    // Written as a whole number up to 10^15 (as before), as a big number beyond.
    JsonScientificNotation Cores;
    int Relaunches = 0;
    int RunHighestLevel = 0; // 0: not saved, read as Level.CurrentLevel
    JsonSavedStatistics Statistics;
    std::vector<std::string> Achievements; // ids of the achievements earned, in the order earned
    // The keys of the text this document was read from that none of the fields above holds (a
    // later version's), as a JSON object text mirroring where they stood; written back with it.
    // Empty when there were none.
    std::string UnknownKeys;
    // File time up to which time away has been paid; it only moves forward. 0 (the key absent, as
    // in saves from before offline earnings): the credit starts at the next load.
    std::int64_t CreditedUntil = 0;
};

} // namespace Idle::Game::Data
