#include "ui/GameLevelDisplay.h"

#include "ui/Reference.h"

#include <stdexcept>

namespace Idle::Game::UI {

void GameLevelDisplay::OnEnable() {
    LevelSource* level = SourceOf(fields._gameLevel);
    if (!level) throw std::runtime_error("Object reference does not point to an instance of an object");
    Render(level->Value());
    _subscription = level->OnChange.Add(this, &GameLevelDisplay::Render);
    _subscribed = fields._gameLevel;
}

void GameLevelDisplay::OnDisable() {
    // A level that is already gone has taken its event with it.
    if (LevelSource* level = SourceOf(_subscribed)) level->OnChange.Remove(_subscription);
    _subscribed = {};
}

void GameLevelDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._gameLevel);
    map.Remap(fields._tmpCurrentLevel);
}

GameLevelDisplay::LevelSource*
GameLevelDisplay::SourceOf(const Engine::Handle<Engine::Component>& reference) {
    return dynamic_cast<LevelSource*>(reference.Get());
}

void GameLevelDisplay::Render(SecureInt value) {
    VeskoLibrary::UI::Require(fields._tmpCurrentLevel).SetText(value.ToString());
}

} // namespace Idle::Game::UI
