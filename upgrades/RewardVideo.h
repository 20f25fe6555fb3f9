#pragma once

#include "engine/Object.h"
#include "services/Advertisements.h"

namespace Idle::Game::UI {

// Whether the ads front has a rewarded video ready (false once the services are gone at quit).
[[nodiscard]] inline bool IsRewardVideoReady() {
    auto* ads = VeskoLibrary::Ads::Advertisements::Instance();
    return ads && ads->IsReadyRewardAds();
}

// Shows a rewarded video if one is ready; owner's reward runs only once the video is watched to its
// end, and not at all if owner is gone by then.
template <class Owner>
void ShowRewardVideo(Owner& owner, void (Owner::*reward)()) {
    if (!IsRewardVideoReady()) return;
    VeskoLibrary::Ads::Advertisements::Instance()->ShowRewardAds(
        [self = Engine::Handle<Owner>(&owner), reward] {
            if (Owner* live = self.Get()) (live->*reward)();
        });
}

} // namespace Idle::Game::UI
