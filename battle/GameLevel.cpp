/*
 * Moves the viewed level between 1 and the frontier and keeps the two step buttons in line with
 * it. Each change of the viewed level goes through SetValue, whose OnChange handlers run before
 * the buttons are refreshed. Until Init supplies the record, clicks and PassFrontier do nothing.
 */
#include "battle/GameLevel.h"

#include "battle/SceneReference.h"

namespace Idle::Game {

void GameLevel::Init(Level& level) {
    _level = &level;
    // Set before SetValue, because LevelInformation reads MaxLevelPassed while OnChange runs to
    // decide on a boss.
    _maxLevelPassed = level.CurrentLevel();
    SetValue(level.CurrentLevel());
    UpdateButtons();
}

void GameLevel::PassFrontier(bool viewFollows) {
    if (!_level) return;
    _maxLevelPassed = _maxLevelPassed + 1;
    // Raised before the record moves: the next enemy already sees the new frontier.
    if (viewFollows) SetValue(_maxLevelPassed);
    _level->SetCurrentLevel(_maxLevelPassed);
    // Needed even when the view stays: a view left at 7 while the frontier goes from 7 to 8 gets
    // its next button enabled.
    UpdateButtons();
}

void GameLevel::Awake() {
    _next = Require(fields.nextLevelButton, *this, "nextLevelButton")
                .OnClick.Connect(this, &GameLevel::NextLevel);
    _previous = Require(fields.previousLevelButton, *this, "previousLevelButton")
                    .OnClick.Connect(this, &GameLevel::PreviousLevel);
}

void GameLevel::NextLevel() {
    if (!_level || _value == _maxLevelPassed) return;
    SetValue(_value + 1);
    UpdateButtons();
}

void GameLevel::PreviousLevel() {
    if (!_level || _value == 1) return;
    SetValue(_value - 1);
    UpdateButtons();
}

void GameLevel::SetValue(SecureInt value) {
    _value = value;
    OnChange.Raise(_value);
}

void GameLevel::UpdateButtons() {
    if (Engine::Button* next = fields.nextLevelButton.Get()) next->SetInteractable(_value != _maxLevelPassed);
    if (Engine::Button* previous = fields.previousLevelButton.Get()) previous->SetInteractable(_value != 1);
}

} // namespace Idle::Game
