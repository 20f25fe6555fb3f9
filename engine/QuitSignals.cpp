#include "engine/QuitSignals.h"

#include <csignal>

namespace Engine {
namespace {

volatile std::sig_atomic_t quitSignalled = 0;
bool installed = false;

void OnQuitSignal(int) {
    quitSignalled = 1;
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
    return true;
}

} // namespace Engine
