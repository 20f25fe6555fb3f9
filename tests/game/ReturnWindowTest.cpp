#include "content/ReturnWindowBuilder.h"
#include "engine/Graphic.h"
#include "engine/InputScript.h"
#include "services/HouseAdsSettings.h"
#include "tests/game/GameFixture.h"
#include "upgrades/ReturnWindow.h"

#include <string>

namespace {

using Engine::TimeSpan;
using Idle::Game::ScientificNotation;
using VeskoLibrary::Ads::HouseAdsSettings;

double Number(ScientificNotation value) {
    return value.Mantissa() * std::pow(10.0, value.Order());
}

// The shipped game left for a while and started or resumed again, as a player would.
class ReturnWindowTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        HouseAdsSettings::OverrideFillRate(1.0);
    }
    void TearDown() override {
        GameFixture::TearDown();
        HouseAdsSettings::OverrideFillRate(std::nullopt);
    }

    // The fixture's clock at its start: 2024-03-01 12:00 local, two hours ahead of UTC.
    static std::int64_t StartFileTime() {
        const Engine::VirtualWallClock clock(Engine::DateTime::FromParts(2024, 3, 1, 12), TimeSpan::FromSeconds(7200));
        return clock.ToFileTime(clock.Now());
    }
    // A game at level 20 with one turret, credited up to some hours before the fixture's start.
    static void StoreGameLeft(double hoursAgo) {
        auto document = Idle::Game::SavedGame::CreateStartSavedData();
        document.Level = {19, 20};
        document.Armament.ListItemWeapon = {{"Turret1", 40, 0}};
        document.CreditedUntil = StartFileTime() - TimeSpan::FromSeconds(hoursAgo * 3600).Ticks();
        if (!Idle::Game::SavedGame().Save(document, false)) throw std::runtime_error("save not stored");
    }
    static Idle::Game::UI::ReturnWindow& Window() { return *Initializer()->fields.returnWindow.Get(); }
    static bool Shown() { return Window().GetGameObject().ActiveInHierarchy(); }
    // Restarts the game as after a quit.
    void Restart() {
        Quit();
        Relaunch();
    }
    // A new run of the game on the same data folder.
    void Relaunch() {
        app.reset();
        Singleton<>::ResetQuittingForNewRun();
        StartGame();
    }
};

TEST_F(ReturnWindowTest, AnHourAwayShowsWhatItEarnedAndCollectingPaysItOnceWithOneSave) {
    StoreGameLeft(1);
    StartGame();
    Play("wait 1\n");
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text("Away Time"), "While you were away 1 h (8 h max)");
    const auto earned = Window().Earnings();
    ASSERT_FALSE(earned.coins.IsZero());
    EXPECT_EQ(Text("Away Coins"), "Coins: +" + earned.coins.ToString());
    const double before = Number(State().Coins().Value());
    Play("click Collect Button\nwait 1\n");
    EXPECT_FALSE(Shown());
    EXPECT_NEAR(Number(State().Coins().Value()) - before, Number(earned.coins), Number(earned.coins) * 0.01);
    const auto stored = LocalSaveOnDisk();
    ASSERT_TRUE(stored);
    EXPECT_GT(stored->CreditedUntil, StartFileTime()) << "the credit moved on with the amount";
    Restart();
    Play("wait 1\n");
    EXPECT_FALSE(Shown()) << "paid once";
}

TEST_F(ReturnWindowTest, AVideoDoublesBothAmountsAndTheCloseButtonCollectsThePlainOne) {
    for (const bool video : {true, false}) {
        StoreGameLeft(8);
        StartGame();
        Play("wait 3\n"); // the first video has loaded
        ASSERT_TRUE(Shown());
        const auto earned = Window().Earnings();
        const double coins = Number(State().Coins().Value()), grols = Number(State().Grols().Value());
        Play(video ? "click Collect Double Button\nwait 15.5\n" : "click Close Button\nwait 1\n");
        EXPECT_FALSE(Shown()) << video;
        const double times = video ? 2 : 1;
        EXPECT_NEAR(Number(State().Coins().Value()) - coins, times * Number(earned.coins), Number(earned.coins) * 0.02)
            << video;
        EXPECT_NEAR(Number(State().Grols().Value()) - grols, times * Number(earned.grols), 200) << video;
        Quit();
        app.reset();
        Singleton<>::ResetQuittingForNewRun();
    }
}

