#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameSceneInitializer.h"


namespace Idle::Game {

// The relaunch of the game scene's run: once the run's highest level is above the unlock level,
// it pays the cores the run earned, starts a new run (level, coins, grols, turrets, modules and
// catalysts from the start; gems, running boosters, cores, statistics and achievements kept) in
// one save of the local copy, then the cloud, and restarts the game scene from it.
class Relauncher final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<GameSceneInitializer> initializer; // the game state and the rules
    };
    Fields fields;

    // Whether the run may relaunch now.
    [[nodiscard]] bool IsUnlocked() const;
    // The cores a relaunch now would add.
    [[nodiscard]] ScientificNotation CoresGained() const;
    // The run's highest level and the level above which a relaunch unlocks.
    [[nodiscard]] int RunHighestLevel() const;
    [[nodiscard]] int UnlockLevel() const;
    // Relaunches; false, with the run going on unchanged, when it is locked or the local copy could
    // not be written.
    bool Relaunch();
};

} // namespace Idle::Game
