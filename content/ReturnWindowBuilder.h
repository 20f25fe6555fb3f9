#pragma once

#include "content/BattleScene.h"
#include "engine/Transform.h"
#include "upgrades/ReturnWindow.h"

namespace Idle::Content {

// Names of the return window's objects, for input scripts and tests.
inline constexpr const char* CollectButtonName = "Collect Button";
inline constexpr const char* CollectDoubleButtonName = "Collect Double Button";
inline constexpr const char* ReturnWindowName = "Return Window";

// Builds the centred window of a return after time away, inactive until shown.
Game::UI::ReturnWindow& BuildReturnWindow(Engine::Transform& parent);

} // namespace Idle::Content
