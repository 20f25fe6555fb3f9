#pragma once

#include "engine/Component.h"
#include "engine/Graphic.h"

namespace Idle::Game::UI {

// A dimming overlay behind a window, faded in and out.
class BackgroundWindow final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Engine::Image> _image; // the overlay
        float _animationTime = 0.35f;         // seconds of each fade
        float _maxAlpha = 0.6f;               // alpha when shown
    };
    Fields fields;

    // Activates the overlay from alpha 0 and fades it to _maxAlpha.
    void Show();
    // Fades the overlay out and deactivates it. Either replaces a fade still under way.
    void Hide();

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Idle::Game::UI
