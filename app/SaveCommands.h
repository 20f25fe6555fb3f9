#pragma once

#include "app/GameOptions.h"
#include "engine/RunOptions.h"

#include <ostream>

namespace Idle::App {

// --export-save and --import-save: they open the data folder as a run would (its lock, the
// cipher, the preferences store), do their one thing and return the exit code: 0 done, 1 refused
// (no save to export, a file that is no saved game, a write that failed), 2 a file that cannot be
// read. Reports go to out, problems to errors.
int RunSaveCommand(const Engine::RunOptions& options, const GameOptions& game, std::ostream& out,
                   std::ostream& errors);

} // namespace Idle::App
