#include "ui/ComfortSettings.h"

#include "engine/Preferences.h"

namespace Idle::Game::UI {

bool ComfortSettings::Read(const char* key) {
    return Engine::Preferences::Current().GetInt(key, 1) != 0;
}

void ComfortSettings::Write(const char* key, bool on) {
    Engine::Preferences& preferences = Engine::Preferences::Current();
    preferences.SetInt(key, on ? 1 : 0);
    // A failed write keeps the choice in memory; the save at quit tries again.
    (void)preferences.Save();
}

} // namespace Idle::Game::UI
