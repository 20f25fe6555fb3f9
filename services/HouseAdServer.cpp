/*
 * Plays the part of an ad network inside the game. RequestFill draws the result of a load at once
 * and queues it with its due time, and the AnswerDue routine delivers it when game time gets
 * there; Play puts up a card and passes on its outcome. Results travel through Answer, so a
 * caller's callback does not run inside its own request.
 */
#include "services/HouseAdServer.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace VeskoLibrary::Ads {

namespace {
constexpr const char* ServerObjectName = "House Ads";
constexpr std::uint64_t FillSeedSalt = 0x6164735f66696c6cULL; // its own draws, apart from the game's
} // namespace

HouseAdServer& HouseAdServer::Instance() {
    // Searched for on each call instead of cached, so no pointer to a server outlives its scene.
    const std::vector<HouseAdServer*> found = Engine::FindObjectsOfType<HouseAdServer>();
    if (!found.empty()) return *found.front();
    return Engine::GameObject::Create(ServerObjectName).AddComponent<HouseAdServer>();
}

void HouseAdServer::Awake() {
    _settings = HouseAdsSettings::Load();
    _random.seed(Engine::Application::Current().Seed() ^ FillSeedSalt);
}

void HouseAdServer::Answer(std::function<void(bool)> done, bool value) {
    Engine::Application::Current().Post([done = std::move(done), value] { done(value); });
}

void HouseAdServer::RequestFill(bool testMode, std::function<void(bool filled)> done) {
    if (testMode) {
        Answer(std::move(done), true);
        return;
    }
    // Draws lie from 0 up to but not including 1, so a rate of 0 never fills and a rate of 1
    // always does.
    const bool filled = std::uniform_real_distribution<double>(0, 1)(_random) < _settings.fillRate;
    _pending.push_back({Engine::Time::GameTime() + _settings.loadSeconds, filled, std::move(done)});
    AnswerPendingLater();
}

void HouseAdServer::OnEnable() {
    AnswerPendingLater();
}

void HouseAdServer::AnswerPendingLater() {
    // One routine serves the whole queue, including loads added while it waits.
    if (!_pending.empty() && !_answering.IsRunning()) _answering = StartRoutine(AnswerDue());
}

Engine::Routine HouseAdServer::AnswerDue() {
    while (!_pending.empty()) {
        // Waiting comes before the check, so even a load time of 0 is not answered in the frame of
        // the request.
        co_await Engine::NextFrame{};
        const double now = Engine::Time::GameTime();
        std::vector<PendingFill> due;
        std::erase_if(_pending, [&](PendingFill& fill) {
            if (fill.dueAt > now) return false;
            due.push_back(std::move(fill));
            return true;
        });
        for (PendingFill& fill : due) Answer(std::move(fill.done), fill.filled);
    }
}

bool HouseAdServer::Play(std::function<void(bool watchedToEnd)> done) {
    if (IsPlaying()) return false;
    _card = &HouseAdCard::Show(_settings.videoSeconds,
                               [done = std::move(done)](bool watchedToEnd) { Answer(done, watchedToEnd); });
    return true;
}

} // namespace VeskoLibrary::Ads
