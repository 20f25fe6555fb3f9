#pragma once

#include "services/AdsNetwork.h"
#include "services/PlacementAdsSdk.h"

#include <memory>
#include <string>

namespace VeskoLibrary::Ads {

class RewardPlacementAds;

// The placement network: rewarded videos addressed by a game id and a placement id.
class PlacementAds final : public AdsNetwork {
public:
    struct Fields {
        std::string _androidAdvertId;      // the game id in use
        std::string _iosAdvertId;          // the game id of another platform; not used here
        std::string _rewardVideoAndroidId; // the rewarded placement
        Engine::Handle<RewardPlacementAds> _rewardPlacementAds;
        std::shared_ptr<IPlacementAdsSdk> sdk; // the network's SDK; none: the house network
    };
    Fields fields;

    // Starts the SDK (in test mode when isTestMode) and the rewarded placement.
    void Init(bool isTestMode) override;
    [[nodiscard]] bool IsReadyRewardAds() override;
    bool ShowRewardAds(std::function<void()> callback) override;

    // Initialises the SDK with the game id unless it already is.
    void CheckAndTryInitialize();
    // The SDK (nullptr before Init).
    [[nodiscard]] IPlacementAdsSdk* Sdk() const { return fields.sdk.get(); }

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    bool _isTestMode = false;
    std::string _advertId;
};

} // namespace VeskoLibrary::Ads
