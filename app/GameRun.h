#pragma once

#include "app/GameOptions.h"
#include "engine/RunOptions.h"

#include <ostream>

namespace Idle::App {

// Runs the scene list as the options say, in the window or headless; returns the process exit
// code (0 done, 1 a failure such as no display, 2 a bad command line or input script).
// Messages and notes go to errors.
int RunGame(const Engine::RunOptions& options, const GameOptions& game, std::ostream& errors);

} // namespace Idle::App
