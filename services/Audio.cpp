/*
 * Plays the music and one-shot sounds, each gated by its own on/off flag. Awake loads both flags
 * from the settings object; the ChangeStatus methods flip a flag and pass it back there, so they
 * need Awake to have run. PlayMusic both starts and stops the music, as its flag says.
 */
#include "services/Audio.h"

#include <algorithm>

namespace Idle::GameSpace {

void Audio::Awake() {
    _audioActivitySettings.emplace();
    _isPlaySound = _audioActivitySettings->GetStatusSound();
    _isPlayMusic = _audioActivitySettings->GetStatusMusic();
}

void Audio::Start() {
    if (fields.playMusicOnStart) PlayMusic();
}

void Audio::PlayMusic() {
    Engine::AudioSource* music = fields._audioSourceMusic.Get();
    if (!music) return;
    // Music already playing is left alone, so a repeated call does not restart the track.
    if (!_isPlayMusic)
        music->Stop();
    else if (!music->IsPlaying())
        music->Play();
}

void Audio::PlaySound(TypeSound typeSound) {
    if (!_isPlaySound) return;
    const auto& list = fields._listDataAudioClipTypeSounds;
    const auto entry = std::find_if(list.begin(), list.end(), [typeSound](const DataAudioClipTypeSound& e) {
        return e.Type() == typeSound;
    });
    // The first entry of the type wins; a type without an entry or with an unset clip stays
    // silent.
    if (entry != list.end() && entry->AudioClip().IsSet()) PlaySound(entry->AudioClip());
}

void Audio::PlaySound(const Engine::AudioClip& audioClip) {
    if (!_isPlaySound) return;
    if (Engine::AudioSource* sound = fields._audioSourceSound.Get()) sound->PlayOneShot(audioClip);
}

void Audio::ChangeStatusMusic() {
    _isPlayMusic = !_isPlayMusic;
    _audioActivitySettings->ChangeStatusMusic(_isPlayMusic);
    PlayMusic();
}

void Audio::ChangeStatusSound() {
    // Affects only sounds asked for later; a one-shot already playing is not stopped here.
    _isPlaySound = !_isPlaySound;
    _audioActivitySettings->ChangeStatusSound(_isPlaySound);
}

void Audio::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._audioSourceSound);
    map.Remap(fields._audioSourceMusic);
}

} // namespace Idle::GameSpace

namespace Idle::GameSpace::Sounds {

void Play(TypeSound typeSound) {
    // Without an Audio instance the request is dropped, so callers need no check.
    if (Audio* audio = Audio::Instance()) audio->PlaySound(typeSound);
}

} // namespace Idle::GameSpace::Sounds
