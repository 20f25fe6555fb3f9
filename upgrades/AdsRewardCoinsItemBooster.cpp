#include "upgrades/AdsRewardCoinsItemBooster.h"

#include "services/Advertisements.h"

namespace Idle::Game::UI {

using VeskoLibrary::Ads::Advertisements;

void AdsRewardCoinsItemBooster::Update() {
    Engine::Button* button = fields._activateBoostButton.Get();
    Advertisements* ads = Advertisements::Instance();
    if (button && button->GetGameObject().ActiveInHierarchy())
        button->SetInteractable(ads && ads->IsReadyRewardAds());
}

void AdsRewardCoinsItemBooster::ActivateBoostButton() {
    Advertisements* ads = Advertisements::Instance();
    if (!ads || !ads->IsReadyRewardAds()) return;
    ads->ShowRewardAds([self = Engine::Handle<AdsRewardCoinsItemBooster>(this)] {
        if (AdsRewardCoinsItemBooster* offer = self.Get()) offer->GetReward();
    });
}

} // namespace Idle::Game::UI
