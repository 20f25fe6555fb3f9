/*
 * Passes play and stop requests to the running application's backend under the source's Id, while
 * _playing records whether its own clip was started and not stopped.
 */
#include "engine/AudioSource.h"

#include "engine/Application.h"

namespace Engine {

void AudioListener::SetPaused(bool paused) {
    _paused = paused;
    if (Application::Exists()) Application::Current().GetBackend().SetAudioPaused(paused);
}

void AudioSource::Play() {
    if (!fields.clip.IsSet()) return;
    Application::Current().GetBackend().PlayClip(Id(), fields.clip.path, fields.loop, fields.volume);
    _playing = true;
}

void AudioSource::Stop() {
    // An idle source returns before reaching Application::Current, which throws when no
    // application runs.
    if (!_playing) return;
    _playing = false;
    Application::Current().GetBackend().StopSource(Id());
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!clip.IsSet()) return;
    Application::Current().GetBackend().PlayOneShot(Id(), clip.path, fields.volume * volumeScale);
}

void AudioSource::OnEnable() {
    if (fields.playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace Engine
