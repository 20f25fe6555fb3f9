#pragma once

#include "engine/Scene.h"

#include <vector>

namespace Idle::Content {

// The game's scenes by build position.
std::vector<Engine::SceneEntry> BuildList();

} // namespace Idle::Content
