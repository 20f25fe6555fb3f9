#pragma once

namespace Engine {

// SIGINT and SIGTERM as a request to quit: once installed, they set a flag for the frame loop
// instead of ending the process, for the rest of the process's life, so that a second signal
// cannot cut off the save that quitting starts. Only a third signal that the frame loop has not
// taken ends the process at once (a game that hangs can still be stopped from its terminal).
class QuitSignals {
public:
    // Installs the handlers (once; later calls do nothing).
    static void Install();
    // Whether a signal arrived since the last call; clears the flag and the count.
    [[nodiscard]] static bool Take();
};

} // namespace Engine
