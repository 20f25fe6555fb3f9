#pragma once

#include "services/TypeLoadingAds.h"
#include "services/UnitIdAdsSdk.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace VeskoLibrary::Ads {

// One video slot of the unit-id network: it loads a video at once, loads the next one as soon
// as a video is closed, and retries a failed load when asked whether it is ready.
class ConcreteRewardedAd final {
public:
    // Starts loading at once; onStateChanged (if set) runs after the video loaded, failed or
    // closed. The SDK must outlive the slot.
    ConcreteRewardedAd(IUnitIdAdsSdk& sdk, std::string rewardId, std::function<void()> onStateChanged = {});
    ConcreteRewardedAd(const ConcreteRewardedAd&) = delete;
    ConcreteRewardedAd& operator=(const ConcreteRewardedAd&) = delete;

    [[nodiscard]] ::TypeLoadingAds TypeLoadingAds() const { return _typeLoadingAds; }
    // Whether a loaded video waits; a slot whose load failed starts a new one and answers false.
    [[nodiscard]] bool IsReadyAds();
    // Keeps giveReward for the reward notification and plays the video if one is ready.
    void Show(std::function<void()> giveReward);

private:
    void CreateAndLoadAd();
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward();
    void HandleRewardedAdFailedToLoad();
    void HandleRewardedAdLoaded();
    void StateChanged() const;

    ::TypeLoadingAds _typeLoadingAds = ::TypeLoadingAds::Loading;
    std::unique_ptr<IRewardedVideo> rewardedAd;
    // The video replaced last: a new load starts inside the old video's closed notification, so
    // the old one must outlive that notification.
    std::unique_ptr<IRewardedVideo> _replacedAd;
    std::array<Engine::ScopedConnection, 4> _connections; // to rewardedAd's notifications
    std::function<void()> OnGiveReward;
    std::string _rewardId;
    IUnitIdAdsSdk* _sdk;
    std::function<void()> _onStateChanged;
};

} // namespace VeskoLibrary::Ads
