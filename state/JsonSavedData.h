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
    // File time up to which time away has been paid; it only moves forward. 0 (the key absent, as
    // in saves from before offline earnings): the credit starts at the next load.
    std::int64_t CreditedUntil = 0;
};

} // namespace Idle::Game::Data
