/*
 * Turns the turret data assets into read-only records sorted by turret type. Each asset's text is
 * parsed, its fields are read and checked one by one, and the folder load does this for the
 * folder's assets before it sorts them. The shared list goes through LoadedOnce, so its users work
 * on the same records.
 */
#include "upgrades/ArmamentData.h"

#include "battle/DataAsset.h"
#include "battle/DataCatalogue.h"
#include "engine/Resources.h"
#include "upgrades/DataFolder.h"

#include <algorithm>

namespace Idle::Game::Data {

std::shared_ptr<const ArmamentData> LoadArmamentData(const Engine::TextResource& resource) {
    const nlohmann::json asset = ParseDataAsset(resource.text, resource.path);
    const DataAssetFields fields(asset, resource.path);
    auto data = std::make_shared<ArmamentData>();
    data->NameKeyLoc = fields.String("NameKeyLoc");
    data->ArmamentType = fields.Enum<::ArmamentType>("ArmamentType");
    // A row of no type would never be found by its record.
    if (data->ArmamentType == ::ArmamentType::Null) fields.Fail("ArmamentType", "NULL names no turret");
    data->Damage = fields.BigNumber("Damage");
    data->StartPriceUpgrade = fields.BigNumber("StartPriceUpgrade");
    // A free upgrade could be bought without end.
    if (data->StartPriceUpgrade <= ScientificNotation(0))
        fields.Fail("StartPriceUpgrade", "a price must be more than 0");
    data->Icon = fields.Sprite("Icon");
    fields.Finish();
    return data;
}

ArmamentList LoadArmamentDataFolder(const std::string& folder) {
    ArmamentList loaded = LoadFolder(folder, LoadArmamentData);
    // The turret window depends on this order: it treats the next entry of the list as the turret
    // that a purchase unlocks.
    std::stable_sort(loaded.begin(), loaded.end(),
                     [](const auto& a, const auto& b) { return a->ArmamentType < b->ArmamentType; });
    return loaded;
}

ArmamentList SharedArmamentData() {
    return LoadedOnce(ArmamentsFolder, &LoadArmamentDataFolder);
}

} // namespace Idle::Game::Data
