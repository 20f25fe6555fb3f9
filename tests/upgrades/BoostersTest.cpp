/*
 * Follows timed coin boosters from a purchase or a video to their expiry, on a simulated clock. A
 * grant adds a booster with an end time to a collection, which sums the multiplier; the display
 * switches from offer to countdown, and the activator removes what has ended. Two collections are
 * in play: the reward button and the activator use the fixture's own, while the shop offers use
 * the one inside the state. Open builds the scene first, then creates the state and hands it to
 * the components through their Init calls, so tests call it before they touch any component.
 */
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "services/Advertisements.h"
#include "services/Localization.h"
#include "services/SlotAds.h"
#include "state/AesEncryption.h"
#include "state/GameInfo.h"
#include "tests/services/FakeAdsSdks.h"
#include "tests/state/TestFiles.h"
#include "ui/SwitchSceneObject.h"
#include "upgrades/AdsRewardCoins.h"
#include "upgrades/AdsRewardCoinsItemBooster.h"
#include "upgrades/BoosterActivator.h"
#include "upgrades/RewardCoinsItemBooster.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Engine::DateTime;
using Engine::GameObject;
using Engine::TimeSpan;
using Idle::Game::BoosterActivator;
using Idle::Game::GameInfo;
using Idle::Game::GameInfoBoosters;
namespace GameUI = Idle::Game::UI;
using VeskoLibrary::UI::SwitchSceneObject;

// A booster's display as the scene builds it: the switch between the offer (with its button) and
// the countdown (with its label), the timer and the component itself, all on one object.
struct Display {
    GameObject* root = nullptr;
    SwitchSceneObject* switcher = nullptr;
    Engine::Button* button = nullptr;
    Engine::TextLabel* time = nullptr;
    Engine::TextLabel* status = nullptr;
    Idle::Game::Timer* timer = nullptr;
};

Display BuildDisplay(const std::string& name, Engine::Transform* parent = nullptr) {
    Display d;
    d.root = &GameObject::CreateUi(name, parent);
    // Button and status label sit on the offer object, so they vanish with it while the countdown
    // shows, and a running booster cannot be bought again.
    GameObject& offer = GameObject::CreateUi(name + " Offer", &d.root->GetTransform());
    d.button = &offer.AddComponent<Engine::Button>();
    d.status = &offer.AddComponent<Engine::TextLabel>();
    GameObject& countdown = GameObject::CreateUi(name + " Countdown", &d.root->GetTransform());
    d.time = &countdown.AddComponent<Engine::TextLabel>();
    d.switcher = &d.root->AddComponent<SwitchSceneObject>();
    // Starts on the offer; the switch sets both objects from this as it wakes.
    d.switcher->fields = {true, &offer, &countdown};
    d.timer = &d.root->AddComponent<Idle::Game::Timer>();
    return d;
}

template <class Offer>
Offer& AddOffer(const Display& d, BoosterType type) {
    auto& offer = d.root->AddComponent<Offer>();
    // Assigns only the base part that the offers share, so fields of the derived offer, such as
    // _price, are left alone and set separately.
    static_cast<GameUI::ItemBoosterFields&>(offer.fields) = {type, d.switcher, d.timer, d.time, d.button};
    return offer;
}

// A new game's state (250 gems) and a scene with the ads front on a unit-id network of the test's,
// the booster activator, the reward button, a shop of a gem offer and a video offer, and the clock
// moving 0.25 s a frame from 2024-03-01 12:00 local (two hours ahead of UTC).
class BoostersTest : public ::testing::Test {
protected:
    void SetUp() override {
        AesEncryption::Configure(ContentDir() / CipherSettings::RelativePath);
        prefs = std::make_unique<Engine::Preferences>(temp.Path() / Engine::Preferences::FileName);
        Engine::Preferences::Install(prefs.get());
        // The mark is process-wide and the previous test's application has quit, so it must not
        // carry over into this run.
        Singleton<>::ResetQuittingForNewRun();
        app = std::make_unique<Engine::Application>(std::make_unique<Engine::HeadlessBackend>(
            Frame, DateTime::FromParts(2024, 3, 1, 12), TimeSpan::FromSeconds(7200)));
    }
    void TearDown() override {
        // The application goes first, so that whatever it does on quitting still finds the
        // preferences installed.
        app.reset();
        Engine::Preferences::Install(nullptr);
    }

