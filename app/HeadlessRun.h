#pragma once

#include "engine/RunOptions.h"

#include <ostream>

namespace Idle::App {

// Runs the scene list headless as the options say; returns the process exit code (0 done,
// 1 failure, 2 a bad input script). Messages go to errors.
int RunHeadless(const Engine::RunOptions& options, std::ostream& errors);

} // namespace Idle::App
