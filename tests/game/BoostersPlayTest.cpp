/*
 * Plays the reward button and the shop through input scripts that click objects by name, then
 * compares the booster state with the labels on screen. Waits are chosen around the 15 s video, so
 * a check falls clearly before or after its end. Two tests store a document with booster or video
 * times before the game starts, using a clock set to the same instant as the fixture's, so those
 * times are exact relative to the start.
 */
#include "content/BoosterContent.h"
#include "engine/Graphic.h"
#include "engine/InputScript.h"
#include "services/HouseAdCard.h"
#include "services/HouseAdsSettings.h"
#include "services/Localization.h"
#include "tests/game/GameFixture.h"

#include <string>

namespace {

using VeskoLibrary::Ads::HouseAdsSettings;

// The shipped game scene played by input scripts, with the house network always filling.
class BoostersPlayTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        HouseAdsSettings::OverrideFillRate(1.0); // as --ads-fill-rate 1 does
    }
    // The base class shuts the game down first, so the fill rate stays fixed for as long as the
    // scene runs. The override is set through a static call and has to be taken back, or it would
    // carry over into later tests.
    void TearDown() override {
        GameFixture::TearDown();
        HouseAdsSettings::OverrideFillRate(std::nullopt);
    }

    static bool CardShown() { return FindFirst<VeskoLibrary::Ads::HouseAdCard>() != nullptr; }
};

TEST_F(BoostersPlayTest, AVideoWatchedFromTheRewardButtonToItsEndShowsTheTenMinuteCountdown) {
    StartGame();
    Play("wait 3\nclick Ads Reward Button\nwait 5\n");
    EXPECT_TRUE(CardShown());
    EXPECT_TRUE(backend->AudioPaused());
    EXPECT_TRUE(State().Boosters().ListBoosters().empty());
    // With the 5 s already waited this makes 15.05 s, just past the end of the video. After
    // another 0.5 s the ten minutes have lost about 0.55 s, which the label shows as 9m 59s.
    Play("wait 10.05\n"); // the video lasts 15 s
    EXPECT_FALSE(CardShown());
    EXPECT_FALSE(backend->AudioPaused());
    ASSERT_EQ(State().Boosters().ListBoosters().size(), 1u);
    EXPECT_EQ(State().Boosters().ListBoosters().front().Type(), BoosterType::AdsCoins);
    EXPECT_EQ(State().Boosters().Multiplier(), 3);
    Play("wait 0.5\n");
    EXPECT_EQ(Text(Idle::Content::AdsRewardTimerName), "9m 59s");
}

TEST_F(BoostersPlayTest, AVideoClosedEarlyGrantsNothingAndTheButtonOffersTheNextOne) {
    StartGame();
    // The video is closed 4 s in, and the 20 s that follow reach beyond where it would have ended,
    // so a reward granted late would be seen too.
    Play("wait 3\nclick Ads Reward Button\nwait 4\nclick Video Close Button\nwait 20\n");
    EXPECT_FALSE(CardShown());
    EXPECT_TRUE(State().Boosters().ListBoosters().empty());
    EXPECT_EQ(State().Boosters().Multiplier(), 1);
    EXPECT_EQ(Text("Ads Reward Timer"), "(Ads Reward Timer is not shown)");
    EXPECT_EQ(Text("Ads Reward Status"), Idle::GameSpace::LocalizedText("Reward_Watch"));
}

TEST_F(BoostersPlayTest, AShopOfferBoughtWithGemsRunsOnInTheShopAndPaysTheKills) {
    StartGame();
    Play("click Shop Button\nwait 0.6\nclick Offer DoubleCoins\nwait 0.5\n");
    // A new game starts with 250 gems, so 50 left means the offer cost 200.
    EXPECT_EQ(static_cast<int>(State().Gems().Value()), 50);
    EXPECT_EQ(State().Boosters().Multiplier(), 3);
    EXPECT_EQ(Text("Offer DoubleCoins Timer"), "1h 59m");
    Play("click Close Button\nwait 0.6\nclick Shop Button\nwait 0.6\n");
    EXPECT_EQ(Text("Offer DoubleCoins Timer"), "1h 59m");
    Play("click Video Offer TripleCoins\nwait 15.5\n");
    // Boosters add up instead of multiplying: the base of 1, plus 2 from DoubleCoins, plus 3 from
    // TripleCoins, gives 6. Multiplying the separate results, 3 and 4, would give 12.
    EXPECT_EQ(State().Boosters().Multiplier(), 6);
    EXPECT_EQ(Text("Video Offer TripleCoins Timer"), "1h 59m");
}