// Without a video ready the double is dimmed and cannot be pressed; once the ads front reports
// one, it lights up and can be.
TEST_F(ReturnWindowTest, TheDoubleIsDimmedAndRefusedUntilAVideoIsReady) {
    HouseAdsSettings::OverrideFillRate(0.0);
    StoreGameLeft(2);
    StartGame();
    Play("wait 3\n");
    ASSERT_TRUE(Shown());
    const Engine::Button& button = *Window().away._collectDoubleButton.Get();
    const auto faceAlpha = [&] { return button.GetGameObject().GetComponent<Engine::Image>()->GetColor().a; };
    EXPECT_FALSE(button.Interactable());
    EXPECT_LT(faceAlpha(), 1);
    Play("click Collect Double Button\nwait 1\n");
    EXPECT_TRUE(Shown()) << "a press without a video did nothing";
    EXPECT_TRUE(State().PendingAbsence()) << "nothing was paid";
    Quit();
    app.reset();
    Singleton<>::ResetQuittingForNewRun();

    HouseAdsSettings::OverrideFillRate(1.0);
    StoreGameLeft(2);
    StartGame();
    Play("wait 3\n"); // the first video has loaded
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Window().away._collectDoubleButton.Get()->Interactable());
    EXPECT_EQ(Window().away._collectDoubleButton.Get()->GetGameObject().GetComponent<Engine::Image>()->GetColor().a, 1);
}

TEST_F(ReturnWindowTest, AGameKilledWhileTheWindowIsUpShowsTheSameAbsenceAgain) {
    StoreGameLeft(3);
    StartGame();
    Play("wait 31\n"); // an autosave while the window is up
    ASSERT_TRUE(Shown());
    const auto stored = LocalSaveOnDisk();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CreditedUntil, StartFileTime() - TimeSpan::FromSeconds(3 * 3600).Ticks());
    Relaunch(); // killed: only what is on disk counts, and the quit saves the same credit
    Play("wait 1\n");
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text("Away Time"), "While you were away 3 h (8 h max)");
}

TEST_F(ReturnWindowTest, OnResumeOnlyTimeTheGameDidNotRunCountsAsAway) {
    StartGame(); // a start without a credit pays nothing
    Play("wait 1\n");
    EXPECT_FALSE(Shown());
    Play("pause\nwait 120\nresume\nwait 1\n"); // in the background, but still running
    EXPECT_FALSE(Shown()) << "time played is not time away";
    Play("pause\n");
    backend->GetClock().Advance(TimeSpan::FromSeconds(2 * 3600 + 600)); // suspended: no frames
    backend->GetMonotonicClock().Advance(TimeSpan::FromSeconds(2 * 3600 + 600));
    Play("resume\nwait 1\n");
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text("Away Time"), "While you were away 2 h 10 m (8 h max)");
}

// The turrets ticked on local time: when daylight saving ended they dealt nothing for an hour.
TEST_F(ReturnWindowTest, AnotherTimeZoneOrTheEndOfDaylightSavingDuringPlayKeepsTheTurretsFiring) {
    StoreGameLeft(0);
    StartGame();
    Play("wait 1\n");
    int hits = 0;
    auto counted = Health().OnChange.Connect([&hits](ScientificNotation) { ++hits; });
    backend->GetClock().SetUtcOffset(TimeSpan::FromSeconds(3600)); // summer time ends
    Play("wait 3\n");
    EXPECT_GE(hits, 3);
    hits = 0;
    backend->GetClock().SetUtcOffset(TimeSpan::FromSeconds(-5 * 3600)); // a flight west
    backend->GetClock().Advance(-TimeSpan::FromSeconds(3600));
    Play("wait 3\n");
    EXPECT_GE(hits, 3);
}

} // namespace
