#pragma once

#include "engine/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace VeskoLibrary::Ads {

// What a load asks of the unit-id network; the default request asks for nothing special.
struct AdRequest {};

// One rewarded video of the unit-id network: a fresh object per load. Each notification is
// raised at most once per load or show, on the main thread, never inside a call to the object.
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;

    Engine::Event<> OnAdLoaded;
    Engine::Event<> OnAdFailedToLoad;
    Engine::Event<> OnAdClosed;         // the player left the video, watched or not
    Engine::Event<> OnUserEarnedReward; // the video was watched to its end

    // Starts loading; later OnAdLoaded or OnAdFailedToLoad.
    virtual void LoadAd(const AdRequest& request) = 0;
    // True from the loaded report until the video has been shown.
    [[nodiscard]] virtual bool IsLoaded() const = 0;
    // Plays the loaded video over the game.
    virtual void Show() = 0;
};

// The unit-id network's SDK, addressed by ad unit ids.
class IUnitIdAdsSdk {
public:
    virtual ~IUnitIdAdsSdk() = default;

    // Starts the SDK; onComplete (if set) runs when it is ready. Called once, before any video.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // A new rewarded-video object for an ad unit.
    [[nodiscard]] virtual std::unique_ptr<IRewardedVideo> CreateRewardedAd(const std::string& unitId) = 0;
};

} // namespace VeskoLibrary::Ads
