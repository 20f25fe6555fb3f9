/*
 * Builds the booster and advertisement objects of the game scene and links their components
 * through pointers in their fields. BuildShopOffers walks the Offers table: AddOfferCell makes the
 * part that gem and video cells share, and AddGemOffer or AddVideoOffer completes it with a button
 * face and an offer component. The reward button follows the same pattern on the main screen, with
 * two overlapping states, a switcher given both, and a timer added before the component that uses
 * it. The public builders share constants but no state.
 */
#include "content/BoosterContent.h"

#include "content/BuilderNames.h"
#include "content/Hud.h"
#include "content/Widgets.h"
#include "core/Enums.h"
#include "services/Advertisements.h"
#include "services/HouseAdsSettings.h"
#include "services/LocalizationTmp.h"
#include "services/PlacementAds.h"
#include "services/RewardPlacementAds.h"
#include "services/SlotAds.h"
#include "ui/SwitchSceneObject.h"
#include "upgrades/AdsRewardCoinsItemBooster.h"
#include "upgrades/CoinMultiplierDisplay.h"
#include "upgrades/RewardCoinsItemBooster.h"

#include <string>

namespace Idle::Content {
namespace {

constexpr Color Gold{1, 0.85f, 0.35f, 1};
constexpr Color GemButton{1, 0.82f, 0.3f, 1};
constexpr Color VideoButton{0.62f, 0.45f, 1, 1};
constexpr float OfferHeading = 70; // room of the shop's caption above the offers
constexpr Vector2 OfferButton{300, 84};
const Place DurationPlace{{0, 1}, {1, 1}, {0.5f, 1}, {0, -72}, {-24, 36}};

// The shop's offers: the type, its gem price and whether a video grants it too. Only the two
// smallest are offered for a video, within the limit on videos; the gem prices, 100 gems for each
// +100 %, are chosen with the simulator's booster player (Data/Boosters/README.md).
constexpr struct {
    // Its name goes into the object names and the title's text key, so a new row also needs a
    // localised text such as "Booster_TripleCoins".
    BoosterType type;
    int price;
    // True adds a second cell in the right column of the same row; false leaves that half empty.
    bool video;
} Offers[] = {{BoosterType::DoubleCoins, 200, true},
              {BoosterType::TripleCoins, 300, true},
              {BoosterType::FourfoldCoins, 400, false},
              {BoosterType::FivefoldCoins, 500, false},
              {BoosterType::TenfoldCoins, 1000, false}};

// The pieces every offer has: its cell, the two states and the button.
struct OfferParts {
    // Carries the title, the switcher, the timer and the offer component outside the two states,
    // so hiding a state doesn't hide them.
    GameObject* cell = nullptr;
    GameObject* offer = nullptr;
    GameObject* button = nullptr;
    GameObject* duration = nullptr; // the line under the title: how long the booster runs
    // Filled by AddOfferCell; the caller copies it into the base part of its own component's
    // fields.
    GameUI::ItemBoosterFields fields;
};

Place CellPlace(int row, int column, int rows) {
    const float top = 1 - static_cast<float>(row) / static_cast<float>(rows);
    const float bottom = 1 - static_cast<float>(row + 1) / static_cast<float>(rows);
    const float left = 0.5f * static_cast<float>(column);
    return {{left, bottom}, {left + 0.5f, top}, {0.5f, 0.5f}, {}, {-16, -14}};
}

// Builds what gem and video offers have in common. The two states cover the same area, so one at a
// time should show, while the title stays above both. Every object's name starts with buttonName,
// which keeps the two cells of one type apart. The button has no face yet and the cell no offer
// component; the caller must add both.
OfferParts AddOfferCell(Transform& grid, BoosterType type, int row, int column, int rows,
                        const std::string& buttonName, Color buttonColor) {
    const std::string typeName(Enums::NameOf(type));
    OfferParts parts;
    parts.cell = &UiObject(buttonName + " Cell", grid, CellPlace(row, column, rows));
    AddImage(*parts.cell, "Sprites/OfferBackground.svg", White, false);
    Transform& cell = parts.cell->GetTransform();
    AddLocalizedLabel(UiObject(buttonName + " Title", cell, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -18}, {-24, 52}}),
                      40, White, TextAlignment::Center, "Booster_" + typeName)
        .fields.font = BoldFont;

