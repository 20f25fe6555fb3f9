#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

#include <functional>

namespace VeskoLibrary::Ads {

// One rewarded-video network behind the ads front.
class AdsNetwork : public Engine::Component {
public:
    // Starts the network, in its test mode when isTestMode.
    virtual void Init(bool isTestMode) = 0;
    // Whether a video is ready; asking also retries failed loads.
    [[nodiscard]] virtual bool IsReadyRewardAds() = 0;
    // Shows a video; callback runs only once the reward is earned. True when a video is shown.
    virtual bool ShowRewardAds(std::function<void()> callback) = 0;

    // Raised when a video of the network loaded, failed to load, or was shown or closed: its
    // readiness may have changed.
    Engine::Event<> OnStateChanged;
};

} // namespace VeskoLibrary::Ads
