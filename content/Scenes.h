#pragma once

#include "engine/Scene.h"

#include <vector>

namespace Idle::Content {

// Build positions: the logo screen, the game, and the engine demo.
inline constexpr int LogoSceneIndex = 0;
inline constexpr int GameSceneIndex = 1;
inline constexpr int DemoSceneIndex = 2;

// The game's scenes by build position.
std::vector<Engine::SceneEntry> BuildList();

} // namespace Idle::Content