    parts.offer = &UiObject(buttonName + " Offer State", cell, Fill());
    parts.duration = &UiObject(buttonName + " Duration", parts.offer->GetTransform(), DurationPlace);
    AddLocalizedLabel(*parts.duration, 28, Caption, TextAlignment::Center, "Booster_ForTwoHours");
    parts.button = &UiObject(buttonName, parts.offer->GetTransform(),
                             {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 18}, OfferButton});
    Engine::Image& face = AddImage(*parts.button, "Sprites/Button.svg", buttonColor, true);
    auto& button = parts.button->AddComponent<Engine::Button>();
    parts.button->AddComponent<ButtonStateTint>().fields = {&button, &face, buttonColor};

    GameObject& countdown = UiObject(buttonName + " Countdown", cell, Fill());
    AddLocalizedLabel(UiObject(buttonName + " Active", countdown.GetTransform(),
                               {{0, 1}, {1, 1}, {0.5f, 1}, {0, -76}, {-24, 36}}),
                      28, Caption, TextAlignment::Center, "Shop_Active");
    Engine::TextLabel& time = AddLabel(UiObject(buttonName + " Timer", countdown.GetTransform(),
                                                {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {400, 72}}),
                                       56, Gold, TextAlignment::Center);
    time.fields.font = BoldFont;

    auto& switcher = parts.cell->AddComponent<VeskoLibrary::UI::SwitchSceneObject>();
    switcher.fields = {true, parts.offer, &countdown};
    // The timer before the offer, so that it is enabled when the offer starts it.
    auto& timer = parts.cell->AddComponent<Game::Timer>();
    // Filled by position, so the order must follow the members of ItemBoosterFields.
    parts.fields = {type, &switcher, &timer, &time, &button};
    return parts;
}

// The button's face: an icon at the left and a text beside it.
Engine::TextLabel& AddButtonFace(GameObject& button, const std::string& icon) {
    AddImage(UiObject(button.Name() + " Icon", button.GetTransform(),
                      {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 4}, {60, 60}}),
             icon, White, false);
    // The icon covers 16 to 76 units from the left. The width cut of 92 and the shift of 36 give
    // the text a left margin of 46 + 36 = 82 and a right margin of 46 - 36 = 10, so it starts 6
    // units after the icon.
    Engine::TextLabel& text = AddLabel(UiObject(button.Name() + " Text", button.GetTransform(),
                                                {{0, 0}, {1, 1}, {0.5f, 0.5f}, {36, 4}, {-92, -16}}),
                                       36, White, TextAlignment::Center);
    text.fields.font = BoldFont;
    // No text key is attached: the gem offer uses the label for its price, and the video offer
    // adds the localisation itself.
    return text;
}

GameUI::ItemBooster& AddGemOffer(Transform& grid, BoosterType type, int price, int row, int rows) {
    OfferParts parts =
        AddOfferCell(grid, type, row, 0, rows, GemOfferPrefix + std::string(Enums::NameOf(type)), GemButton);
    Engine::TextLabel& priceLabel = AddButtonFace(*parts.button, "Sprites/Gem.svg");
    auto& offer = parts.cell->AddComponent<GameUI::RewardCoinsItemBooster>();
    // The cast to the base type assigns just the shared part of the fields; the offer's own
    // members are set one by one below.
    static_cast<GameUI::ItemBoosterFields&>(offer.fields) = parts.fields;
    offer.fields._price = price;
    offer.fields._tmpPrice = &priceLabel;
    return offer;
}

GameUI::ItemBooster& AddVideoOffer(Transform& grid, BoosterType type, int row, int rows) {
    OfferParts parts = AddOfferCell(grid, type, row, 1, rows,
                                    VideoOfferPrefix + std::string(Enums::NameOf(type)), VideoButton);
    Engine::TextLabel& watch = AddButtonFace(*parts.button, "Sprites/IconVideo.svg");
    watch.GetGameObject().AddComponent<GameSpace::LocalizationTmp>().fields._keyLocalization = "Shop_Watch";
    // In the duration's place while the limit on videos holds.
    GameObject& wait = UiObject(parts.button->Name() + " Wait", parts.offer->GetTransform(), DurationPlace);
    Engine::TextLabel& waitText = AddLabel(wait, 28, Gold, TextAlignment::Center);
    waitText.fields.wrap = false;
    waitText.fields.fitToRect = true;
    // Hidden at first, since the duration line occupies the same place. The offer component gets
    // both lines, so it can show one instead of the other.
    wait.SetActive(false);
    auto& offer = parts.cell->AddComponent<GameUI::AdsRewardCoinsItemBooster>();
    static_cast<GameUI::ItemBoosterFields&>(offer.fields) = parts.fields;
    offer.fields._tmpWait = &waitText;
    offer.fields._offerLine = parts.duration;
    return offer;
}

} // namespace

// Appends to the shop's list in table order, the gem offer before the video offer of the same row,
// so the five rows give seven entries. The grid is anchored at the bottom and 70 units shorter
// than the content, which frees the strip at the top for the caption. A second call on the same
// shop would append the offers again.
void BuildShopOffers(Transform& content, GameUI::ShopWindow& shop) {
    GameObject& grid =
        UiObject("Shop Offers", content, {{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -OfferHeading}});
    constexpr int rows = static_cast<int>(std::size(Offers));
    for (int row = 0; row < rows; ++row) {
        const auto& o = Offers[row];
        shop.shop._listBoosters.push_back(&AddGemOffer(grid.GetTransform(), o.type, o.price, row, rows));
        if (o.video) shop.shop._listBoosters.push_back(&AddVideoOffer(grid.GetTransform(), o.type, row, rows));
    }
}

