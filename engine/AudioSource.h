#pragma once

#include "engine/Component.h"

#include <string>

namespace Engine {

// A sound clip by its resource path under content/ (for example "Audio/Music.ogg").
struct AudioClip {
    std::string path;

    [[nodiscard]] bool IsSet() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;
};

// Plays clips through the backend: one clip of its own (music, usually looping) and one-shot
// effects that may overlap.
class AudioSource;

// All sound of the game at once: paused while something plays over the game muted (a video).
class AudioListener {
public:
    // Pauses or resumes every sound through the running application's backend.
    static void SetPaused(bool paused);
    [[nodiscard]] static bool Paused() { return _paused; }

private:
    inline static bool _paused = false;
};

class AudioSource final : public Component {
public:
    struct Fields {
        AudioClip clip;
        bool loop = true;
        float volume = 1;
        bool playOnAwake = false; // play the clip whenever the source is enabled
    };
    Fields fields;

    // Starts the source's own clip (from the beginning).
    void Play();
    // Stops the source's own clip.
    void Stop();
    // Whether the source's own clip was started and not stopped (a clip that does not loop counts
    // as playing until stopped: the engine does not know clip lengths).
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    // Plays a clip once on this source, over whatever it plays.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _playing = false;
};

} // namespace Engine
