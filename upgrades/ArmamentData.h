#pragma once

#include "core/ScientificNotation.h"
#include "engine/Graphic.h"
#include "state/ArmamentType.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
struct TextResource;
}

namespace Idle::Game::Data {

// One turret as designers describe it; loaded from "Data/Armaments/" and shared read-only.
struct ArmamentData {
    std::string NameKeyLoc; // localisation key of the turret's name
    ::ArmamentType ArmamentType = ::ArmamentType::Null;
    ScientificNotation Damage;            // damage per second each upgrade adds
    ScientificNotation StartPriceUpgrade; // coin price of the first upgrade
    Engine::Sprite Icon;
};

using ArmamentList = std::vector<std::shared_ptr<const ArmamentData>>;

// The folder of the turret data assets.
inline constexpr const char* ArmamentsFolder = "Data/Armaments/";

// Reads one turret data asset; a broken one throws DataAssetError naming the file and the field.
[[nodiscard]] std::shared_ptr<const ArmamentData> LoadArmamentData(const Engine::TextResource& resource);
// Every turret data asset of the folder, in ascending turret type (equal types keep load order).
[[nodiscard]] ArmamentList LoadArmamentDataFolder(const std::string& folder = ArmamentsFolder);
// The turret data assets, read once for the content root and shared by the turret and module windows.
[[nodiscard]] ArmamentList SharedArmamentData();

} // namespace Idle::Game::Data