GameUI::AdsRewardCoins& BuildRewardButton(Transform& hudCanvas) {
    GameObject& root =
        UiObject(AdsRewardName, hudCanvas, {{0, 0}, {0, 0}, {0, 0}, {RewardButtonX, RewardButtonY}, {RewardButtonWidth, RewardButtonHeight}});
    GameObject& button = UiObject(AdsRewardButtonName, root.GetTransform(), Fill());
    Engine::Image& face = AddImage(button, "Sprites/RewardPill.svg", White, true);
    auto& press = button.AddComponent<Engine::Button>();
    button.AddComponent<ButtonStateTint>().fields = {&press, &face};
    AddImage(UiObject("Ads Reward Icon", button.GetTransform(),
                      {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {22, 4}, {96, 96}}),
             "Sprites/IconVideo.svg", White, false);
    // Both states use these two places, so the texts don't jump when the countdown replaces the
    // button. The title ends 2 units above the middle and the other line starts 2 below it. The
    // shift of 60 and the cut of 150 give a left margin of 75 + 60 = 135, clear of the icon that
    // ends at 118, and a right margin of 15.
    const Place title{{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {60, 2}, {-150, 52}};
    const Place line{{0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {60, -2}, {-150, 40}};
    AddLocalizedLabel(UiObject("Ads Reward Title", button.GetTransform(), title), 40, White,
                      TextAlignment::Center, "Booster_AdsCoins")
        .fields.font = BoldFont;
    Engine::TextLabel& status = AddLabel(UiObject("Ads Reward Status", button.GetTransform(), line), 28,
                                         White, TextAlignment::Center);
    status.fields.wrap = false;
    status.fields.fitToRect = true; // "Next video in 3h 12m" in the longer languages

    GameObject& countdown = UiObject("Ads Reward Countdown", root.GetTransform(), Fill());
    AddImage(countdown, "Sprites/RewardPillActive.svg", White, true);
    AddImage(UiObject("Ads Reward Coin", countdown.GetTransform(),
                      {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {22, 4}, {96, 96}}),
             "Sprites/Coin.svg", White, false);
    AddLocalizedLabel(UiObject("Ads Reward Active", countdown.GetTransform(), title), 36, Caption,
                      TextAlignment::Center, "Booster_AdsCoins");
    Engine::TextLabel& time = AddLabel(UiObject(AdsRewardTimerName, countdown.GetTransform(), line), 40, Gold,
                                       TextAlignment::Center);
    time.fields.font = BoldFont;

    auto& switcher = root.AddComponent<VeskoLibrary::UI::SwitchSceneObject>();
    switcher.fields = {true, &button, &countdown};
    // Added before the reward component for the same reason as the timer in AddOfferCell.
    auto& timer = root.AddComponent<Game::Timer>();
    auto& reward = root.AddComponent<GameUI::AdsRewardCoins>();
    reward.fields._switchTwoObject = &switcher;
    reward.fields._timer = &timer;
    reward.fields._tmpTimer = &time;
    reward.fields._activateBoostButton = &press;
    reward.fields._tmpStatus = &status;
    return reward;
}

void BuildAdvertisements() {
    GameObject& object = GameObject::Create(AdvertisementsName);
    auto& slots = object.AddComponent<VeskoLibrary::Ads::SlotAds>();
    slots.fields._rewardId = "house-rewarded-coins";
    auto& placement = object.AddComponent<VeskoLibrary::Ads::RewardPlacementAds>();
    auto& placements = object.AddComponent<VeskoLibrary::Ads::PlacementAds>();
    placements.fields._androidAdvertId = "house-idle-asteroids";
    placements.fields._iosAdvertId = "house-idle-asteroids-ios";
    placements.fields._rewardVideoAndroidId = "rewardedVideo";
    // The placement component isn't in the front's list of networks; it is reached through this
    // link.
    placements.fields._rewardPlacementAds = &placement;
    auto& front = object.AddComponent<VeskoLibrary::Ads::Advertisements>();
    // Read once, while the scene is built.
    front.fields._isTestMode = VeskoLibrary::Ads::HouseAdsSettings::Load().testMode;
    front.fields._adsNetworks = {&slots, &placements};
}

// The activator gets an object of its own outside the canvas, and the link to the display at the
// end joins it to the text on the screen.
Game::BoosterActivator& BuildBoosterActivator(Transform& hudCanvas) {
    auto& activator = GameObject::Create("Booster Activator").AddComponent<Game::BoosterActivator>();
    // Right above the reward button: the coins' combined multiplier while a booster runs.
    GameObject& root = UiObject(CoinMultiplierName, hudCanvas,
                                {{0, 0}, {0, 0}, {0, 0}, {30, HudBottomY + 130 + 140 + 6}, {480, 48}});
    GameObject& text = UiObject(CoinMultiplierName + std::string(" Text"), root.GetTransform(), Fill());
    Engine::TextLabel& label = AddLabel(text, 34, Gold, TextAlignment::Left);
    label.fields.font = BoldFont;
    label.fields.wrap = false;
    label.fields.fitToRect = true;
    text.SetActive(false);
    // The display sits on the root and not on the text object, which starts switched off.
    auto& display = root.AddComponent<GameUI::CoinMultiplierDisplay>();
    display.fields.label = &label;
    activator.fields.display = &display;
    return activator;
}

} // namespace Idle::Content
