/*
 * Hands a catalyst's boost percentage to the damage dealer as a factor: 50 becomes 50 / 100 + 1 =
 * 1.5.
 */
#include "upgrades/DamageItemCatalyst.h"

#include "ui/Reference.h"

namespace Idle::Game::UI {

void DamageItemCatalyst::OnCloned(const Engine::CloneMap& map) {
    ItemCatalyst::OnCloned(map);
    map.Remap(fields._damageDealer);
}

void DamageItemCatalyst::ApplyBoost(double boost) {
    VeskoLibrary::UI::Require(fields._damageDealer).SetBoost(boost / 100 + 1);
}

} // namespace Idle::Game::UI
