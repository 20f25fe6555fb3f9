/*
 * Writes the value handed to Render into a label as text, and remaps the source and label
 * references on cloning.
 */
#include "ui/TapDamageDealerDisplay.h"

#include "ui/Reference.h"

namespace Idle::Game::UI {

void TapDamageDealerDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._damageDealer);
    map.Remap(fields._tmpValue);
}

void TapDamageDealerDisplay::Render(ScientificNotation value) {
    VeskoLibrary::UI::Require(fields._tmpValue).SetText(value.ToString());
}

} // namespace Idle::Game::UI
