#pragma once

#include "content/Hud.h"
#include "engine/Scene.h"

namespace Idle::Content {

// Names of the game scene's own objects, for input scripts and tests (the level buttons are the
// heads-up display's).
inline constexpr const char* LevelObjectName = "Level";
inline constexpr const char* GameObjectName = "Game";

// Builds the game scene: the battle field, the heads-up display with the two level buttons, the
// level numbers and the level flow, and last the composition root that starts the game from the local
// save when the scene is created.
void BuildGameScene(Engine::Scene& scene);

} // namespace Idle::Content
