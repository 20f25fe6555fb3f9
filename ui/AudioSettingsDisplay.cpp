/*
 * Ties two buttons to the audio service and passes its sound and music states on as events. Awake
 * connects the buttons and looks up the service, Start announces both states, and each click flips
 * one switch and announces it. Without the service, nothing is raised.
 */
#include "ui/AudioSettingsDisplay.h"

namespace Idle::GameSpace {

void AudioSettingsDisplay::Awake() {
    if (Engine::Button* sound = fields._switchSoundButton.Get())
        _soundClick = sound->OnClick.Connect(this, &AudioSettingsDisplay::SwitchSound);
    if (Engine::Button* music = fields._switchMusicButton.Get())
        _musicClick = music->OnClick.Connect(this, &AudioSettingsDisplay::SwitchMusic);
    _audio = Audio::Instance();
}

void AudioSettingsDisplay::Start() {
    const Audio* audio = _audio.Get();
    if (!audio) return;
    // Listeners such as AudioSettingsImageDisplay connect in OnEnable, so the first states are
    // raised here and not in Awake.
    OnChangeActivitySound.Raise(audio->IsPlaySound());
    OnChangeActivityMusic.Raise(audio->IsPlayMusic());
}

void AudioSettingsDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._switchSoundButton);
    map.Remap(fields._switchMusicButton);
}

void AudioSettingsDisplay::SwitchSound() {
    Audio* audio = _audio.Get();
    if (!audio) return;
    audio->ChangeStatusSound();
    OnChangeActivitySound.Raise(audio->IsPlaySound());
}

void AudioSettingsDisplay::SwitchMusic() {
    Audio* audio = _audio.Get();
    if (!audio) return;
    audio->ChangeStatusMusic();
    OnChangeActivityMusic.Raise(audio->IsPlayMusic());
}

} // namespace Idle::GameSpace
