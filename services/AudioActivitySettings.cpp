#include "services/AudioActivitySettings.h"

#include "engine/Preferences.h"

namespace Idle::GameSpace {

bool AudioActivitySettings::GetStatusAudio(const std::string& key) {
    Engine::Preferences& preferences = Engine::Preferences::Current();
    if (preferences.HasKey(key)) return preferences.GetInt(key, 1) != 0;
    preferences.SetInt(key, 1);
    return true;
}

void AudioActivitySettings::SaveStatusAudio(const std::string& key, bool value) {
    Engine::Preferences& preferences = Engine::Preferences::Current();
    preferences.SetInt(key, value ? 1 : 0);
    // A failed write keeps the choice in memory; the save at quit tries again.
    (void)preferences.Save();
}

} // namespace Idle::GameSpace
