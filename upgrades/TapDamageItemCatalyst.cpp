/*
 * Passes the row's boost, a percentage, to the tap damage dealer as a multiplier.
 */
#include "upgrades/TapDamageItemCatalyst.h"

#include "ui/Reference.h"

namespace Idle::Game::UI {

void TapDamageItemCatalyst::OnCloned(const Engine::CloneMap& map) {
    ItemCatalyst::OnCloned(map);
    map.Remap(fields._tapDamageDealer);
}

void TapDamageItemCatalyst::ApplyBoost(double boost) {
    // A boost of 25 becomes 1.25.
    VeskoLibrary::UI::Require(fields._tapDamageDealer).SetBoost(boost / 100 + 1);
}

} // namespace Idle::Game::UI
