/*
 * Serves placement videos by keeping a loading and a ready flag for each placement id and leaving
 * the filling and playing to HouseAdServer. Load asks for a fill, the answer sets the ready flag,
 * and Show plays the video, clears the flag and loads the placement again once the video has
 * ended. Server answers go to the listeners as they arrive; outcomes known inside Load or Show are
 * posted first. Callbacks hold _alive weakly, so an answer that comes after the SDK is gone does
 * nothing.
 */
#include "services/HousePlacementAdsSdk.h"

#include "engine/Application.h"
#include "services/HouseAdServer.h"

#include <algorithm>

namespace VeskoLibrary::Ads {

void HousePlacementAdsSdk::Initialize(const std::string& gameId, bool testMode) {
    (void)gameId; // the house network serves this game alone
    _initialized = true;
    _testMode = testMode;
}

void HousePlacementAdsSdk::AddListener(IPlacementListener& listener) {
    _listeners.push_back(&listener);
}

void HousePlacementAdsSdk::RemoveListener(IPlacementListener& listener) {
    std::erase(_listeners, &listener);
}

void HousePlacementAdsSdk::Deliver(const std::function<void(IPlacementListener&)>& notify) {
    // Works from a copy, because a listener may add or remove listeners while it is being
    // notified. One added during the round waits for the next notification.
    const std::vector<IPlacementListener*> listeners = _listeners;
    for (IPlacementListener* listener : listeners) {
        // A listener removed by an earlier one in this round is not reached.
        if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) notify(*listener);
    }
}

void HousePlacementAdsSdk::Notify(std::function<void(IPlacementListener&)> notify) {
    Engine::Application::Current().Post([alive = std::weak_ptr(_alive), notify = std::move(notify)] {
        if (!alive.expired()) (*alive.lock())->Deliver(notify);
    });
}

void HousePlacementAdsSdk::Load(const std::string& placementId) {
    if (!_initialized) {
        Notify([](IPlacementListener& l) { l.OnPlacementError("the ads SDK is not initialised"); });
        return;
    }
    Placement& placement = _placements[placementId];
    // A repeated load is dropped without any notification: the pending answer, or the ready video,
    // already serves it.
    if (placement.loading || placement.ready) return;
    placement.loading = true;
    HouseAdServer::Instance().RequestFill(
        _testMode, [alive = std::weak_ptr(_alive), placementId](bool filled) {
            if (alive.expired()) return;
            HousePlacementAdsSdk& sdk = **alive.lock();
            Placement& loaded = sdk._placements[placementId];
            loaded.loading = false;
            loaded.ready = filled;
            sdk.Deliver([&](IPlacementListener& l) {
                if (filled)
                    l.OnPlacementReady(placementId);
                else
                    l.OnPlacementError("no video to fill placement " + placementId);
            });
        });
}

bool HousePlacementAdsSdk::IsReady(const std::string& placementId) const {
    // A lookup with find, so asking about an unknown placement does not create an entry for it.
    const auto it = _placements.find(placementId);
    return it != _placements.end() && it->second.ready;
}

void HousePlacementAdsSdk::Show(const std::string& placementId) {
    if (!IsReady(placementId)) {
        Finish(placementId, ShowResult::Failed);
        return;
    }
    const bool playing =
        HouseAdServer::Instance().Play([alive = std::weak_ptr(_alive), placementId](bool watchedToEnd) {
            if (alive.expired()) return;
            HousePlacementAdsSdk& sdk = **alive.lock();
            const ShowResult result = watchedToEnd ? ShowResult::Finished : ShowResult::Skipped;
            sdk.Deliver([&](IPlacementListener& l) { l.OnPlacementFinish(placementId, result); });
            // Comes after the finish notification, so listeners hear the end of one video before
            // anything about the next.
            sdk.Load(placementId); // the next video of the placement
        });
    if (!playing) {
        Finish(placementId, ShowResult::Failed);
        return;
    }
    // Without this the Load that follows the show would return at its ready check, and the
    // placement would not be filled again.
    _placements[placementId].ready = false;
    Notify([placementId](IPlacementListener& l) { l.OnPlacementStart(placementId); });
}

void HousePlacementAdsSdk::Finish(const std::string& placementId, ShowResult result) {
    Notify([placementId, result](IPlacementListener& l) { l.OnPlacementFinish(placementId, result); });
}

} // namespace VeskoLibrary::Ads
