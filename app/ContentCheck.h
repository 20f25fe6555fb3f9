#pragma once

#include "engine/RunOptions.h"

#include <ostream>

namespace Idle::App {

// Uses the content folder of the options and checks it before anything starts: a --content-dir that
// is no content folder is a bad command line (2), content the game cannot play is a failure (1).
// Returns 0 when the run can go on, otherwise the exit code after a message on errors.
int UseContentFolder(const Engine::RunOptions& options, std::ostream& errors);

} // namespace Idle::App
