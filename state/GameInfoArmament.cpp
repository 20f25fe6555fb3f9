/*
 * Turns saved turret items into live records and back; the constructor and FindOrCreate both go
 * through Append, so every record reports its module changes to the shared counters.
 */
#include "state/GameInfoArmament.h"

#include "state/WrappingInt.h"

namespace Idle::Game {

GameInfoArmament::GameInfoArmament(const Data::JsonSavedArmaments& armament) {
    Modules.SetMax(armament.MaxModules);
    for (const auto& item : armament.ListItemWeapon) {
        const auto type = Enums::GetType<ArmamentType>(std::string_view(item.ArmamentType));
        // Counted here because Append attaches the handler after the record already holds its
        // count, so loading a record does not notify Modules; items with 3 and 2 modules add 5.
        Modules.SetUsed(WrappingAdd(Modules.Used(), item.CountModules));
        Append(type, item.UpgradeNumber, item.CountModules);
    }
}

ArmamentSavedData& GameInfoArmament::FindOrCreate(ArmamentType type) {
    for (auto& record : _listArmaments) {
        if (record.Type() == type) return record;
    }
    return Append(type, 0, 0);
}

Data::JsonSavedArmaments GameInfoArmament::GetJsonData() const {
    Data::JsonSavedArmaments data;
    data.MaxModules = Modules.Max();
    for (const auto& record : _listArmaments) {
        const int upgradeNumber = record.UpgradeNumber();
        const int countModules = record.CountModules();
        // Leaves out a record that FindOrCreate made and nothing changed; one at upgrade 0 with 2
        // modules is still written.
        if (upgradeNumber == 0 && countModules == 0) continue;
        data.ListItemWeapon.push_back(
            {std::string(Enums::NameOf(record.Type())), upgradeNumber, countModules});
    }
    return data;
}

ArmamentSavedData& GameInfoArmament::Append(ArmamentType type, int upgradeNumber, int countModules) {
    auto& record = _listArmaments.emplace_back(type, upgradeNumber, countModules);
    record.OnChangeCountModules.Add(&Modules, &Idle::Game::Modules::ChangeCountModules);
    return record;
}

} // namespace Idle::Game
