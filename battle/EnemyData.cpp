/*
 * Turns the JSON text of enemy assets into EnemyData objects and checks their values on the way.
 * LoadEnemyData reads one resource, the folder loader applies it to each resource found, and
 * SharedEnemyDataFolder keeps the finished list until the content root changes. One broken asset
 * fails its whole folder, because the exception leaves the loop before a list is returned.
 */
#include "battle/EnemyData.h"

#include "battle/DataCatalogue.h"

#include "battle/DataAsset.h"
#include "engine/Resources.h"

namespace Idle::Game::Data {

namespace {

// Serves both enemies and their drops. Zero passes here; the content check later demands a weight
// above 0 within each drop group.
int ReadWeight(const DataAssetFields& fields) {
    const int weight = fields.Int("_weight");
    if (weight < 0) fields.Fail("_weight", "a weight must be 0 or more");
    return weight;
}

// Runs once per element of ListDrop. List calls Finish on the element afterwards, so this does
// not.
DropFromEnemy ReadDrop(const DataAssetFields& fields) {
    DropFromEnemy drop;
    drop.SetWeight(ReadWeight(fields));
    drop.DropGroupType = fields.Enum<::DropGroupType>("DropGroupType");
    drop.RewardType = fields.Enum<::RewardType>("RewardType");
    drop.Amount = fields.Double("Amount");
    if (drop.Amount < 0) fields.Fail("Amount", "an amount must be 0 or more");
    return drop;
}

} // namespace

std::shared_ptr<const EnemyData> LoadEnemyData(const Engine::TextResource& resource) {
    // Must outlive fields, which keeps a reference to this object and not a copy.
    const nlohmann::json asset = ParseDataAsset(resource.text, resource.path);
    const DataAssetFields fields(asset, resource.path);
    auto data = std::make_shared<EnemyData>();
    data->File = resource.path;
    data->SetWeight(ReadWeight(fields));
    data->EnemyType = fields.Enum<::EnemyType>("EnemyType");
    // An enemy of no type could never be shown; say so here rather than when it is first drawn.
    if (data->EnemyType == ::EnemyType::Null) fields.Fail("EnemyType", "NULL names no enemy object");
    data->HealthCoef = fields.Int("HealthCoef");
    // Health is never negative and a zero health enemy would die at the first tick.
    if (data->HealthCoef < 1) fields.Fail("HealthCoef", "a health coefficient must be 1 or more");
    data->MinimumLevel = fields.Int("MinimumLevel");
    data->NameEnemyKeyLoc = fields.String("NameEnemyKeyLoc");
    data->ListDrop = fields.List("ListDrop", ReadDrop);
    // Has to follow the last read, since a field not yet asked for would be refused as stray.
    fields.Finish();
    return data;
}

std::vector<std::shared_ptr<const EnemyData>> LoadEnemyDataFolder(const std::string& folder) {
    std::vector<std::shared_ptr<const EnemyData>> loaded;
    for (const Engine::TextResource& resource : Engine::Resources::LoadAll(folder))
        loaded.push_back(LoadEnemyData(resource));
    return loaded;
}

std::vector<std::shared_ptr<const EnemyData>> SharedEnemyDataFolder(const std::string& folder) {
    // The loader's address and the folder text together form the cache key, so each folder has its
    // own entry.
    return LoadedOnce(folder, &LoadEnemyDataFolder);
}

} // namespace Idle::Game::Data
