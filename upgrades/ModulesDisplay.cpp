/*
 * Draws used and maximum modules as one label, "3/25", on enabling and again on each change event
 * until disabled.
 */
#include "upgrades/ModulesDisplay.h"

#include "ui/Reference.h"
#include "upgrades/RowText.h"

#include <string>

namespace Idle::Game::UI {

void ModulesDisplay::Init(Modules& modules) {
    const bool following = IsActiveAndEnabled() && _modules;
    // A second Init while enabled drops the old counters' connection first, then OnEnable draws
    // and follows the new ones.
    if (following) OnDisable();
    _modules = &modules;
    if (IsActiveAndEnabled()) OnEnable();
}

void ModulesDisplay::OnEnable() {
    if (!_modules) return; // not given its counters yet
    Render(_modules->Used(), _modules->Max());
    _change = _modules->OnChange.Connect(this, &ModulesDisplay::Render);
}

void ModulesDisplay::OnDisable() {
    _change.Disconnect();
}

void ModulesDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._tmpValue);
}

void ModulesDisplay::Render(int used, int max) {
    VeskoLibrary::UI::Require(fields._tmpValue)
        .SetText(Joined({std::to_string(used), "/", std::to_string(max)}));
}

} // namespace Idle::Game::UI
