#pragma once

#include "engine/Component.h"
#include "services/PlacementAdsSdk.h"
#include "services/TypeLoadingAds.h"

#include <functional>
#include <memory>
#include <string>

namespace VeskoLibrary::Ads {

class PlacementAds;

// The rewarded placement of the placement network, registered as the network's listener. The
// reward is due only for a video of this placement that finished.
class RewardPlacementAds final : public Engine::Component, public IPlacementListener {
public:
    [[nodiscard]] ::TypeLoadingAds TypeLoadingAds() const { return _typeLoadingAds; }

    // Listens to the network of placementAds and starts loading the placement videoId.
    void Init(PlacementAds& placementAds, std::string videoId);
    // Whether the placement is ready; otherwise re-initialises the SDK if needed and retries a
    // failed load.
    [[nodiscard]] bool IsReadyAds();
    // Starts a new load.
    void Load();
    // Keeps callback for the finish notification and plays the video; false when not ready.
    bool Show(std::function<void()> callback);

    void OnPlacementReady(const std::string& placementId) override;
    void OnPlacementError(const std::string& message) override;
    void OnPlacementStart(const std::string& placementId) override { (void)placementId; }
    void OnPlacementFinish(const std::string& placementId, ShowResult result) override;

    // Stops listening: the network must not reach a destroyed listener.
    void OnDestroy() override;

private:
    [[nodiscard]] IPlacementAdsSdk* Sdk() const;
    // Tells the network that the placement's readiness may have changed.
    void StateChanged() const;

    ::TypeLoadingAds _typeLoadingAds = ::TypeLoadingAds::Loading;
    std::function<void()> OnGiveReward;
    Engine::Handle<PlacementAds> _placementAds;
    std::string _videoId;
    // The SDK listened to, kept so that the listener can leave it even after its network is gone.
    std::shared_ptr<IPlacementAdsSdk> _listenedSdk;
};

} // namespace VeskoLibrary::Ads
