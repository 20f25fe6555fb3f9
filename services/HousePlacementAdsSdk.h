#pragma once

#include "services/PlacementAdsSdk.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VeskoLibrary::Ads {

// The placement SDK of the house network: its videos are the game's own cards (HouseAdServer).
// Initialised in test mode, every load fills at once. After a show it loads the placement again.
class HousePlacementAdsSdk final : public IPlacementAdsSdk {
public:
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    void Initialize(const std::string& gameId, bool testMode) override;
    void AddListener(IPlacementListener& listener) override;
    void RemoveListener(IPlacementListener& listener) override;
    void Load(const std::string& placementId) override;
    [[nodiscard]] bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId) override;

    [[nodiscard]] bool TestMode() const { return _testMode; }

private:
    struct Placement {
        bool loading = false;
        bool ready = false;
    };

    // Runs notify for every listener now.
    void Deliver(const std::function<void(IPlacementListener&)>& notify);
    // Runs notify for every listener at the start of the next frame, if this SDK still lives.
    void Notify(std::function<void(IPlacementListener&)> notify);
    void Finish(const std::string& placementId, ShowResult result);

    bool _initialized = false;
    bool _testMode = false;
    std::vector<IPlacementListener*> _listeners;
    std::map<std::string, Placement> _placements;
    std::shared_ptr<HousePlacementAdsSdk*> _alive = std::make_shared<HousePlacementAdsSdk*>(this);
};

} // namespace VeskoLibrary::Ads
