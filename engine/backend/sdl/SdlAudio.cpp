/*
 * Plays sound through two separate sets of mixer channels: a source keeps one channel under its
 * id, while one-shot effects share a group. Both paths fetch their sound from a cache that loads a
 * file on first use and remembers failures. Open must succeed before anything sounds, since the
 * playing calls return early without it. Effect limits combine the recorded starts with the
 * mixer's own answer on what still plays.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include "engine/Resources.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// Index goes in the upper 32 bits and generation in the lower, so index 3 with generation 2 gives
// 0x0000000300000002, and ids differing in either get separate channels.
std::uint64_t KeyOf(ObjectId id) {
    return (std::uint64_t{id.index} << 32) | id.generation;
}

// Out-of-range volumes are clamped before scaling to the mixer's 0 to 128: 0.5 gives 64, 1.7 gives
// 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

bool SdlAudio::Open() {
    if (_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Note(std::string("no sound: cannot start audio (") + SDL_GetError() + "); the game runs silently");
        return false;
    }
    _subsystemStarted = true;
    // 1024 sample frames at 44100 Hz make each mixed block about 23 ms long.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Note(std::string("no sound: cannot open an audio device (") + Mix_GetError() +
             "); the game runs silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystemStarted = false;
        return false;
    }
    Mix_AllocateChannels(SourceChannels + EffectChannels);
    Mix_ReserveChannels(SourceChannels); // channels 0 .. SourceChannels-1: never taken by effects
    // The last channel is inclusive, so group 1 spans 8 to 31; EffectChannelFor searches it by
    // that number.
    Mix_GroupChannels(SourceChannels, SourceChannels + EffectChannels - 1, 1);
    _open = true;
    return true;
}

void SdlAudio::Close() {
    if (_open) {
        // Channels are halted before their chunks are freed, as the mixer reads a chunk while it
        // plays.
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : _clips) Mix_FreeChunk(chunk);
        _clips.clear();
        _sourceChannels.clear();
        Mix_CloseAudio();
        _open = false;
    }
    if (_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _subsystemStarted = false;
}

void SdlAudio::Play(ObjectId source, const std::string& clip, bool loop, float volume) {
    if (!_open) return;
    Mix_Chunk* chunk = Clip(clip);
    const int channel = ChannelOf(source);
    if (channel < 0) return;
    // Halting comes before the null check, so a clip that cannot be loaded still silences the
    // source's previous sound.
    Mix_HaltChannel(channel);
    if (!chunk) return;
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    // A newly started channel is not paused, so a pause already in force has to be applied again
    // here.
    if (_paused) Mix_Pause(channel);
}

void SdlAudio::SetPaused(bool paused) {
    // Kept even while closed, so that sounds started after a later Open obey it.
    _paused = paused;
    if (!_open) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void SdlAudio::PlayOneShot(const std::string& clip, float volume) {
    if (!_open || _paused) return;
    Mix_Chunk* chunk = Clip(clip);
    if (!chunk) return;
    const std::uint64_t now = SDL_GetTicks64();
    const int channel = EffectChannelFor(clip, now);
    if (channel < 0) return;
    // The volume is set before the sound starts, so no first block plays at the old volume.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) return;
    _voices[static_cast<std::size_t>(channel - SourceChannels)] = {clip, now};
}

int SdlAudio::VoicesOf(const std::string& clip) const {
    if (!_open) return 0;
    int voices = 0;
    for (int channel = SourceChannels; channel < SourceChannels + EffectChannels; ++channel) {
        const Voice& voice = _voices[static_cast<std::size_t>(channel - SourceChannels)];
        // A voice entry outlives its sound, so the name alone does not show that the clip is still
        // playing.
        if (voice.clip == clip && Mix_Playing(channel) != 0) ++voices;
    }
    return voices;
}

// The channel for a new effect of this clip, or -1 when it repeats too soon.
int SdlAudio::EffectChannelFor(const std::string& clip, std::uint64_t now) const {
    int own = 0;
    int oldestOwn = -1;
    std::uint64_t oldestStart = 0;
    std::uint64_t newestStart = 0;
    for (int channel = SourceChannels; channel < SourceChannels + EffectChannels; ++channel) {
        const Voice& voice = _voices[static_cast<std::size_t>(channel - SourceChannels)];
        if (voice.clip != clip || Mix_Playing(channel) == 0) continue;
        if (own == 0 || voice.startedAt < oldestStart) {
            oldestOwn = channel;
            oldestStart = voice.startedAt;
        }
        newestStart = std::max(newestStart, voice.startedAt);
        ++own;
    }
    // With starts at 1000, 1040 and 1080, a call at 1100 is dropped (20 ms after the newest),
    // while one at 1120 passes and takes over the channel started at 1000.
    if (own > 0 && now - newestStart < RetriggerMilliseconds) return -1;
    if (own >= MaxVoicesPerClip) return oldestOwn;
    const int available = Mix_GroupAvailable(1);
    return available >= 0 ? available : Mix_GroupOldest(1);
}

void SdlAudio::Stop(ObjectId source) {
    if (!_open) return;
    const auto it = _sourceChannels.find(KeyOf(source));
    // The source keeps its channel entry, though ChannelOf may now give the quiet channel to
    // another source.
    if (it != _sourceChannels.end()) Mix_HaltChannel(it->second);
}

Mix_Chunk* SdlAudio::Clip(const std::string& path) {
    if (const auto it = _clips.find(path); it != _clips.end()) return it->second;
    // A failed path is neither read nor noted again.
    if (_missing.contains(path)) return nullptr;
    Mix_Chunk* chunk = nullptr;
    try {
        chunk = Mix_LoadWAV(Resources::FilePath(path).string().c_str());
        if (!chunk) Note("cannot play the sound " + path + ": " + Mix_GetError());
    } catch (const std::invalid_argument& e) {
        Note("cannot play the sound " + path + ": " + e.what());
    }
    if (!chunk) {
        _missing.insert(path);
        return nullptr;
    }
    _clips.emplace(path, chunk);
    return chunk;
}

// The source's own channel; a source new to the audio takes a free one, or the channel of a
// source that has gone quiet.
int SdlAudio::ChannelOf(ObjectId source) {
    const std::uint64_t key = KeyOf(source);
    if (const auto it = _sourceChannels.find(key); it != _sourceChannels.end()) return it->second;
    for (int channel = 0; channel < SourceChannels; ++channel) {
        const bool taken = std::any_of(_sourceChannels.begin(), _sourceChannels.end(),
                                       [channel](const auto& entry) { return entry.second == channel; });
        if (!taken) return _sourceChannels[key] = channel;
    }
    for (auto it = _sourceChannels.begin(); it != _sourceChannels.end(); ++it) {
        // Paused channels still count as playing, so a paused source does not lose its channel.
        if (Mix_Playing(it->second) == 0) {
            // Copied out first, because erasing invalidates the iterator.
            const int channel = it->second;
            _sourceChannels.erase(it);
            return _sourceChannels[key] = channel;
        }
    }
    return -1;
}

} // namespace Engine
