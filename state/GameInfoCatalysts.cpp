/*
 * Loads catalyst levels into records and writes them back, with FindOrCreate adding a record when
 * a type is first asked for.
 */
#include "state/GameInfoCatalysts.h"

namespace Idle::Game {

GameInfoCatalysts::GameInfoCatalysts(const Data::JsonSavedCatalysts& catalysts) {
    for (const auto& item : catalysts.ListItemCatalysts) {
        // Repeated types are not merged; FindOrCreate then returns the earlier record and never
        // reaches the later one.
        _listCatalysts.emplace_back(Enums::GetType<CatalystType>(std::string_view(item.CatalystType)),
                                    item.UpgradeNumber);
    }
}

CatalystSavedData& GameInfoCatalysts::FindOrCreate(CatalystType type) {
    for (auto& record : _listCatalysts) {
        if (record.Type() == type) return record;
    }
    return _listCatalysts.emplace_back(type, 0);
}

Data::JsonSavedCatalysts GameInfoCatalysts::GetJsonData() const {
    Data::JsonSavedCatalysts data;
    for (const auto& record : _listCatalysts) {
        const int level = record.UpgradeNumber();
        // A record still at 0 is skipped, so merely looking up a new type adds nothing to the
        // document.
        if (level != 0) data.ListItemCatalysts.push_back({std::string(Enums::NameOf(record.Type())), level});
    }
    return data;
}

} // namespace Idle::Game
