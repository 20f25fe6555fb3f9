#pragma once

#include "battle/DataAsset.h"
#include "engine/Graphic.h"

#include <string_view>

namespace Idle::Game::Data {

// The icon of an upgrade's data asset: a sprite named by its path inside content/Sprites/.
[[nodiscard]] Engine::Sprite ReadIcon(const DataAssetFields& fields, std::string_view name);

} // namespace Idle::Game::Data