TEST_F(BoostersPlayTest, ARewardBoosterSavedBeforeQuittingCountsDownAtTheNextStartOrIsGoneOnceItEnded) {
    // The fixture's clock: 2024-03-01 12:00 local, two hours ahead of UTC.
    const Engine::VirtualWallClock clock(Engine::DateTime::FromParts(2024, 3, 1, 12),
                                         Engine::TimeSpan::FromSeconds(7200));
    const auto in = [&](double seconds) {
        return clock.ToFileTime(clock.Now() + Engine::TimeSpan::FromSeconds(seconds));
    };
    auto document = Idle::Game::SavedGame::CreateStartSavedData();
    // Boosters are saved with the moment they end, not the time left. One ends 300 s after the
    // start, the other ended a second before it, so only AdsCoins counts and the multiplier is 3.
    document.Boosters.ListItemBoosters = {{"AdsCoins", in(300)}, {"TenfoldCoins", in(-1)}};
    ASSERT_TRUE(Idle::Game::SavedGame().Save(document, false));
    StartGame();
    EXPECT_EQ(State().Boosters().Multiplier(), 3);
    Play("wait 0.5\n");
    EXPECT_TRUE(Text(Idle::Content::AdsRewardTimerName).starts_with("4m 5")) // less the logo screen's seconds
        << Text(Idle::Content::AdsRewardTimerName);
    Play("click Shop Button\nwait 0.6\n");
    EXPECT_EQ(Text("Offer TenfoldCoins Timer"), "(Offer TenfoldCoins Timer is not shown)");
}

TEST_F(BoostersPlayTest, OnceTheDaysVideosAreWatchedEveryVideoButtonWaitsAndSaysForHowLong) {
    const Engine::VirtualWallClock clock(Engine::DateTime::FromParts(2024, 3, 1, 12),
                                         Engine::TimeSpan::FromSeconds(7200));
    // Three of the day's four watched almost a day ago: the fourth fills the day for a minute.
    const std::int64_t almostADayAgo =
        clock.ToFileTime(clock.Now() - Engine::TimeSpan::FromSeconds(86400 - 60));
    auto document = Idle::Game::SavedGame::CreateStartSavedData();
    document.Boosters.VideosWatchedAt = {almostADayAgo, almostADayAgo, almostADayAgo};
    ASSERT_TRUE(Idle::Game::SavedGame().Save(document, false));
    StartGame();
    // A button that can't be found also counts as not interactable, which is why the wait text
    // beside it is checked as well.
    const auto interactable = [](const std::string& name) {
        for (auto* button : Engine::World::Current().FindObjectsOfType<Engine::Button>())
            if (button->GetGameObject().Name() == name) return button->Interactable();
        return false;
    };
    Play("wait 3\nclick Shop Button\nwait 0.6\nclick Video Offer TripleCoins\nwait 15.5\n");
    EXPECT_EQ(State().Boosters().Multiplier(), 4);
    EXPECT_FALSE(interactable("Video Offer DoubleCoins"));
    EXPECT_TRUE(Text("Video Offer DoubleCoins Wait").starts_with("Next video in 0m "))
        << Text("Video Offer DoubleCoins Wait");
    EXPECT_EQ(Text("Video Offer DoubleCoins Duration"), "(Video Offer DoubleCoins Duration is not shown)");
    // The wait covers a whole video, so a click that did start one would have raised the
    // multiplier above 4 by the next check.
    Play("click Video Offer DoubleCoins\nwait 15.5\nclick Close Button\nwait 0.6\n");
    EXPECT_EQ(State().Boosters().Multiplier(), 4) << "no video while the day is full";
    EXPECT_FALSE(interactable(Idle::Content::AdsRewardButtonName));
    EXPECT_TRUE(Text("Ads Reward Status").starts_with("Next video in 0m ")) << Text("Ads Reward Status");

    // The scripts have now run for about 80 s (19.1 + 16.1 + 45), beyond the 60 s after which the
    // three old videos stop counting. Only the one just watched remains, so the buttons open
    // again.
    Play("wait 45\n");
    EXPECT_TRUE(interactable(Idle::Content::AdsRewardButtonName));
    EXPECT_EQ(Text("Ads Reward Status"), Idle::GameSpace::LocalizedText("Reward_Watch"));
    Play("click Shop Button\nwait 0.6\n");
    EXPECT_TRUE(interactable("Video Offer DoubleCoins"));
    EXPECT_EQ(Text("Video Offer DoubleCoins Wait"), "(Video Offer DoubleCoins Wait is not shown)");
}

} // namespace
