#pragma once

#include "engine/AudioSource.h"
#include "services/AudioActivitySettings.h"
#include "services/DataAudioClipTypeSound.h"
#include "services/Singleton.h"
#include "services/TypeSound.h"

#include <optional>
#include <vector>

namespace Idle::GameSpace {

// The game's sound: one source for the music, one for effects, and the music and sound switches
// that the preferences remember under "Music" and "Sound".
class Audio final : public Singleton<Audio> {
public:
    struct Fields {
        Engine::Handle<Engine::AudioSource> _audioSourceSound; // effects, as overlapping one-shots
        Engine::Handle<Engine::AudioSource> _audioSourceMusic; // the music clip set on it
        std::vector<DataAudioClipTypeSound> _listDataAudioClipTypeSounds;
        bool playMusicOnStart = false; // brings the music in line with its switch before the first frame
    };
    Fields fields;

    [[nodiscard]] bool IsPlayMusic() const { return _isPlayMusic; }
    [[nodiscard]] bool IsPlaySound() const { return _isPlaySound; }

    // Stops the music when it is off; starts it when it is on and not playing already.
    void PlayMusic();
    // Plays the first listed clip of that type once, when sounds are on.
    void PlaySound(TypeSound typeSound);
    // Plays a clip once, when sounds are on.
    void PlaySound(const Engine::AudioClip& audioClip);
    // Flip a switch and remember it; turning the music off stops it at once, turning sounds off
    // lets effects already playing finish.
    void ChangeStatusMusic();
    void ChangeStatusSound();

    // Reads the switches; takes the place of the base's creation step.
    void Awake() override;
    void Start() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::optional<AudioActivitySettings> _audioActivitySettings;
    bool _isPlayMusic = false;
    bool _isPlaySound = false;
};

} // namespace Idle::GameSpace

// The audio service's calls for the game's events, safe once the service is gone (at quit).
namespace Idle::GameSpace::Sounds {
void Play(TypeSound typeSound);
} // namespace Idle::GameSpace::Sounds
