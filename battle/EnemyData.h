#pragma once

#include "battle/DropGroupType.h"
#include "battle/EnemyType.h"
#include "battle/RewardType.h"
#include "core/IWeightDrop.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
struct TextResource;
}

namespace Idle::Game::Data {

// One possible drop of an enemy: it competes by weight with the other drops of its group.
class DropFromEnemy final : public IWeightDrop {
public:
    ::DropGroupType DropGroupType = ::DropGroupType::Null; // the group it competes in
    ::RewardType RewardType = ::RewardType::Null;          // what it pays
    double Amount = 0;                                     // the coin factor of a Coins drop

    [[nodiscard]] int Weight() const override { return _weight; }
    void SetWeight(int weight) override { _weight = weight; }

private:
    int _weight = 0;
};

// An enemy as designers describe it: how often it comes, how tough it is, from which level, what it drops.
// Loaded once per folder and shared read-only.
class EnemyData final : public IWeightDrop {
public:
    ::EnemyType EnemyType = ::EnemyType::Null; // which enemy object shows it
    int HealthCoef = 1;                        // multiplies the level's base health
    int MinimumLevel = 1;                      // the first level at which it can appear
    std::string NameEnemyKeyLoc;               // localisation key of its name
    std::vector<DropFromEnemy> ListDrop;       // what it drops
    std::string File;                          // the asset's resource path, for messages

    [[nodiscard]] int Weight() const override { return _weight; }
    void SetWeight(int weight) override { _weight = weight; }

private:
    int _weight = 0;
};

// Reads one enemy data asset; a broken one throws DataAssetError naming the file and the field.
[[nodiscard]] std::shared_ptr<const EnemyData> LoadEnemyData(const Engine::TextResource& resource);
// Reads every enemy data asset below a resource folder, in the resource loader's order.
[[nodiscard]] std::vector<std::shared_ptr<const EnemyData>> LoadEnemyDataFolder(const std::string& folder);
// The same, read once for the content root and shared by the content check and the spawner.
[[nodiscard]] std::vector<std::shared_ptr<const EnemyData>> SharedEnemyDataFolder(const std::string& folder);

} // namespace Idle::Game::Data
