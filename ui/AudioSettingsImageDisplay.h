#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/AudioSettingsDisplay.h"
#include "ui/SwitchImageSprite.h"

namespace Idle::GameSpace {

// Shows each audio switch by a sprite: the first sprite for on, the second for off.
class AudioSettingsImageDisplay final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<AudioSettingsDisplay> _audioSettingsDisplay;
        Engine::Handle<VeskoLibrary::UI::SwitchImageSprite> _switchImageSpriteSound;
        Engine::Handle<VeskoLibrary::UI::SwitchImageSprite> _switchImageSpriteMusic;
    };
    Fields fields;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void ShowSound(bool isActive);
    void ShowMusic(bool isActive);

    Engine::ScopedConnection _sound;
    Engine::ScopedConnection _music;
};

} // namespace Idle::GameSpace
