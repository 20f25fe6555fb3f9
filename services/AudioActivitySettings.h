#pragma once

#include <string>

namespace Idle::GameSpace {

// The music and sound switches as the preferences store keeps them: 1 on, 0 off, any value
// other than 0 reading as on; a switch never stored reads as on and is stored so.
class AudioActivitySettings {
public:
    [[nodiscard]] bool GetStatusMusic() const { return GetStatusAudio(_keyMusic); }
    [[nodiscard]] bool GetStatusSound() const { return GetStatusAudio(_keySound); }
    // Remember a switch; written to disk at once, so a crash later keeps the player's choice.
    void ChangeStatusMusic(bool value) const { SaveStatusAudio(_keyMusic, value); }
    void ChangeStatusSound(bool value) const { SaveStatusAudio(_keySound, value); }

    static constexpr const char* _keyMusic = "Music";
    static constexpr const char* _keySound = "Sound";

private:
    [[nodiscard]] static bool GetStatusAudio(const std::string& key);
    static void SaveStatusAudio(const std::string& key, bool value);
};

} // namespace Idle::GameSpace
