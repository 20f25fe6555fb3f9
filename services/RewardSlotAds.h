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
    // onStateChanged (if set) runs after a video of either slot loaded, failed or closed.
    RewardSlotAds(IUnitIdAdsSdk& sdk, const std::string& rewardId, const std::function<void()>& onStateChanged = {});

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
