/*
 * Exercises rewarded video ads from the front down to single videos, first with fake SDKs that the
 * test moves by hand, then with the house network running on real frames and a settings file.
 * Build wires one object with both networks and starts the front; a test then makes videos load,
 * fail or finish and checks what the front answers, what was shown and how often the reward
 * callback ran. The fakes report back through events and listener calls, so their effects can be
 * checked without running a frame, while house tests have to run frames. The last test checks how
 * the settings text is parsed, without any scene.
 */
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/Advertisements.h"
#include "services/HouseAdCard.h"
#include "services/HouseAdsSettings.h"
#include "services/HousePlacementAdsSdk.h"
#include "services/PlacementAds.h"
#include "services/RewardPlacementAds.h"
#include "services/SlotAds.h"
#include "tests/services/FakeAdsSdks.h"
#include "tests/services/ServicesFixture.h"

#include <memory>

namespace {

using namespace VeskoLibrary::Ads;

// Used both to configure the placement component and to drive the fake SDK, so the two sides agree
// on the name. A result for another name must grant nothing.
constexpr const char* Placement = "rewardedVideo";

// The ads front with the unit-id network first and the placement network second, each on an SDK
// of the test's (or, left empty, the house network).
class AdsTest : public ServicesTest {
protected:
    // The fields have to be filled before Init, which starts both networks and their first loads.
    // With testMode false and house false, a test begins with two unit-id videos and one
    // placement, each asked to load once and none ready.
    void Build(bool testMode = false, bool house = false) {
        Engine::GameObject& object = Engine::GameObject::Create("Advertisements");
        slots = &object.AddComponent<SlotAds>();
        slots->fields._rewardId = "unit-production";
        if (!house) slots->fields.sdk = unitSdk;
        placement = &object.AddComponent<RewardPlacementAds>();
        placements = &object.AddComponent<PlacementAds>();
        placements->fields = {"game-android", "game-ios", Placement, placement,
                              house ? nullptr : placementSdk};
        front = &object.AddComponent<Advertisements>();
        // The list order is the order of preference: the unit-id slots are asked first and the
        // placement network is the fallback. Several tests depend on it.
        front->fields = {testMode, {slots, placements}};
        front->Init();
    }

    // A reward callback that counts.
    std::function<void()> Counting() {
        // The callback holds the fixture's pointer, so it may only run while the fixture lives. It
        // adds up instead of setting a flag, so a reward granted twice shows as 2.
        return [this] { ++rewards; };
    }

    // Searches by object name because the card is built while the test runs and the fixture holds
    // no pointer to it. Returns null when no such button exists, so callers assert on the result
    // before clicking.
    static Engine::Button* CloseButton() {
        for (auto* button : Engine::FindObjectsOfType<Engine::Button>())
            if (button->GetGameObject().Name() == VideoCloseButtonName) return button;
        return nullptr;
    }
    static bool CardShown() { return !Engine::FindObjectsOfType<HouseAdCard>().empty(); }

