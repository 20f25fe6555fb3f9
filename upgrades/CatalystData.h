#pragma once

#include "core/ScientificNotation.h"
#include "engine/Graphic.h"
#include "state/CatalystType.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
struct TextResource;
}

namespace Idle::Game::Data {

// One catalyst as designers describe it; loaded from "Data/Catalysts/" and shared read-only.
struct CatalystData {
    std::string NameKeyLoc; // localisation key of the catalyst's name
    ::CatalystType CatalystType = ::CatalystType::Null;
    double StartValue = 0;                // boost percentage each level adds
    ScientificNotation StartPriceUpgrade; // grol price of the first level
    ScientificNotation CoefCostUpgrade;   // price growth per level
    Engine::Sprite Icon;
};

using CatalystList = std::vector<std::shared_ptr<const CatalystData>>;

// The folder of the catalyst data assets.
inline constexpr const char* CatalystsFolder = "Data/Catalysts/";

// Reads one catalyst data asset; a broken one throws DataAssetError naming the file and the field.
[[nodiscard]] std::shared_ptr<const CatalystData> LoadCatalystData(const Engine::TextResource& resource);
// Every catalyst data asset of the folder, in load order.
[[nodiscard]] CatalystList LoadCatalystDataFolder(const std::string& folder = CatalystsFolder);

} // namespace Idle::Game::Data