    // Opens the scene; the state's boosters are those of `saved` (none by default).
    void Open(Idle::Game::Data::JsonSavedBoosters saved = {}) {
        // Build runs inside the application's Open, so the component pointers used by the Init
        // calls below are set only after that.
        app->SetBuildList({{"Test", [this](Engine::Scene&) { Build(); }}});
        std::string error;
        ASSERT_TRUE(app->Open(error)) << error;
        state = std::make_unique<GameInfo>();
        // A collection apart from the one in the state: saved boosters land here, where the reward
        // button and the activator see them and the shop offers do not.
        boosters = std::make_unique<GameInfoBoosters>(saved);
        // The ads front is started before the components that ask it for videos.
        VeskoLibrary::Ads::Advertisements::Instance()->Init();
        shopGems->Init(*state);
        shopVideo->Init(*state);
        reward->Init(*boosters);
        activator->Init(*boosters);
    }

    void Build() {
        GameObject& ads = GameObject::Create("Advertisements");
        auto& slots = ads.AddComponent<VeskoLibrary::Ads::SlotAds>();
        // Shared with the fixture, so a test can load, finish or close a video from outside the
        // scene.
        slots.fields.sdk = sdk;
        ads.AddComponent<VeskoLibrary::Ads::Advertisements>().fields = {false, {&slots}};
        activator = &GameObject::Create("Activator").AddComponent<BoosterActivator>();
        rewardParts = BuildDisplay("Ads Reward");
        reward = &rewardParts.root->AddComponent<GameUI::AdsRewardCoins>();
        reward->fields._switchTwoObject = rewardParts.switcher;
        reward->fields._timer = rewardParts.timer;
        reward->fields._tmpTimer = rewardParts.time;
        reward->fields._activateBoostButton = rewardParts.button;
        reward->fields._tmpStatus = rewardParts.status;
        shop = &GameObject::CreateUi("Shop");
        gemParts = BuildDisplay("Offer TenfoldCoins", &shop->GetTransform());
        shopGems = &AddOffer<GameUI::RewardCoinsItemBooster>(gemParts, BoosterType::TenfoldCoins);
        // Covered by the 250 gems of a new game, which leaves 100 after a purchase.
        shopGems->fields._price = 150;
        videoParts = BuildDisplay("Video Offer DoubleCoins", &shop->GetTransform());
        shopVideo = &AddOffer<GameUI::AdsRewardCoinsItemBooster>(videoParts, BoosterType::DoubleCoins);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting off; 599.5 s gives 2398 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / Frame + 0.5)); }
    static Engine::MonotonicTime Now() { return Engine::MonotonicClock::Current().Now(); }
    // The file time of a moment some seconds from now (the application's clock), as a save holds it.
    static std::int64_t SavedIn(double seconds) {
        // A save holds wall-clock file time, while a running booster ends on the monotonic clock.
        // A negative number of seconds gives a moment already past.
        const Engine::WallClock& clock = Engine::WallClock::Current();
        return clock.ToFileTime(clock.Now() + TimeSpan::FromSeconds(seconds));
    }
    // Loads the newest video of the unit-id network, so that a video is ready.
    void VideoReady() { sdk->Newest().Load(); }
    // Null when no video is on screen, so the tests assert on the result before they use it.
    FakeUnitIdSdk::Video* Shown() const {
        for (auto* video : sdk->live)
            if (video->shown) return video;
        return nullptr;
    }

    static constexpr double Frame = 0.25;

    TempFolder temp;
    std::unique_ptr<Engine::Preferences> prefs;
    std::unique_ptr<Engine::Application> app;
    std::shared_ptr<FakeUnitIdSdk> sdk = std::make_shared<FakeUnitIdSdk>();
    std::unique_ptr<GameInfo> state;
    std::unique_ptr<GameInfoBoosters> boosters;
    BoosterActivator* activator = nullptr;
    GameUI::AdsRewardCoins* reward = nullptr;
    GameUI::RewardCoinsItemBooster* shopGems = nullptr;
    GameUI::AdsRewardCoinsItemBooster* shopVideo = nullptr;
    GameObject* shop = nullptr;
    Display rewardParts, gemParts, videoParts;
};

