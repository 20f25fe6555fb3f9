#pragma once

#include <string>

namespace VeskoLibrary::Ads {

// How a shown placement video ended.
enum class ShowResult { Failed, Skipped, Finished };

// Hears the placement network's notifications, on the main thread, never inside a call to the SDK.
class IPlacementListener {
public:
    virtual ~IPlacementListener() = default;

    virtual void OnPlacementReady(const std::string& placementId) = 0;
    virtual void OnPlacementError(const std::string& message) = 0;
    virtual void OnPlacementStart(const std::string& placementId) = 0;
    virtual void OnPlacementFinish(const std::string& placementId, ShowResult result) = 0;
};

// The placement network's SDK, addressed by a game id and placement ids. After a show it loads
// the placement's next video by itself and reports it ready again.
class IPlacementAdsSdk {
public:
    virtual ~IPlacementAdsSdk() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    // Listeners stay registered until removed; remove one before it is destroyed.
    virtual void AddListener(IPlacementListener& listener) = 0;
    virtual void RemoveListener(IPlacementListener& listener) = 0;
    // Starts loading a placement; later a ready or an error notification.
    virtual void Load(const std::string& placementId) = 0;
    [[nodiscard]] virtual bool IsReady(const std::string& placementId) const = 0;
    // Plays the placement's video; later a start and a finish notification.
    virtual void Show(const std::string& placementId) = 0;
};

} // namespace VeskoLibrary::Ads
