#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/Window.h"

namespace Idle::Game::UI {

// A button of the settings window that opens another window in its place: a click closes the
// window the button sits in and opens the target.
class OpenWindowButton final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<Window> window; // the window to open
    };
    Fields fields;

    // Follows the clicks of the button on its own object (refused when there is none).
    void Awake() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override { map.Remap(fields.window); }

private:
    void Click();

    Engine::ScopedConnection _click;
};

} // namespace Idle::Game::UI
