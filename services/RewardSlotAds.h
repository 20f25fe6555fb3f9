#pragma once

#include "services/ConcreteRewardedAd.h"

#include <functional>
#include <memory>
#include <string>

namespace VeskoLibrary::Ads {

// Two independently loaded video slots, so that a second video can be ready while the first
// one reloads. The first slot serves whenever it is ready.
class RewardSlotAds final {
public:
    // Both slots start loading at once, the first one first.
    RewardSlotAds(IUnitIdAdsSdk& sdk, const std::string& rewardId);

    // Asks the second slot only when the first is not ready.
    [[nodiscard]] bool IsReadyAds();
    // Shows the first ready slot's video; false when neither is ready.
    bool Show(const std::function<void()>& callback);
    // Ready if either slot is, else Loading if either is, else Error.
    [[nodiscard]] ::TypeLoadingAds GetTypeLoadingAds() const;

private:
    std::unique_ptr<ConcreteRewardedAd> _rewardedOne;
    std::unique_ptr<ConcreteRewardedAd> _rewardedTwo;
};

} // namespace VeskoLibrary::Ads
