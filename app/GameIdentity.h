#pragma once

#include "engine/RunOptions.h"

#include <filesystem>

namespace Idle::App {

// The game's names for the engine: its executable, its title, its version (the build's project
// version) and its data folder.
const Engine::AppIdentity& Identity();

// The installed content folder as seen from the executable's folder ("../share/idle-asteroids"),
// from the build's install layout.
std::filesystem::path ContentFromExecutable();

} // namespace Idle::App
