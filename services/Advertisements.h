#pragma once

#include "services/AdsNetwork.h"
#include "services/Singleton.h"

#include "engine/Event.h"

#include <functional>
#include <vector>

namespace VeskoLibrary::Ads {

// The rewarded-ads front: the first network in list order that has a video ready serves it.
// Videos are only ever shown when the player asks for one.
class Advertisements final : public Singleton<Advertisements> {
public:
    struct Fields {
        bool _isTestMode = false;                             // use the networks' test mode
        std::vector<Engine::Handle<AdsNetwork>> _adsNetworks; // in order of priority
    };
    Fields fields;

    // Raised after a video's reward was granted (after the caller's callback).
    Engine::Event<> OnRewarded;

    // Starts every network, in list order, with the test-mode flag. Once per scene.
    void Init();
    // Asks the networks in list order and stops at the first that is ready.
    [[nodiscard]] bool IsReadyRewardAds();
    // Has the first network that can show a video show it; callback runs only when the reward is
    // earned. Nothing happens when none can.
    void ShowRewardAds(const std::function<void()>& callback);

    // Raised with the answer of IsReadyRewardAds after a network's state changed, while anything
    // listens (asking also retries failed loads, which then happens only while an offer shows).
    Engine::Event<bool> OnReadinessChanged;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void StateChanged();

    std::vector<Engine::ScopedConnection> _networkStates;
};

} // namespace VeskoLibrary::Ads
