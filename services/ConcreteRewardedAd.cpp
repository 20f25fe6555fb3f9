/*
 * Keeps one video slot filled: CreateAndLoadAd builds a video, hooks up its four notifications and
 * starts the load, and the handlers record the outcome in _typeLoadingAds and pass it on through
 * StateChanged. Closing a video leads straight back to CreateAndLoadAd.
 */
#include "services/ConcreteRewardedAd.h"

namespace VeskoLibrary::Ads {

ConcreteRewardedAd::ConcreteRewardedAd(IUnitIdAdsSdk& sdk, std::string rewardId,
                                       std::function<void()> onStateChanged)
    : _rewardId(std::move(rewardId)), _sdk(&sdk), _onStateChanged(std::move(onStateChanged)) {
    CreateAndLoadAd();
}

void ConcreteRewardedAd::CreateAndLoadAd() {
    _typeLoadingAds = ::TypeLoadingAds::Loading;
    // This also destroys the video replaced the time before, so the slot holds two at most.
    _replacedAd = std::move(rewardedAd);
    rewardedAd = _sdk->CreateRewardedAd(_rewardId);
    // The new connections let go of the replaced video's notifications.
    _connections = {rewardedAd->OnAdClosed.Connect(this, &ConcreteRewardedAd::HandleRewardedAdClosed),
                    rewardedAd->OnUserEarnedReward.Connect(this, &ConcreteRewardedAd::HandleUserEarnedReward),
                    rewardedAd->OnAdFailedToLoad.Connect(this, &ConcreteRewardedAd::HandleRewardedAdFailedToLoad),
                    rewardedAd->OnAdLoaded.Connect(this, &ConcreteRewardedAd::HandleRewardedAdLoaded)};
    // Loading starts after the connections are made, so a notification raised inside LoadAd is not
    // missed.
    rewardedAd->LoadAd(AdRequest{});
}

bool ConcreteRewardedAd::IsReadyAds() {
    if (rewardedAd && rewardedAd->IsLoaded()) return true;
    if (_typeLoadingAds == ::TypeLoadingAds::Error) CreateAndLoadAd();
    return false;
}

void ConcreteRewardedAd::Show(std::function<void()> giveReward) {
    OnGiveReward = std::move(giveReward);
    // IsReadyAds restarts a failed load, so a Show that plays nothing can still bring the next
    // video.
    if (IsReadyAds()) rewardedAd->Show();
}

void ConcreteRewardedAd::HandleRewardedAdClosed() {
    // Reloading first means onStateChanged no longer sees the closed video's Ready state.
    CreateAndLoadAd();
    StateChanged();
}

void ConcreteRewardedAd::HandleRewardedAdFailedToLoad() {
    _typeLoadingAds = ::TypeLoadingAds::Error;
    StateChanged();
}

void ConcreteRewardedAd::HandleRewardedAdLoaded() {
    _typeLoadingAds = ::TypeLoadingAds::Ready;
    StateChanged();
}

void ConcreteRewardedAd::StateChanged() const {
    if (_onStateChanged) _onStateChanged();
}

void ConcreteRewardedAd::HandleUserEarnedReward() {
    if (OnGiveReward) OnGiveReward();
}

} // namespace VeskoLibrary::Ads
