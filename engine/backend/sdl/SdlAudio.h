#pragma once

#include "engine/Backend.h"
#include "engine/Object.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

namespace Engine {

// Sound through SDL_mixer: each audio source that plays a clip of its own (music, a loop) gets
// a channel set aside for it, and one-shot effects share the other channels. Clips are read
// whole (WAV, OGG, ...) and kept by resource path. Where no audio device can be opened the
// game runs silently: Open says so once through the notes and every call does nothing. One clip
// played very often (a tap sound every frame) neither piles up nor clips: it sounds on at most
// MaxVoicesPerClip channels at once, the oldest of them giving way, and a repeat within
// RetriggerMilliseconds of its last start is dropped (it would only add loudness, not a sound).
class SdlAudio {
public:
    explicit SdlAudio(NoteSink notes) : _notes(std::move(notes)) {}
    ~SdlAudio() { Close(); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the audio device; false (with one note) when there is none.
    bool Open();
    // Stops every sound and closes the device.
    void Close();
    // Whether sound is playing through a device.
    [[nodiscard]] bool IsOpen() const { return _open; }

    // Plays a clip on a source's own channel, looping or once, replacing what it played.
    void Play(ObjectId source, const std::string& clip, bool loop, float volume);
    // Plays a clip once on a free effect channel (the oldest effect gives way when all are busy),
    // within the clip's own limits above.
    void PlayOneShot(const std::string& clip, float volume);
    // Stops what a source's own channel plays.
    void Stop(ObjectId source);
    // Pauses every channel, or resumes them; while paused, sources start paused and one-shots
    // are dropped.
    void SetPaused(bool paused);

    // Channels set aside for sources and shared by effects.
    static constexpr int SourceChannels = 8;
    static constexpr int EffectChannels = 24;
    static constexpr int MaxVoicesPerClip = 3;
    static constexpr std::uint64_t RetriggerMilliseconds = 35;

    // How many effect channels play this clip now.
    [[nodiscard]] int VoicesOf(const std::string& clip) const;

private:
    Mix_Chunk* Clip(const std::string& path);
    int ChannelOf(ObjectId source);
    int EffectChannelFor(const std::string& clip, std::uint64_t now) const;

    // What each effect channel was last started with, by channel - SourceChannels.
    struct Voice {
        std::string clip;
        std::uint64_t startedAt = 0; // SDL_GetTicks64
    };
    void Note(const std::string& note) const {
        if (_notes) _notes(note);
    }

    NoteSink _notes;
    bool _open = false;
    bool _subsystemStarted = false;
    bool _paused = false;
    std::unordered_map<std::string, Mix_Chunk*> _clips;
    std::unordered_map<std::uint64_t, int> _sourceChannels;
    std::set<std::string> _missing;
    std::array<Voice, EffectChannels> _voices;
};

} // namespace Engine