TEST_F(BoostersTest, AVideoWatchedFromTheRewardButtonGivesCoinsTimesTwoForTenMinutesThenExpires) {
    Open();
    VideoReady();
    Frames(1);
    EXPECT_TRUE(rewardParts.button->Interactable());
    rewardParts.button->Click();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(boosters->Multiplier(), 1); // nothing before the end of the video
    // Taken just before the video ends, with no frame in between, so the end time can be compared
    // exactly.
    const Engine::MonotonicTime watched = Now();
    Shown()->Watch();
    ASSERT_EQ(boosters->ListBoosters().size(), 1u);
    EXPECT_EQ(boosters->ListBoosters().front().Type(), BoosterType::AdsCoins);
    EXPECT_EQ(boosters->ListBoosters().front().EndTime(), watched + TimeSpan::FromSeconds(600));
    // The multiplier is 1 plus the share of each running booster; this one adds 2, so 1 + 2 = 3.
    EXPECT_EQ(boosters->Multiplier(), 3);
    EXPECT_FALSE(rewardParts.switcher->IsFirst());
    EXPECT_EQ(rewardParts.time->Text(), "10m 00s");
    // The second frame therefore sees 0.25 s gone, and the 599.75 s left show as 9m 59s because
    // fractions are cut off.
    Frames(2); // the clock moves at the end of a frame
    EXPECT_EQ(rewardParts.time->Text(), "9m 59s");
    // Together with the two frames before, this makes 600 s, the whole length of the booster.
    Seconds(599.5);
    EXPECT_TRUE(rewardParts.switcher->IsFirst()); // the countdown has ended
    // The countdown ends before the booster is taken away: the activator removes it within a
    // second of its end, and 1.5 s leaves room for that.
    Seconds(1.5);
    EXPECT_EQ(boosters->Multiplier(), 1);
    EXPECT_TRUE(boosters->ListBoosters().empty());
}

TEST_F(BoostersTest, AVideoClosedBeforeItsEndGrantsNothing) {
    Open();
    VideoReady();
    rewardParts.button->Click();
    ASSERT_NE(Shown(), nullptr);
    Shown()->CloseEarly();
    // Gives a late grant the chance to show itself.
    Frames(2);
    EXPECT_TRUE(boosters->ListBoosters().empty());
    EXPECT_TRUE(rewardParts.switcher->IsFirst());
}

TEST_F(BoostersTest, WithoutAVideoReadyTheRewardButtonCannotBePressedAndSaysSo) {
    Open();
    Frames(1);
    EXPECT_FALSE(rewardParts.button->Interactable());
    // Compared through the same lookup that gives the label its text, so the wording is free to
    // change.
    EXPECT_EQ(rewardParts.status->Text(), Idle::GameSpace::LocalizedText("Reward_NoVideo"));
    // A click on a button that is not interactable must not start a video.
    rewardParts.button->Click();
    EXPECT_EQ(Shown(), nullptr);
    VideoReady();
    Frames(1);
    EXPECT_TRUE(rewardParts.button->Interactable());
    EXPECT_EQ(rewardParts.status->Text(), Idle::GameSpace::LocalizedText("Reward_Watch"));
}

TEST_F(BoostersTest, SavedBoostersComeBackWithTheirCountdownsAndThoseThatEndedWhileClosedDoNot) {
    Idle::Game::Data::JsonSavedBoosters saved;
    saved.ListItemBoosters = {{"AdsCoins", SavedIn(300)},
                              {"TenfoldCoins", SavedIn(-60)}, // ended while the game was closed
                              {"DoubleCoins", SavedIn(3 * 3600 + 125)}};
    Open(saved);
    // Only the first and the last booster are still running, and each adds 2: 1 + 2 + 2 = 5.
    EXPECT_EQ(boosters->Multiplier(), 5);
    EXPECT_FALSE(rewardParts.switcher->IsFirst());
    Frames(2);
    EXPECT_EQ(rewardParts.time->Text(), "4m 59s");
    EXPECT_TRUE(gemParts.switcher->IsFirst()); // its booster is gone: the offer shows at once
}

