#pragma once

// The engine's file writes and reads are the file-safety library's; these names keep the engine's
// callers short.
#include "filesafety/AtomicFile.h"
#include "filesafety/RegularFile.h"

namespace Engine {

using FileSafety::ReadWholeFile;
using FileSafety::RemoveStaleTemporaries;
using FileSafety::WriteFileAtomically;
using FileSafety::WriteOutputFile;

} // namespace Engine
