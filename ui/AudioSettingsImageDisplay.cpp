/*
 * Passes the sound and music states announced by an AudioSettingsDisplay on to one sprite switcher
 * each. It listens only between OnEnable and OnDisable and does not ask for the current state on
 * enabling, so the sprites wait for the next announcement.
 */
#include "ui/AudioSettingsImageDisplay.h"

#include "ui/Reference.h"

namespace Idle::GameSpace {

using VeskoLibrary::UI::Require;

void AudioSettingsImageDisplay::OnEnable() {
    AudioSettingsDisplay& display = Require(fields._audioSettingsDisplay);
    _sound = display.OnChangeActivitySound.Connect(this, &AudioSettingsImageDisplay::ShowSound);
    _music = display.OnChangeActivityMusic.Connect(this, &AudioSettingsImageDisplay::ShowMusic);
}

void AudioSettingsImageDisplay::OnDisable() {
    _sound.Disconnect();
    _music.Disconnect();
}

void AudioSettingsImageDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._audioSettingsDisplay);
    map.Remap(fields._switchImageSpriteSound);
    map.Remap(fields._switchImageSpriteMusic);
}

// The result of TrySwitch is discarded, so a switch it declines goes unreported.
void AudioSettingsImageDisplay::ShowSound(bool isActive) {
    (void)Require(fields._switchImageSpriteSound).TrySwitch(isActive, false);
}

void AudioSettingsImageDisplay::ShowMusic(bool isActive) {
    (void)Require(fields._switchImageSpriteMusic).TrySwitch(isActive, false);
}

} // namespace Idle::GameSpace
