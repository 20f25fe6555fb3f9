#include "ui/AudioSettingsImageDisplay.h"

#include "ui/Reference.h"

namespace Idle::GameSpace {

using VeskoLibrary::UI::Require;

void AudioSettingsImageDisplay::OnEnable() {
    AudioSettingsDisplay& display = Require(fields._audioSettingsDisplay);
    display.OnChangeActivitySound.Add(this, &AudioSettingsImageDisplay::ShowSound);
    display.OnChangeActivityMusic.Add(this, &AudioSettingsImageDisplay::ShowMusic);
}

void AudioSettingsImageDisplay::OnDisable() {
    if (AudioSettingsDisplay* display = fields._audioSettingsDisplay.Get()) {
        display->OnChangeActivitySound.Remove(this, &AudioSettingsImageDisplay::ShowSound);
        display->OnChangeActivityMusic.Remove(this, &AudioSettingsImageDisplay::ShowMusic);
    }
}

void AudioSettingsImageDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._audioSettingsDisplay);
    map.Remap(fields._switchImageSpriteSound);
    map.Remap(fields._switchImageSpriteMusic);
}

void AudioSettingsImageDisplay::ShowSound(bool isActive) {
    (void)Require(fields._switchImageSpriteSound).TrySwitch(isActive, false);
}

void AudioSettingsImageDisplay::ShowMusic(bool isActive) {
    (void)Require(fields._switchImageSpriteMusic).TrySwitch(isActive, false);
}

} // namespace Idle::GameSpace