TEST_F(BoostersTest, BuyingTenfoldForItsGemPriceCountsDownTwoHoursAndReopeningTheShopResumesIt) {
    Open();
    shopGems->fields._price = 150;
    gemParts.button->Click();
    EXPECT_EQ(static_cast<int>(state->Gems().Value()), 100);
    // The tenfold booster adds 10 to the base of 1.
    EXPECT_EQ(state->Boosters().Multiplier(), 11);
    EXPECT_FALSE(gemParts.switcher->IsFirst());
    Frames(2);
    // 7199.75 s are left. From an hour up the text gives hours and minutes and drops the seconds.
    EXPECT_EQ(gemParts.time->Text(), "1h 59m");
    gemParts.button->Click(); // the offer is hidden while it runs
    EXPECT_EQ(static_cast<int>(state->Gems().Value()), 100);

    shop->SetActive(false);
    // The shop stays hidden for these 30 minutes, yet the label is right as soon as it returns,
    // because the time left comes from the booster's end. 7200 - 0.5 - 1800 = 5399.5 s is 1h 29m
    // 59s, shown as 1h 29m.
    Seconds(1800);
    shop->SetActive(true);
    EXPECT_EQ(gemParts.time->Text(), "1h 29m");
}

TEST_F(BoostersTest, TooFewGemsBuyNothing) {
    Open();
    // One more than the 250 gems in hand, the lowest price that has to fail.
    shopGems->fields._price = 251;
    gemParts.button->Click();
    EXPECT_EQ(static_cast<int>(state->Gems().Value()), 250);
    EXPECT_TRUE(state->Boosters().ListBoosters().empty());
    EXPECT_TRUE(gemParts.switcher->IsFirst());
}

TEST_F(BoostersTest, AVideoOfferGrantsItsTypeForTwoHoursOnlyWhenTheVideoIsWatched) {
    Open();
    Frames(1);
    EXPECT_FALSE(videoParts.button->Interactable());
    VideoReady();
    Frames(1);
    videoParts.button->Click();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_TRUE(state->Boosters().ListBoosters().empty());
    const Engine::MonotonicTime watched = Now();
    Shown()->Watch();
    // An ASSERT, since the next check follows the pointer.
    ASSERT_NE(state->Boosters().Find(BoosterType::DoubleCoins), nullptr);
    EXPECT_EQ(state->Boosters().Find(BoosterType::DoubleCoins)->EndTime(),
              watched + TimeSpan::FromSeconds(7200));
    EXPECT_EQ(state->Boosters().Multiplier(), 3);
    EXPECT_TRUE(boosters->ListBoosters().empty()); // the reward button's collection is another one
}

TEST_F(BoostersTest, TheActivatorRemovesEachBoosterWithinASecondOfItsEndAndKeepsTheOthersShare) {
    Idle::Game::Data::JsonSavedBoosters saved;
    saved.ListItemBoosters = {{"DoubleCoins", SavedIn(10)}, {"TenfoldCoins", SavedIn(20)}};
    Open(saved);
    // Each booster keeps its own share: 1 + 2 + 10 = 13 with both, 11 once DoubleCoins is gone and
    // 1 at the end.
    EXPECT_EQ(boosters->Multiplier(), 13);
    Seconds(9.5);
    EXPECT_EQ(boosters->Multiplier(), 13);
    // 9.5 + 1.5 = 11 s, one second past the end of the first booster, which is the longest the
    // activator may take.
    Seconds(1.5);
    EXPECT_EQ(boosters->Multiplier(), 11);
    ASSERT_EQ(boosters->ListBoosters().size(), 1u);
    EXPECT_EQ(boosters->ListBoosters().front().Type(), BoosterType::TenfoldCoins);
    // 21 s in all, again one second past an end, that of the second booster at 20 s.
    Seconds(10);
    EXPECT_EQ(boosters->Multiplier(), 1);
}

} // namespace

TEST_F(BoostersTest, AGemOfferCanBePressedOnlyWhileTheGemsCoverItsPrice) {
    Open(); // 250 gems against a price of 150
    EXPECT_TRUE(gemParts.button->Interactable());
    // 250 - 101 = 149, one below the price. No frame runs before the check, so the button follows
    // the change of balance itself.
    ASSERT_TRUE(state->Gems().TrySpend(SecureInt(101)));
    EXPECT_FALSE(gemParts.button->Interactable());
    state->Gems().Add(SecureInt(1)); // exactly the price, which buys it
    EXPECT_TRUE(gemParts.button->Interactable());
    shop->SetActive(false);
    // Down to 149 again, this time while the offer is hidden.
    ASSERT_TRUE(state->Gems().TrySpend(SecureInt(1)));
    shop->SetActive(true); // a balance changed while the shop was closed shows when it opens
    EXPECT_FALSE(gemParts.button->Interactable());
}
