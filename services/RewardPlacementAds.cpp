/*
 * Follows one rewarded placement: it asks the SDK to load, records the outcome from the
 * notifications and tells the owning network that its state changed. Readiness itself is always
 * asked of the SDK; the recorded state only decides whether a load is tried again.
 */
#include "services/RewardPlacementAds.h"

#include "services/PlacementAds.h"

namespace VeskoLibrary::Ads {

void RewardPlacementAds::Init(PlacementAds& placementAds, std::string videoId) {
    _placementAds = &placementAds;
    _videoId = std::move(videoId);
    // Leaves the previous SDK before joining the new one, so a repeated Init does not register
    // this listener twice.
    if (_listenedSdk) _listenedSdk->RemoveListener(*this);
    _listenedSdk = placementAds.fields.sdk;
    if (_listenedSdk) _listenedSdk->AddListener(*this);
    Load();
}

IPlacementAdsSdk* RewardPlacementAds::Sdk() const {
    return _listenedSdk.get();
}

bool RewardPlacementAds::IsReadyAds() {
    IPlacementAdsSdk* sdk = Sdk();
    if (!sdk) return false;
    if (sdk->IsReady(_videoId)) return true;
    if (PlacementAds* network = _placementAds.Get()) network->CheckAndTryInitialize();
    // Asking for readiness also drives the retry: after an error each check starts a new load,
    // while a pending load is left alone.
    if (_typeLoadingAds == ::TypeLoadingAds::Error) Load();
    return false;
}

void RewardPlacementAds::Load() {
    _typeLoadingAds = ::TypeLoadingAds::Loading;
    if (IPlacementAdsSdk* sdk = Sdk()) sdk->Load(_videoId);
}

bool RewardPlacementAds::Show(std::function<void()> callback) {
    OnGiveReward = std::move(callback);
    IPlacementAdsSdk* sdk = Sdk();
    if (!sdk || !sdk->IsReady(_videoId)) return false;
    sdk->Show(_videoId);
    return true;
}

void RewardPlacementAds::OnPlacementReady(const std::string& placementId) {
    if (placementId != _videoId) return;
    _typeLoadingAds = ::TypeLoadingAds::Ready;
    StateChanged();
}

void RewardPlacementAds::StateChanged() const {
    if (PlacementAds* network = _placementAds.Get()) network->OnStateChanged.Raise();
}

void RewardPlacementAds::OnPlacementError(const std::string& message) {
    (void)message; // whatever placement it concerns
    _typeLoadingAds = ::TypeLoadingAds::Error;
    StateChanged();
}

void RewardPlacementAds::OnPlacementFinish(const std::string& placementId, ShowResult result) {
    if (placementId != _videoId) return;
    // Only a video watched to its end earns the reward; a skipped or failed one just reports the
    // change of state.
    if (result == ShowResult::Finished && OnGiveReward) OnGiveReward();
    StateChanged();
}

void RewardPlacementAds::OnDestroy() {
    // The SDK keeps a plain pointer to this listener, so it must be removed before the object
    // goes.
    if (_listenedSdk) _listenedSdk->RemoveListener(*this);
    _listenedSdk.reset();
}

} // namespace VeskoLibrary::Ads
