#pragma once

#include "core/IObserverBase.h"
#include "core/SecureInt.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "state/Level.h"

namespace Idle::Game {

// The level numbers: the level being played (Value, announced by OnChange) and the highest level
// reached (MaxLevelPassed), with the two buttons that step down to any lower level and back up.
// Killing the enemy at the highest level reached advances both and the saved record; a level
// chosen with the buttons is never saved.
class GameLevel final : public Engine::Component, public VeskoLibrary::IObserverBase<SecureInt> {
public:
    struct Fields {
        Engine::Handle<Engine::Button> nextLevelButton;     // steps one level up
        Engine::Handle<Engine::Button> previousLevelButton; // steps one level down
    };
    Fields fields;

    // The level being played, from 1 to MaxLevelPassed (0 before Init).
    [[nodiscard]] SecureInt Value() const override { return _value; }
    // The highest level reached: the level where the player advances (0 before Init).
    [[nodiscard]] SecureInt MaxLevelPassed() const { return _maxLevelPassed; }

    // Takes the saved record (which must outlive this component) and announces its current level,
    // which spawns the first enemy; then sets the buttons.
    void Init(Level& level);
    // The hide of a killed enemy has ended: at the highest level reached, both numbers and the
    // record go one level up; below it, the same level is announced again.
    void LevelComplete();

    // Connects the buttons; a missing one is an authoring fault (std::logic_error).
    void Awake() override;
    // Disconnects the buttons that still exist.
    void OnDestroy() override;

private:
    // Click handlers of the buttons.
    void NextLevel();
    void PreviousLevel();
    void SetValue(SecureInt value);
    void UpdateButtons();

    SecureInt _value;
    SecureInt _maxLevelPassed;
    Level* _level = nullptr;
};

} // namespace Idle::Game
