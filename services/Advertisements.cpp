#include "services/Advertisements.h"

namespace VeskoLibrary::Ads {

void Advertisements::Init() {
    for (const auto& network : fields._adsNetworks)
        if (AdsNetwork* live = network.Get()) live->Init(fields._isTestMode);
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
        if (live && live->ShowRewardAds([self = Engine::Handle<Advertisements>(this), callback] {
                if (callback) callback();
                if (Advertisements* front = self.Get()) front->OnRewarded.Raise();
            }))
            return;
    }
}

void Advertisements::OnCloned(const Engine::CloneMap& map) {
    for (auto& network : fields._adsNetworks) map.Remap(network);
}

} // namespace VeskoLibrary::Ads
