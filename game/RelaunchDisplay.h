#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "game/Relauncher.h"
#include "game/WindowTextDisplay.h"

namespace Idle::Game {

// The relaunch window's texts: the cores owned and their damage, what a relaunch would pay now
// and what it keeps (or, while locked, what unlocks it), shown each time the window opens; the
// confirmation starts hidden.
class RelaunchDisplay final : public WindowTextDisplay {
public:
    struct Fields {
        Engine::Handle<Relauncher> relauncher;
        Engine::Handle<Engine::TextLabel> owned;       // "Cores: 40 · turret damage ×5.1"
        Engine::Handle<Engine::TextLabel> info;        // what is reset and kept, or what unlocks it
        Engine::Handle<Engine::TextLabel> buttonLabel; // the Relaunch Button's "+36 cores"
        Engine::Handle<Engine::Button> button;         // pressable once unlocked
        Engine::Handle<Engine::GameObject> confirmation;
    };
    Fields fields;

    void OnEnable() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void Render() override;
};

// A button of the relaunch window: the Relaunch Button shows the confirmation, the Confirm
// Relaunch Button relaunches.
class RelaunchButton final : public Engine::Component {
public:
    enum class Action { Ask, Confirm };
    struct Fields {
        Action action = Action::Ask;
        Engine::Handle<Relauncher> relauncher;
        Engine::Handle<Engine::GameObject> confirmation;
    };
    Fields fields;

    // Follows the clicks of the button on its own object (refused when there is none).
    void Awake() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    Engine::ScopedConnection _click;
};

} // namespace Idle::Game
