#include "engine/QuitSignals.h"

#include <csignal>

namespace Engine {
namespace {

volatile std::sig_atomic_t quitSignalled = 0;
bool installed = false;

volatile std::sig_atomic_t signalsSeen = 0;

// Three signals that the frame loop has not taken mean the game does not get to quit by itself
// (a hang, or a save that never ends): the third ends the process.
void OnQuitSignal(int signal) {
    quitSignalled = 1;
    signalsSeen = signalsSeen + 1;
    if (signalsSeen < 3) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void QuitSignals::Install() {
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Calls under way (a save's writes) go on rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignals::Take() {
    if (!quitSignalled) return false;
    quitSignalled = 0;
    signalsSeen = 0;
    return true;
}

} // namespace Engine
