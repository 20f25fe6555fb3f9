/*
 * Reads catalyst assets into read-only records. An asset is parsed, its fields are read and
 * checked in turn, and the record is handed out as const. The folder load leaves the records
 * unsorted, which suits the catalyst window because it searches them by type.
 */
#include "upgrades/CatalystData.h"

#include "battle/DataAsset.h"
#include "engine/Resources.h"
#include "upgrades/DataFolder.h"

namespace Idle::Game::Data {

std::shared_ptr<const CatalystData> LoadCatalystData(const Engine::TextResource& resource) {
    const nlohmann::json asset = ParseDataAsset(resource.text, resource.path);
    const DataAssetFields fields(asset, resource.path);
    auto data = std::make_shared<CatalystData>();
    data->NameKeyLoc = fields.String("NameKeyLoc");
    data->CatalystType = fields.Enum<::CatalystType>("CatalystType");
    data->StartValue = fields.Double("StartValue");
    if (data->StartValue < 0) fields.Fail("StartValue", "a boost must be 0 or more");
    data->StartPriceUpgrade = fields.BigNumber("StartPriceUpgrade");
    // A free level could be bought without end.
    if (data->StartPriceUpgrade <= ScientificNotation(0))
        fields.Fail("StartPriceUpgrade", "a price must be more than 0");
    data->CoefCostUpgrade = fields.BigNumber("CoefCostUpgrade");
    // Exactly 1 keeps the price constant. Below 1 the levels would get cheaper: at 0.5 a price of
    // 100 would fall to 50, then 25.
    if (data->CoefCostUpgrade < ScientificNotation(1))
        fields.Fail("CoefCostUpgrade", "a price growth must be 1 or more");
    data->Icon = fields.Sprite("Icon");
    fields.Finish();
    return data;
}

CatalystList LoadCatalystDataFolder(const std::string& folder) {
    return LoadFolder(folder, LoadCatalystData);
}

} // namespace Idle::Game::Data
