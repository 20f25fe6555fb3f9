#include "upgrades/AdsRewardCoinsItemBooster.h"

#include "upgrades/RewardVideo.h"

namespace Idle::Game::UI {

void AdsRewardCoinsItemBooster::OnEnable() {
    ItemBooster::OnEnable();
    _readiness = FollowRewardVideoReadiness([this](bool ready) {
        // Also while the countdown hides it, so that it is right when it shows.
        if (Engine::Button* button = fields._activateBoostButton.Get()) button->SetInteractable(ready);
    });
}

void AdsRewardCoinsItemBooster::OnDisable() {
    _readiness.Disconnect();
    ItemBooster::OnDisable();
}

void AdsRewardCoinsItemBooster::ActivateBoostButton() {
    ShowRewardVideo(*this, &AdsRewardCoinsItemBooster::GetReward);
}

} // namespace Idle::Game::UI
