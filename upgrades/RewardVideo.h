#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "services/Advertisements.h"

#include <functional>

namespace Idle::Game::UI {

// Whether the ads front has a rewarded video ready (false once the services are gone at quit).
[[nodiscard]] inline bool IsRewardVideoReady() {
    auto* ads = VeskoLibrary::Ads::Advertisements::Instance();
    return ads && ads->IsReadyRewardAds();
}

// Calls show with whether a rewarded video is ready now and again at every change the ads front
// reports, for as long as the returned connection lives.
[[nodiscard]] inline Engine::ScopedConnection FollowRewardVideoReadiness(const std::function<void(bool)>& show) {
    auto* ads = VeskoLibrary::Ads::Advertisements::Instance();
    show(ads && ads->IsReadyRewardAds());
    return ads ? ads->OnReadinessChanged.Connect(show) : Engine::ScopedConnection();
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
