#pragma once

#include "services/AdsNetwork.h"
#include "services/RewardSlotAds.h"
#include "services/UnitIdAdsSdk.h"

#include <memory>
#include <string>

namespace VeskoLibrary::Ads {

// The unit-id network: rewarded videos addressed by an ad unit id, kept in two slots.
class SlotAds final : public AdsNetwork {
public:
    // The unit id that the network's maker publishes for testing rewarded videos.
    static constexpr const char* TestRewardedUnitId = "ca-app-pub-3940256099942544/5224354917";

    struct Fields {
        std::string _rewardId;              // the production ad unit id
        std::shared_ptr<IUnitIdAdsSdk> sdk; // the network's SDK; none: the house network
    };
    Fields fields;

    // Starts the SDK and both slots, on the test unit in test mode.
    void Init(bool isTestMode) override;
    [[nodiscard]] bool IsReadyRewardAds() override;
    bool ShowRewardAds(std::function<void()> callback) override;

    // The unit id in use (empty before Init).
    [[nodiscard]] const std::string& UnitId() const { return _unitId; }
    // The two slots (nullptr before Init).
    [[nodiscard]] const RewardSlotAds* Slots() const { return _rewardSlotAds.get(); }

private:
    const std::string _rewardTestId = TestRewardedUnitId;
    std::string _unitId;
    std::unique_ptr<RewardSlotAds> _rewardSlotAds;
};

} // namespace VeskoLibrary::Ads
