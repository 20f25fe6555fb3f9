/*
 * Writes the damage value it is given to the label and remaps its two references when cloned.
 */
#include "ui/DamageDealerDisplay.h"

#include "ui/Reference.h"

namespace Idle::Game::UI {

void DamageDealerDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._damageDealer);
    map.Remap(fields._tmpValue);
}

void DamageDealerDisplay::Render(ScientificNotation value) {
    VeskoLibrary::UI::Require(fields._tmpValue).SetText(value.ToString());
}

} // namespace Idle::Game::UI
