#pragma once

namespace Engine {

// SIGINT and SIGTERM as a request to quit: once installed, they set a flag for the frame loop
// instead of ending the process, for the rest of the process's life, so that a second signal
// cannot cut off the save that quitting starts.
class QuitSignals {
public:
    // Installs the handlers (once; later calls do nothing).
    static void Install();
    // Whether a signal arrived since the last call; clears the flag.
    [[nodiscard]] static bool Take();
};

} // namespace Engine
