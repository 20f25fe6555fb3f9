#pragma once

#include "engine/AudioSource.h"
#include "services/TypeSound.h"

namespace Idle::GameSpace {

// One entry of the audio service's list: the clip played for a sound type.
class DataAudioClipTypeSound {
public:
    DataAudioClipTypeSound() = default;
    DataAudioClipTypeSound(Engine::AudioClip audioClip, TypeSound type)
        : _audioClip(std::move(audioClip)), _type(type) {}

    [[nodiscard]] const Engine::AudioClip& AudioClip() const { return _audioClip; }
    void SetAudioClip(Engine::AudioClip audioClip) { _audioClip = std::move(audioClip); }
    [[nodiscard]] TypeSound Type() const { return _type; }
    void SetType(TypeSound type) { _type = type; }

private:
    Engine::AudioClip _audioClip;
    TypeSound _type = TypeSound::Null;
};

} // namespace Idle::GameSpace
