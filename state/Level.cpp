/*
 * Keeps the current level at 1 or more and the highest passed level no lower than one below it,
 * for the loaded record too.
 */
#include "state/Level.h"

namespace Idle::Game {

Level::Level(const Data::JsonSavedLevel& level) : _maxPassedLevel(level.MaxPassedLevel) {
    SetCurrentLevel(level.CurrentLevel);
}

void Level::SetCurrentLevel(SecureInt value) {
    const int level = value <= 0 ? 1 : static_cast<int>(value);
    _currentLevel = level;
    if (_maxPassedLevel >= level) return;
    // With 3 passed, moving to level 8 makes 7 the highest passed.
    _maxPassedLevel = level - 1;
    if (OnChangeLevel.HasListeners()) OnChangeLevel.Raise(level - 1);
}

} // namespace Idle::Game
