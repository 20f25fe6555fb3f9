/*
 * Puts the audio service on a root object and gives it two sources, each on its own child object.
 */
#include "content/GameAudio.h"

#include "engine/GameObject.h"

namespace Idle::Content {

using Engine::GameObject;
using GameSpace::DataAudioClipTypeSound;

GameSpace::Audio& BuildGameAudio() {
    GameObject& object = GameObject::Create(AudioObjectName);
    auto& music =
        GameObject::Create(MusicSourceName, &object.GetTransform()).AddComponent<Engine::AudioSource>();
    music.fields = {{GameMusicClip}, true, 0.45f, false}; // the service starts it, as its switch says
    auto& sound =
        GameObject::Create(SoundSourceName, &object.GetTransform()).AddComponent<Engine::AudioSource>();
    // Carries no clip of its own: the effect clips are in the service's list below, keyed by sound
    // type.
    sound.fields = {{}, false, 0.7f, false};
    auto& audio = object.AddComponent<GameSpace::Audio>();
    audio.fields._audioSourceMusic = &music;
    audio.fields._audioSourceSound = &sound;
    // A type without a row here gets no clip, so a new effect needs both a clip path and a row.
    audio.fields._listDataAudioClipTypeSounds = {
        {{TapClip}, TypeSound::Tap},           {{KillClip}, TypeSound::Kill},
        {{PurchaseClip}, TypeSound::Purchase}, {{BossClip}, TypeSound::Boss},
        {{BoosterClip}, TypeSound::Booster},
    };
    audio.fields.playMusicOnStart = true;
    return audio;
}

} // namespace Idle::Content
