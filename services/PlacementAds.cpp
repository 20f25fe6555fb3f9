/*
 * Sets up the SDK and passes readiness checks and shows on to the rewarded placement, answering
 * false when there is none.
 */
#include "services/PlacementAds.h"

#include "services/HousePlacementAdsSdk.h"
#include "services/RewardPlacementAds.h"

namespace VeskoLibrary::Ads {

void PlacementAds::Init(bool isTestMode) {
    // An SDK already placed in the fields is kept; the house network is only the default.
    if (!fields.sdk) fields.sdk = std::make_shared<HousePlacementAdsSdk>();
    _advertId = fields._androidAdvertId;
    _isTestMode = isTestMode;
    // Must come before the placement's Init, which loads at once: the house SDK answers a load
    // with an error until it is initialised.
    CheckAndTryInitialize();
    if (RewardPlacementAds* placement = fields._rewardPlacementAds.Get())
        placement->Init(*this, fields._rewardVideoAndroidId);
}

void PlacementAds::CheckAndTryInitialize() {
    if (fields.sdk && !fields.sdk->IsInitialized()) fields.sdk->Initialize(_advertId, _isTestMode);
}

bool PlacementAds::IsReadyRewardAds() {
    RewardPlacementAds* placement = fields._rewardPlacementAds.Get();
    return placement && placement->IsReadyAds();
}

bool PlacementAds::ShowRewardAds(std::function<void()> callback) {
    RewardPlacementAds* placement = fields._rewardPlacementAds.Get();
    return placement && placement->Show(std::move(callback));
}

void PlacementAds::OnCloned(const Engine::CloneMap& map) {
    map.Remap(fields._rewardPlacementAds);
}

} // namespace VeskoLibrary::Ads