    // Each fake video keeps a raw pointer to this SDK and takes itself off the live list when
    // destroyed, so the SDK has to outlive its videos.
    std::shared_ptr<FakeUnitIdSdk> unitSdk = std::make_shared<FakeUnitIdSdk>();
    std::shared_ptr<FakePlacementSdk> placementSdk = std::make_shared<FakePlacementSdk>();
    SlotAds* slots = nullptr;
    PlacementAds* placements = nullptr;
    RewardPlacementAds* placement = nullptr;
    Advertisements* front = nullptr;
    int rewards = 0;
};

TEST_F(AdsTest, TheFirstReadyNetworkInListOrderShowsAndOnlyItsRewardGrants) {
    Build();
    // Both networks are made ready, so only the list order can decide which one shows.
    unitSdk->live[0]->Load();
    placementSdk->MakeReady(Placement);
    EXPECT_TRUE(front->IsReadyRewardAds());
    front->ShowRewardAds(Counting());
    EXPECT_TRUE(unitSdk->live[0]->shown);
    EXPECT_TRUE(placementSdk->shown.empty());
    // The placement component has no request waiting, so even a finished result for its own
    // placement must not reach the callback given to the other network.
    placement->OnPlacementFinish(Placement, ShowResult::Finished); // a video it was never asked for
    EXPECT_EQ(rewards, 0);
    unitSdk->live[0]->Watch();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, WithBothSlotsFailedAndThePlacementReadyTheFrontIsReadyAndBothSlotsLoadAgain) {
    Build();
    // Init creates one video per slot, which is the starting point for the creation count of 4
    // below.
    ASSERT_EQ(unitSdk->live.size(), 2u);
    unitSdk->live[1]->Fail();
    unitSdk->live[0]->Fail();
    EXPECT_EQ(slots->Slots()->GetTypeLoadingAds(), TypeLoadingAds::Error);
    placementSdk->MakeReady(Placement);
    // The question does two things: it finds the placement ready, and it makes the failed slots
    // try again although another network can already serve. The count goes from 2 to 4, and the
    // slots' state from Error to Loading.
    EXPECT_TRUE(front->IsReadyRewardAds());
    EXPECT_EQ(unitSdk->created, 4); // a fresh video per slot, each loading
    EXPECT_EQ(slots->Slots()->GetTypeLoadingAds(), TypeLoadingAds::Loading);
    for (auto* video : unitSdk->live) EXPECT_EQ(video->loads, 1);
    front->ShowRewardAds(Counting());
    EXPECT_EQ(placementSdk->shown, std::vector<std::string>{Placement});
}

// The offers follow the front's readiness instead of asking every frame: every change a network
// reports reaches them, and a failed load is retried at once, but only while anything follows.
TEST_F(AdsTest, TheFrontReportsReadinessChangesAndRetriesFailedLoadsOnlyWhileFollowed) {
    Build();
    // With no follower and nobody asking, the failure stays as it is, so the count remains at the
    // 2 videos made by Init.
    unitSdk->live[0]->Fail(); // nothing follows yet: no new load
    EXPECT_EQ(unitSdk->created, 2);
    std::vector<bool> told;
    Engine::ScopedConnection following =
        front->OnReadinessChanged.Connect([&](bool ready) { told.push_back(ready); });
    // This failure comes while the front is followed, so it retries slot one's earlier failure as
    // well as its own: 2 videos plus 2 new ones make 4.
    unitSdk->live[1]->Fail();
    EXPECT_EQ(unitSdk->created, 4); // both failed slots load again
    // Newest() is the last video created, so this loads one of the retried videos and not one that
    // failed.
    unitSdk->Newest().Load();
    front->ShowRewardAds(Counting());
    unitSdk->Newest().Watch(); // closed: the slot loads its next video
    placementSdk->MakeReady(Placement);
    // Values are passed on as reported, without dropping repeats: false for the failure, true for
    // the load, two times false while the video is shown and closed, and true once the placement
    // is ready.
    EXPECT_EQ(told, (std::vector<bool>{false, true, false, false, true}));
    EXPECT_EQ(rewards, 1);
    following.Disconnect();
    // With the connection cut, a failure no longer starts a load. The count stays at 5: two from
    // Init, two retries and the one that replaced the watched video.
    unitSdk->Newest().Fail();
    EXPECT_EQ(unitSdk->created, 5);
}

TEST_F(AdsTest, AClosedSlotLoadsItsNextVideoWhileTheOtherSlotServesTheNextRequest) {
    Build();
    FakeUnitIdSdk::Video& one = *unitSdk->live[0];
    FakeUnitIdSdk::Video& two = *unitSdk->live[1];
    // Slot two loads first, yet slot one is shown below: the slot order decides, not the order in
    // which the videos arrived.
    two.Load();
    one.Load();
    EXPECT_EQ(slots->Slots()->GetTypeLoadingAds(), TypeLoadingAds::Ready);
    front->ShowRewardAds(Counting());
    ASSERT_TRUE(one.shown);
    one.CloseEarly(); // closed before the end: no reward, and slot one loads again
    EXPECT_EQ(rewards, 0);
    // The next video of slot one is a new object, the third created. The reference to the old one
    // is not used after its close.
    EXPECT_EQ(unitSdk->created, 3);
    EXPECT_TRUE(front->IsReadyRewardAds());
    front->ShowRewardAds(Counting());
    EXPECT_TRUE(two.shown);
    two.Watch();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, NothingReadyShowsNothingAndCallsNoReward) {
    Build();
    EXPECT_FALSE(front->IsReadyRewardAds());
    front->ShowRewardAds(Counting());
    for (auto* video : unitSdk->live) EXPECT_FALSE(video->shown);
    EXPECT_TRUE(placementSdk->shown.empty());
    // A front without networks and without Init must also answer not ready and ignore a request to
    // show.
    auto& empty = Engine::GameObject::Create("Empty").AddComponent<Advertisements>();
    EXPECT_FALSE(empty.IsReadyRewardAds());
    empty.ShowRewardAds(Counting());
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, TestModeLoadsThePublishedTestUnitAndStartsThePlacementNetworkInTestMode) {
    Build(true);
    // Build always sets a production unit id, so this proves that test mode replaces it for the
    // component and for every video it creates.
    EXPECT_EQ(slots->UnitId(), SlotAds::TestRewardedUnitId);
    for (auto* video : unitSdk->live) EXPECT_EQ(video->unitId, SlotAds::TestRewardedUnitId);
    EXPECT_TRUE(placementSdk->testMode);
    EXPECT_EQ(placementSdk->gameId, "game-android");
    // Both slots share one SDK, which must be initialised once and not once per slot.
    EXPECT_EQ(unitSdk->initializations, 1);
}

TEST_F(AdsTest, APlacementGrantsOnlyForAFinishedVideoOfItsOwnPlacement) {
    Build();
    const struct {
        const char* placement;
        ShowResult result;
        int rewards;
    } cases[] = {{Placement, ShowResult::Skipped, 0},
                 {Placement, ShowResult::Failed, 0},
                 {"otherPlacement", ShowResult::Finished, 0},
                 {Placement, ShowResult::Finished, 1}};
    // Showing uses up the fake's readiness, so each pass makes the placement ready again. The
    // third row answers for another placement and leaves its request open; the fourth must then
    // count 1, not 2, so a new request replaces the old callback instead of adding to it.
    for (const auto& c : cases) {
        rewards = 0;
        placementSdk->MakeReady(Placement);
        ASSERT_TRUE(placements->ShowRewardAds(Counting()));
        placement->OnPlacementFinish(c.placement, c.result);
        EXPECT_EQ(rewards, c.rewards) << c.placement << " " << static_cast<int>(c.result);
    }
}

TEST_F(AdsTest, AskingForReadinessLoadsAFailedPlacementAgain) {
    Build();
    EXPECT_EQ(placementSdk->loads[Placement], 1);
    // An error carries only a message and no placement name, so the component marks its own
    // placement as failed whatever the text says.
    placement->OnPlacementError("no fill for another placement");
    EXPECT_EQ(placement->TypeLoadingAds(), TypeLoadingAds::Error);
    // The answer is still no, but asking starts the second load. The next question finds that load
    // running and must not start a third.
    EXPECT_FALSE(placements->IsReadyRewardAds());
    EXPECT_EQ(placementSdk->loads[Placement], 2);
    EXPECT_EQ(placement->TypeLoadingAds(), TypeLoadingAds::Loading);
    EXPECT_FALSE(placements->IsReadyRewardAds()); // still loading: no further load
    EXPECT_EQ(placementSdk->loads[Placement], 2);
}

// The house network, on the shipped kind of settings file.
class HouseAdsTest : public AdsTest {
protected:
    // Has to run before the network starts, so that the file is in place when the house network
    // needs it.
    void Settings(const std::string& json) { WriteResource(HouseAdsSettings::RelativePath, json); }
};

TEST_F(HouseAdsTest, InTestModeAVideoIsReadyAtTheNextFrameAndWatchedToTheEndEarnsOnce) {
    Settings(R"({"VideoSeconds": 2, "LoadSeconds": 30, "FillRate": 0})");
    // With these settings a normal load would take 30 seconds and then find no video. Test mode
    // has to pass over both values, but still uses the two-second video length.
    Build(true, true);
    EXPECT_FALSE(front->IsReadyRewardAds()); // the answer comes through the next frame
    Frames(1);
    ASSERT_TRUE(front->IsReadyRewardAds());
    front->ShowRewardAds(Counting());
    Frames(1);
    EXPECT_TRUE(CardShown());
    EXPECT_TRUE(Backend().AudioPaused());
    ASSERT_NE(CloseButton(), nullptr);
    // Enough frames to outlast the two-second video, after which the card closes by itself and the
    // sound returns.
    Frames(25);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(CardShown());
    EXPECT_FALSE(Backend().AudioPaused());
    EXPECT_FALSE(Engine::AudioListener::Paused());
    // Further frames show that the finished video does not pay a second time.
    Frames(40);
    EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAdsTest, ClosingTheCardEarlyGrantsNothingAndTheNextVideoLoads) {
    Settings(R"({"VideoSeconds": 5})");
    Build(true, true);
    Frames(1);
    front->ShowRewardAds(Counting());
    Frames(10);
    ASSERT_NE(CloseButton(), nullptr);
    CloseButton()->Click();
    // Gives the closed card time to go and the next video time to load. A reward that came late
    // would be counted here too.
    Frames(60);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(CardShown());
    EXPECT_FALSE(Backend().AudioPaused());
    EXPECT_TRUE(front->IsReadyRewardAds());
}

TEST_F(HouseAdsTest, LoadsTakeTheSettingsTimeAndFillAtTheSettingsRate) {
    Settings(R"({"LoadSeconds": 1, "FillRate": 1})");
    Build(false, true);
    // Five frames end before the one-second load does, and fifteen in all go past it. At a fill
    // rate of 1 every load finds a video, so only the time decides.
    Frames(5);
    EXPECT_FALSE(front->IsReadyRewardAds());
    Frames(10); // the answer comes in the frame after the load time has passed
    EXPECT_TRUE(front->IsReadyRewardAds());
}

TEST_F(HouseAdsTest, AtFillRateZeroNoVideoIsEverReadyAndTheLoadsAreRetried) {
    Settings(R"({"LoadSeconds": 0.5, "FillRate": 0})");
    Build(false, true);
    // Asking in each frame restarts a load that has failed, which is why the state after the loop
    // is Loading and not Error.
    for (int i = 0; i < 30; ++i) {
        EXPECT_FALSE(front->IsReadyRewardAds());
        Frames(1);
    }
    EXPECT_EQ(slots->Slots()->GetTypeLoadingAds(), TypeLoadingAds::Loading); // asked again, loading again
    front->ShowRewardAds(Counting());
    Frames(1);
    EXPECT_FALSE(CardShown());
}

TEST_F(HouseAdsTest, TheFillRateOverrideWinsOverTheFile) {
    Settings(R"({"LoadSeconds": 0, "FillRate": 1})");
    // The file alone would make a video ready almost at once, so a front that is still not ready
    // after ten frames proves the override.
    HouseAdsSettings::OverrideFillRate(0.0);
    Build(false, true);
    Frames(10);
    EXPECT_FALSE(front->IsReadyRewardAds());
    // The override is static and outlives the fixture, so it has to be cleared or it would reach
    // later tests.
    HouseAdsSettings::OverrideFillRate(std::nullopt);
    EXPECT_THROW(HouseAdsSettings::OverrideFillRate(1.5), std::invalid_argument);
}

TEST_F(HouseAdsTest, ThePlacementNetworkFinishesAWatchedVideoAndLoadsTheNextOne) {
    Settings(R"({"VideoSeconds": 1, "FillRate": 0})");
    Engine::GameObject& object = Engine::GameObject::Create("Placement only");
    placement = &object.AddComponent<RewardPlacementAds>();
    placements = &object.AddComponent<PlacementAds>();
    placements->fields = {"game-android", "", Placement, placement, nullptr};
    // The network is started directly, without the front. Test mode is needed because the file's
    // fill rate of 0 would leave nothing to show.
    placements->Init(true);
    Frames(1);
    ASSERT_TRUE(placements->IsReadyRewardAds());
    ASSERT_TRUE(placements->ShowRewardAds(Counting()));
    // Showing uses up the ready video at once; readiness returns only after the video has ended
    // and the next one has loaded.
    EXPECT_FALSE(placements->IsReadyRewardAds());
    Frames(15);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(placements->IsReadyRewardAds());
    // No SDK was given, so the component must have made a house SDK itself and passed the test
    // mode on to it.
    auto* sdk = dynamic_cast<HousePlacementAdsSdk*>(placements->Sdk());
    ASSERT_NE(sdk, nullptr);
    EXPECT_TRUE(sdk->TestMode());
}

TEST(HouseAdsSettings, RefusesABadFileWithItsNameAndTheFault) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {{"[1]", "not a JSON object"},
                 {"{", "not a JSON object"},
                 {R"({"FillRate": 1.5})", "\"FillRate\""},
                 {R"({"LoadSeconds": -1})", "\"LoadSeconds\""},
                 {R"({"VideoSeconds": "long"})", "\"VideoSeconds\""},
                 {R"({"TestMode": 1})", "\"TestMode\""}};
    // Each text breaks one rule: the document must be an object, a rate may not exceed 1, a time
    // may not be negative and each value needs its proper type, so the number 1 does not pass for
    // true. The message must hold both the file name and the fault.
    for (const auto& c : cases) {
        try {
            (void)HouseAdsSettings::Parse(c.text, "Settings/ads.json");
            ADD_FAILURE() << c.text;
        } catch (const HouseAdsSettingsError& e) {
            EXPECT_NE(std::string(e.what()).find("Settings/ads.json: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    // Keys that are left out keep the defaults of a fresh settings object, here the video length.
    const HouseAdsSettings read = HouseAdsSettings::Parse(R"({"TestMode": true, "FillRate": 0.25})", "x");
    EXPECT_TRUE(read.testMode);
    EXPECT_EQ(read.fillRate, 0.25);
    EXPECT_EQ(read.videoSeconds, HouseAdsSettings{}.videoSeconds);
}

} // namespace
