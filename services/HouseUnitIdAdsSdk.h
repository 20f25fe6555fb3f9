#pragma once

#include "services/UnitIdAdsSdk.h"

#include <memory>
#include <string>

namespace VeskoLibrary::Ads {

// The unit-id SDK of the house network: its videos are the game's own cards (HouseAdServer).
// The published test unit loads in test mode, filling at once.
class HouseUnitIdAdsSdk final : public IUnitIdAdsSdk {
public:
    void Initialize(std::function<void()> onComplete) override;
    [[nodiscard]] std::unique_ptr<IRewardedVideo> CreateRewardedAd(const std::string& unitId) override;
};

// One rewarded video of the house unit-id network.
class HouseRewardedVideo final : public IRewardedVideo {
public:
    explicit HouseRewardedVideo(bool testMode) : _testMode(testMode) {}

    void LoadAd(const AdRequest& request) override;
    [[nodiscard]] bool IsLoaded() const override { return _loaded && !_shown; }
    void Show() override;

private:
    bool _testMode;
    bool _loading = false;
    bool _loaded = false;
    bool _shown = false;
    // Answers that arrive after the video is gone are dropped.
    std::shared_ptr<HouseRewardedVideo*> _alive = std::make_shared<HouseRewardedVideo*>(this);
};

} // namespace VeskoLibrary::Ads
