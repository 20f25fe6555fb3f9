#pragma once

#include "state/ArmamentSavedData.h"
#include "state/JsonSavedData.h"
#include "state/Modules.h"

#include <deque>

namespace Idle::Game {

// The turret records in order of creation and the module counters they feed. Records are never
// removed, so references to them stay valid for the collection's life.
class GameInfoArmament final {
public:
    // The used and maximum module counters; the first handler of every record's module event.
    Idle::Game::Modules Modules;

    // Builds one record per saved turret item, in document order, and counts their modules.
    explicit GameInfoArmament(const Data::JsonSavedArmaments& armament);
    GameInfoArmament(const GameInfoArmament&) = delete;
    GameInfoArmament& operator=(const GameInfoArmament&) = delete;

    // The first record of the type, else a new record with zeros appended and returned.
    ArmamentSavedData& FindOrCreate(ArmamentType type);
    // The module maximum and one item per record whose upgrade number or module count is not 0.
    [[nodiscard]] Data::JsonSavedArmaments GetJsonData() const;

private:
    ArmamentSavedData& Append(ArmamentType type, int upgradeNumber, int countModules);

    std::deque<ArmamentSavedData> _listArmaments;
};

} // namespace Idle::Game
