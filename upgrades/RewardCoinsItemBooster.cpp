/*
 * Sells a booster for gems and keeps its button in step with the balance. Init and OnEnable may
 * come in either order: whichever finds both the game state and an enabled component starts
 * following the gems.
 */
#include "upgrades/RewardCoinsItemBooster.h"

#include <string>

namespace Idle::Game::UI {

void RewardCoinsItemBooster::Init(Game::GameInfo& gameInfo) {
    _gameInfo = &gameInfo;
    if (Engine::TextLabel* price = fields._tmpPrice.Get()) price->SetText(std::to_string(fields._price));
    if (IsActiveAndEnabled()) FollowGems();
}

void RewardCoinsItemBooster::OnEnable() {
    ItemBooster::OnEnable();
    FollowGems();
}

void RewardCoinsItemBooster::OnDisable() {
    // Assigning an empty connection ends the following; FollowGems makes a new one on the next
    // enabling.
    _gemsChange = {};
    ItemBooster::OnDisable();
}

void RewardCoinsItemBooster::FollowGems() {
    if (!_gameInfo) return;
    ShowAffordable(_gameInfo->Gems().Value());
    _gemsChange = _gameInfo->Gems().OnChange.Connect([this](SecureInt gems) { ShowAffordable(gems); });
}

void RewardCoinsItemBooster::ShowAffordable(SecureInt gems) {
    // Also while the countdown hides it, so that it is right when it shows.
    if (Engine::Button* button = fields._activateBoostButton.Get())
        button->SetInteractable(Affordable(gems));
}

void RewardCoinsItemBooster::ActivateBoostButton() {
    // The spending itself decides, whatever the button shows: the booster is granted only once the
    // price has been taken.
    if (!_gameInfo || !_gameInfo->Gems().TrySpend(SecureInt(fields._price))) return;
    GrantBooster();
}

void RewardCoinsItemBooster::OnCloned(const Engine::CloneMap& map) {
    ItemBooster::OnCloned(map);
    map.Remap(fields._tmpPrice);
}

} // namespace Idle::Game::UI
