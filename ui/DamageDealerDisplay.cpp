#include "ui/DamageDealerDisplay.h"

#include "ui/Reference.h"

namespace Idle::Game::UI {

void DamageDealerDisplay::OnEnable() {
    DamageDealer& damageDealer = VeskoLibrary::UI::Require(fields._damageDealer);
    Render(damageDealer.GrossValue());
    _subscription = damageDealer.OnChange.Add(this, &DamageDealerDisplay::Render);
    _subscribed = &damageDealer;
}

void DamageDealerDisplay::OnDisable() {
    // A source that is already gone has taken its event with it.
    if (DamageDealer* damageDealer = _subscribed.Get()) damageDealer->OnChange.Remove(_subscription);
    _subscribed = {};
}

void DamageDealerDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._damageDealer);
    map.Remap(fields._tmpValue);
}

void DamageDealerDisplay::Render(ScientificNotation value) {
    VeskoLibrary::UI::Require(fields._tmpValue).SetText(value.ToString());
}

} // namespace Idle::Game::UI
