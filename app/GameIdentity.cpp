/*
 * Supplies the build's names and install path; the identity is made on first call, so static
 * initialisers can use it.
 */
#include "app/GameIdentity.h"

namespace Idle::App {

const Engine::AppIdentity& Identity() {
    static const Engine::AppIdentity identity{"idle-asteroids", "Idle Asteroids", IDLE_VERSION,
                                              "idle-asteroids"};
    return identity;
}

std::filesystem::path ContentFromExecutable() {
    return IDLE_CONTENT_FROM_BINDIR;
}

} // namespace Idle::App
