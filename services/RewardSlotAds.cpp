/*
 * Two videos of the same ad unit answer as one: the first slot is preferred, and the second stands
 * in while the first is not ready.
 */
#include "services/RewardSlotAds.h"

namespace VeskoLibrary::Ads {

RewardSlotAds::RewardSlotAds(IUnitIdAdsSdk& sdk, const std::string& rewardId,
                             const std::function<void()>& onStateChanged)
    : _rewardedOne(std::make_unique<ConcreteRewardedAd>(sdk, rewardId, onStateChanged)),
      _rewardedTwo(std::make_unique<ConcreteRewardedAd>(sdk, rewardId, onStateChanged)) {}

bool RewardSlotAds::IsReadyAds() {
    if (_rewardedOne && _rewardedOne->IsReadyAds()) return true;
    return _rewardedTwo && _rewardedTwo->IsReadyAds();
}

bool RewardSlotAds::Show(const std::function<void()>& callback) {
    // Readiness is asked again here, so a call with no ready slot returns false and callback is
    // not passed on.
    if (_rewardedOne->IsReadyAds()) {
        _rewardedOne->Show(callback);
    } else if (_rewardedTwo->IsReadyAds()) {
        _rewardedTwo->Show(callback);
    } else {
        return false;
    }
    return true;
}

TypeLoadingAds RewardSlotAds::GetTypeLoadingAds() const {
    const auto either = [this](::TypeLoadingAds type) {
        return _rewardedOne->TypeLoadingAds() == type || _rewardedTwo->TypeLoadingAds() == type;
    };
    // The better state wins: Error beside Loading gives Loading, so Error comes out only when both
    // slots have failed.
    if (either(::TypeLoadingAds::Ready)) return ::TypeLoadingAds::Ready;
    if (either(::TypeLoadingAds::Loading)) return ::TypeLoadingAds::Loading;
    return ::TypeLoadingAds::Error;
}

} // namespace VeskoLibrary::Ads
