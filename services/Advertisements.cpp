/*
 * Offers several ad networks as one, trying them in list order and skipping handles that are
 * empty.
 */
#include "services/Advertisements.h"

namespace VeskoLibrary::Ads {

void Advertisements::Init() {
    // Dropping the old connections keeps a repeated Init from hearing each network twice.
    _networkStates.clear();
    for (const auto& network : fields._adsNetworks) {
        AdsNetwork* live = network.Get();
        if (!live) continue;
        // Connected before Init, so a change raised during start-up is heard too.
        _networkStates.push_back(live->OnStateChanged.Connect(this, &Advertisements::StateChanged));
        live->Init(fields._isTestMode);
    }
}

void Advertisements::StateChanged() {
    if (OnReadinessChanged.HasListeners()) OnReadinessChanged.Raise(IsReadyRewardAds());
}

bool Advertisements::IsReadyRewardAds() {
    for (const auto& network : fields._adsNetworks) {
        AdsNetwork* live = network.Get();
        if (live && live->IsReadyRewardAds()) return true;
    }
    return false;
}

void Advertisements::ShowRewardAds(const std::function<void()>& callback) {
    for (const auto& network : fields._adsNetworks) {
        AdsNetwork* live = network.Get();
        // The reward may come after this call returns, so the lambda copies the callback and holds
        // the front by handle: if the front is gone by then, the callback still runs and only
        // OnRewarded is skipped.
        if (live && live->ShowRewardAds([self = Engine::Handle<Advertisements>(this), callback] {
                if (callback) callback();
                if (Advertisements* front = self.Get()) front->OnRewarded.Raise();
            })) {
            StateChanged(); // the video shown is no longer ready
            return;
        }
    }
}

void Advertisements::OnCloned(const Engine::CloneMap& map) {
    for (auto& network : fields._adsNetworks) map.Remap(network);
}

} // namespace VeskoLibrary::Ads
