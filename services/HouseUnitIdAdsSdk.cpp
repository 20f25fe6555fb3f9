/*
 * Hands out rewarded videos that are each filled and played by HouseAdServer and report back
 * through their events. A video is loaded, then shown once; the flags of the object track that
 * path. The server's answers reach it through a weak reference to _alive, so they are dropped once
 * the video is destroyed.
 */
#include "services/HouseUnitIdAdsSdk.h"

#include "engine/Application.h"
#include "services/HouseAdServer.h"
#include "services/SlotAds.h"

namespace VeskoLibrary::Ads {

void HouseUnitIdAdsSdk::Initialize(std::function<void()> onComplete) {
    if (onComplete) Engine::Application::Current().Post(std::move(onComplete));
}

std::unique_ptr<IRewardedVideo> HouseUnitIdAdsSdk::CreateRewardedAd(const std::string& unitId) {
    return std::make_unique<HouseRewardedVideo>(unitId == SlotAds::TestRewardedUnitId);
}

void HouseRewardedVideo::LoadAd(const AdRequest& request) {
    (void)request;
    // A failed fill clears both flags, so the same object may try again; after a successful one it
    // refuses for good.
    if (_loading || _loaded) return; // one load per object
    _loading = true;
    HouseAdServer::Instance().RequestFill(_testMode, [alive = std::weak_ptr(_alive)](bool filled) {
        if (alive.expired()) return;
        HouseRewardedVideo& video = **alive.lock();
        // The flags are set before the event is raised, so a handler can already rely on IsLoaded.
        video._loading = false;
        video._loaded = filled;
        (filled ? video.OnAdLoaded : video.OnAdFailedToLoad).Raise();
    });
}

void HouseRewardedVideo::Show() {
    if (!IsLoaded()) return;
    const bool playing = HouseAdServer::Instance().Play([alive = std::weak_ptr(_alive)](bool watchedToEnd) {
        // A handler may let go of this video: it is looked up again before each notification.
        if (watchedToEnd && !alive.expired()) (*alive.lock())->OnUserEarnedReward.Raise();
        if (!alive.expired()) (*alive.lock())->OnAdClosed.Raise();
    });
    // When the server does not start playing, the video stays loaded and can be shown later.
    _shown = playing;
}

} // namespace VeskoLibrary::Ads
