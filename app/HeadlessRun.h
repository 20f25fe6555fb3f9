#pragma once

#include "app/GameOptions.h"
#include "engine/RunOptions.h"

#include <ostream>

namespace Idle::App {

// Runs the scene list headless as the options say; returns the process exit code (0 done,
// 1 failure, 2 a bad input script or game flag). Messages go to errors.
int RunHeadless(const Engine::RunOptions& options, const GameOptions& game, std::ostream& errors);

} // namespace Idle::App
