#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/SwitchImageSprite.h"

namespace Idle::Game::UI {

// The settings window's shake and flash toggles: a press flips the switch in the preferences, and
// each toggle's sprite shows its switch (the first sprite on, the second off).
class ComfortSettingsDisplay final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<VeskoLibrary::UI::SwitchImageSprite> shake; // its button flips the switch
        Engine::Handle<VeskoLibrary::UI::SwitchImageSprite> flash;
    };
    Fields fields;

    // Follows the toggles' buttons and shows the stored switches.
    void Awake() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void FlipShake();
    void FlipFlash();
    void Show();

    Engine::ScopedConnection _shakeClick; // let go when this component goes
    Engine::ScopedConnection _flashClick;
};

} // namespace Idle::Game::UI
