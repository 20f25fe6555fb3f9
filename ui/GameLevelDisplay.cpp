/*
 * Writes the level number into its label, which must be set; the base class decides when Render
 * runs.
 */
#include "ui/GameLevelDisplay.h"

#include "ui/Reference.h"

namespace Idle::Game::UI {

void GameLevelDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._gameLevel);
    map.Remap(fields._tmpCurrentLevel);
}

void GameLevelDisplay::Render(SecureInt value) {
    VeskoLibrary::UI::Require(fields._tmpCurrentLevel).SetText(value.ToString());
}

} // namespace Idle::Game::UI
