/*
 * Ties one SDK and one unit id to a pair of rewarded slots; until Init has built them, readiness
 * and showing both answer false.
 */
#include "services/SlotAds.h"

#include "services/HouseUnitIdAdsSdk.h"

namespace VeskoLibrary::Ads {

void SlotAds::Init(bool isTestMode) {
    if (!fields.sdk) fields.sdk = std::make_shared<HouseUnitIdAdsSdk>();
    fields.sdk->Initialize(nullptr); // its completion report is not needed
    _unitId = isTestMode ? _rewardTestId : fields._rewardId;
    // The lambda keeps this, so the object must outlive the slots' notifications.
    _rewardSlotAds = std::make_unique<RewardSlotAds>(*fields.sdk, _unitId, [this] { OnStateChanged.Raise(); });
}

bool SlotAds::IsReadyRewardAds() {
    return _rewardSlotAds && _rewardSlotAds->IsReadyAds();
}

bool SlotAds::ShowRewardAds(std::function<void()> callback) {
    return _rewardSlotAds && _rewardSlotAds->Show(callback);
}

} // namespace VeskoLibrary::Ads
