#pragma once

#include "core/SecureInt.h"
#include "engine/Event.h"
#include "state/JsonSavedData.h"

namespace Idle::Game {

// The level being played and the highest level passed, both masked. After every write of the
// current level: current >= 1 and highest passed >= current - 1.
class Level final {
public:
    // Raised with the new highest passed level when it rises.
    Engine::Event<int> OnChangeLevel;

    // Takes the saved highest passed level as it is and the current level through its clamping.
    explicit Level(const Data::JsonSavedLevel& level);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // The highest level passed.
    [[nodiscard]] SecureInt MaxPassedLevel() const { return _maxPassedLevel; }
    // The level being played.
    [[nodiscard]] SecureInt CurrentLevel() const { return _currentLevel; }
    // Sets the level being played (values below 1 become 1); a level above the frontier raises the
    // highest passed level to one below it and announces that.
    void SetCurrentLevel(SecureInt value);

    // Both levels unmasked, for the save document.
    [[nodiscard]] Data::JsonSavedLevel GetJsonData() const { return {_maxPassedLevel, _currentLevel}; }

private:
    SecureInt _maxPassedLevel;
    SecureInt _currentLevel;
};

} // namespace Idle::Game
