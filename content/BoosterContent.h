#pragma once

#include "engine/Transform.h"
#include "upgrades/AdsRewardCoins.h"
#include "upgrades/BoosterActivator.h"
#include "upgrades/ShopWindow.h"

namespace Idle::Content {

// Names for input scripts: the reward button of the main screen, and the shop's offers, which are
// "Offer <type>" (gems) and "Video Offer <type>" (video), for example "Offer TenfoldCoins".
inline constexpr const char* AdsRewardName = "Ads Reward";
inline constexpr const char* AdsRewardButtonName = "Ads Reward Button";
inline constexpr const char* AdsRewardTimerName = "Ads Reward Timer";
inline constexpr const char* CoinMultiplierName = "Coin Multiplier"; // "Coins ×3" while a booster runs
inline constexpr const char* AdvertisementsName = "Advertisements";

// The prefixes of the offers' button names.
inline constexpr const char* GemOfferPrefix = "Offer ";
inline constexpr const char* VideoOfferPrefix = "Video Offer ";

// Fills the shop's content area with one gem offer and one video offer of every shop booster
// type, and lists them on the shop.
void BuildShopOffers(Engine::Transform& content, Game::UI::ShopWindow& shop);

// The reward button on the main screen, above the damage row at the left edge.
Game::UI::AdsRewardCoins& BuildRewardButton(Engine::Transform& hudCanvas);

// The rewarded-ads front with its two networks (the unit-id one first), whose test mode comes from
// the house network's settings; and the booster activator.
void BuildAdvertisements();
// The booster activator, and the coins' multiplier it gives the boosters to, above the reward button.
Game::BoosterActivator& BuildBoosterActivator(Engine::Transform& hudCanvas);

} // namespace Idle::Content
