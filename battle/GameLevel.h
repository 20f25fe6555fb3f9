#pragma once

#include "core/IObserverBase.h"
#include "core/SecureInt.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "state/Level.h"

namespace Idle::Game {

// The level numbers: the frontier (MaxLevelPassed, the highest level reached, where the player
// advances) and the level being viewed (Value, announced by OnChange), with the two buttons that step
// down to any lower level and back up to the frontier. Only the level flow moves the frontier, and
// only for a kill made at it; a level chosen with the buttons is never saved.
class GameLevel final : public Engine::Component, public VeskoLibrary::IObserverBase<SecureInt> {
public:
    struct Fields {
        Engine::Handle<Engine::Button> nextLevelButton;     // steps one level up
        Engine::Handle<Engine::Button> previousLevelButton; // steps one level down
    };
    Fields fields;

    // The level being viewed, from 1 to MaxLevelPassed (0 before Init).
    [[nodiscard]] SecureInt Value() const override { return _value; }
    // The frontier: the highest level reached, the level to be passed next (0 before Init).
    [[nodiscard]] SecureInt MaxLevelPassed() const { return _maxLevelPassed; }

    // Takes the saved record (which must outlive this component) and views its current level, which
    // spawns the first enemy; then sets the buttons.
    void Init(Level& level);
    // The frontier's enemy was killed: the frontier and the saved record go one level up. When
    // viewFollows, the level being viewed moves up with it first (its OnChange spawns the next enemy,
    // already seeing the new frontier); otherwise the level the player chose meanwhile stays.
    void PassFrontier(bool viewFollows);

    // Connects the buttons (for this component's life); a missing one is an authoring fault
    // (std::logic_error).
    void Awake() override;

private:
    // Click handlers of the buttons.
    void NextLevel();
    void PreviousLevel();
    void SetValue(SecureInt value);
    void UpdateButtons();

    SecureInt _value;
    SecureInt _maxLevelPassed;
    Level* _level = nullptr;
    Engine::ScopedConnection _next;
    Engine::ScopedConnection _previous;
};

} // namespace Idle::Game
