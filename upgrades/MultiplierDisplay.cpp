/*
 * Writes the chosen purchase quantity to a label, once on enabling and then on each change until
 * disabled.
 */
#include "upgrades/MultiplierDisplay.h"

#include "services/Localization.h"

#include "ui/Reference.h"
#include "upgrades/RowText.h"

#include <string>

namespace Idle::Game::UI {

void MultiplierDisplay::OnEnable() {
    Multiplier& multiplier = VeskoLibrary::UI::Require(fields._multiplier);
    // Drawn at once, because the quantity may have changed while nothing was connected.
    Render(multiplier.Value());
    _change = multiplier.OnChange.Connect(this, &MultiplierDisplay::Render);
}

void MultiplierDisplay::OnDisable() {
    _change.Disconnect();
}

void MultiplierDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._multiplier);
    map.Remap(fields._tmpValue);
}

void MultiplierDisplay::Render(int value) {
    // Max is the number 0, so it needs its own word; otherwise the label would read "x0".
    VeskoLibrary::UI::Require(fields._tmpValue)
        .SetText(value == Multiplier::Max ? GameSpace::LocalizedText("Multiplier_Max")
                                          : Joined({"x", std::to_string(value)}));
}

} // namespace Idle::Game::UI
