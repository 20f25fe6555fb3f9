#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "services/Audio.h"

namespace Idle::GameSpace {

// The settings window's music and sound toggle buttons: a press flips the audio service's switch
// and announces the new state; both states are announced once before the first frame.
class AudioSettingsDisplay final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::Button> _switchSoundButton;
        Engine::Handle<Engine::Button> _switchMusicButton;
    };
    Fields fields;

    Engine::Event<bool> OnChangeActivitySound; // sounds are on
    Engine::Event<bool> OnChangeActivityMusic; // music is on

    // Follows the buttons and finds the audio service.
    void Awake() override;
    void Start() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void SwitchSound();
    void SwitchMusic();

    Engine::Handle<Audio> _audio;
    Engine::ScopedConnection _soundClick; // let go when this component goes
    Engine::ScopedConnection _musicClick;
};

} // namespace Idle::GameSpace
