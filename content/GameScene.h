#pragma once

#include "engine/Scene.h"

namespace Idle::Content {

// Names of the game scene's own objects, for input scripts and tests.
inline constexpr const char* NextLevelButtonName = "Next Level Button";
inline constexpr const char* PreviousLevelButtonName = "Previous Level Button";
inline constexpr const char* LevelObjectName = "Level";
inline constexpr const char* GameObjectName = "Game";

// Builds the game scene: the battle field, the two level buttons on an interface canvas, the level
// numbers and the level flow, and last the composition root that starts the game from the local
// save when the scene is created.
void BuildGameScene(Engine::Scene& scene);

} // namespace Idle::Content
