#include "upgrades/AdsRewardCoinsItemBooster.h"

#include "upgrades/RewardVideo.h"

namespace Idle::Game::UI {

void AdsRewardCoinsItemBooster::Update() {
    Engine::Button* button = fields._activateBoostButton.Get();
    if (button && button->GetGameObject().ActiveInHierarchy()) button->SetInteractable(IsRewardVideoReady());
}

void AdsRewardCoinsItemBooster::ActivateBoostButton() {
    ShowRewardVideo(*this, &AdsRewardCoinsItemBooster::GetReward);
}

} // namespace Idle::Game::UI
