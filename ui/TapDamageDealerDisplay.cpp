#include "ui/TapDamageDealerDisplay.h"

#include "ui/Reference.h"

namespace Idle::Game::UI {

void TapDamageDealerDisplay::OnEnable() {
    TapDamageDealer& damageDealer = VeskoLibrary::UI::Require(fields._damageDealer);
    Render(damageDealer.Value());
    _subscription = damageDealer.OnChange.Add(this, &TapDamageDealerDisplay::Render);
    _subscribed = &damageDealer;
}

void TapDamageDealerDisplay::OnDisable() {
    // A source that is already gone has taken its event with it.
    if (TapDamageDealer* damageDealer = _subscribed.Get()) damageDealer->OnChange.Remove(_subscription);
    _subscribed = {};
}

void TapDamageDealerDisplay::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._damageDealer);
    map.Remap(fields._tmpValue);
}

void TapDamageDealerDisplay::Render(ScientificNotation value) {
    VeskoLibrary::UI::Require(fields._tmpValue).SetText(value.ToString());
}

} // namespace Idle::Game::UI
