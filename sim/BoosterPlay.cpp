// The booster player's part of the policy: every video it may watch, every gem offer it can buy.
// The limit on videos counts the shop's two-hour offers as the reward button's ten minutes, so the
// player who knows the game watches the offers first.

#include "sim/BalancePolicy.h"

#include "content/BoosterContent.h"
#include "content/GameWindows.h"
#include "core/Enums.h"
#include "engine/GameObject.h"
#include "services/HouseAdCard.h"
#include "state/BoosterSaveData.h"
#include "upgrades/AdsRewardCoinsItemBooster.h"
#include "upgrades/RewardCoinsItemBooster.h"

#include <algorithm>

namespace Idle::Sim {

namespace {

// The longest a video may take before the player gives up on it.
constexpr double LongestVideo = 120;

bool MayWatch() {
    return SimGame::State().Boosters().Videos().MayWatch();
}

bool Running(BoosterType type) {
    return SimGame::State().Boosters().Find(type) != nullptr;
}

std::string NameOf(const char* prefix, BoosterType type) {
    return prefix + std::string(Enums::NameOf(type));
}

} // namespace

void BalancePolicy::UseBoosters() {
    if (ShopHasUse()) VisitShop();
    if (!Running(BoosterType::AdsCoins) && MayWatch()) WatchVideo(Content::AdsRewardButtonName);
}

void BalancePolicy::WatchVideo(const std::string& button) {
    if (!_game.Press(button)) return;
    if (!Engine::GameObject::Find(VeskoLibrary::Ads::HouseAdCardName)) return; // no video was ready
    for (double waited = 0; waited < LongestVideo && Engine::GameObject::Find(VeskoLibrary::Ads::HouseAdCardName);
         waited += 1)
        _game.Wait(1);
    ++_log.videosWatched;
}

bool BalancePolicy::ShopHasUse() const {
    if (!_shopKnown) return true;
    for (const BoosterType type : _videoOffers)
        if (!Running(type) && MayWatch()) return true;
    const int gems = SimGame::State().Gems().Value();
    for (const auto& [type, price] : _gemOffers)
        if (!Running(type) && gems >= price) return true;
    return false;
}

void BalancePolicy::VisitShop() {
    _game.Click(Content::ShopButtonName);
    _game.Wait(0.4);
    if (!_shopKnown) {
        for (const auto* offer : Engine::World::Current().FindObjectsOfType<Game::UI::RewardCoinsItemBooster>())
            _gemOffers.emplace_back(offer->fields._boosterType, offer->fields._price);
        for (const auto* offer : Engine::World::Current().FindObjectsOfType<Game::UI::AdsRewardCoinsItemBooster>())
            _videoOffers.push_back(offer->fields._boosterType);
        std::sort(_gemOffers.begin(), _gemOffers.end(), [](const auto& a, const auto& b) {
            return Game::BoosterSaveData::MultiplierOf(a.first) > Game::BoosterSaveData::MultiplierOf(b.first);
        });
        std::sort(_videoOffers.begin(), _videoOffers.end(), [](BoosterType a, BoosterType b) {
            return Game::BoosterSaveData::MultiplierOf(a) > Game::BoosterSaveData::MultiplierOf(b);
        });
        _shopKnown = true;
    }
    for (const BoosterType type : _videoOffers)
        if (!Running(type) && MayWatch()) WatchVideo(NameOf(Content::VideoOfferPrefix, type));
    auto& gems = SimGame::State().Gems();
    for (const auto& [type, price] : _gemOffers) {
        if (Running(type) || gems.Value() < price) continue;
        const int before = gems.Value();
        if (_game.Press(NameOf(Content::GemOfferPrefix, type)) && gems.Value() < before) {
            _log.gemsSpent += before - gems.Value();
            ++_log.gemOffersBought;
        }
    }
    _game.Click(Content::CloseButtonName); // the shop covers the bar: its own button closes it
    _game.Wait(0.4);
}

} // namespace Idle::Sim
