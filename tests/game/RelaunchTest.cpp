/*
 * Covers relaunching: giving up the current run in exchange for cores that raise damage for good.
 * The first two tests work on plain documents and rules, without a scene, and pin the payout
 * formula and which fields survive. The others play the real scene, where Relauncher pays the
 * cores, the scene starts again, and DamageDealer's permanent factor reflects the cores and
 * achievements held by Career.
 */
#include "battle/DamageDealer.h"
#include "game/Relauncher.h"
#include "state/Career.h"
#include "state/SaveDocument.h"
#include "state/Statistics.h"

#include "tests/game/GameFixture.h"
#include "tests/support/Amounts.h"

#include <cstdint>

using Idle::Game::Career;
using Idle::Game::RelaunchedDocument;
using Idle::Game::RelaunchRules;
using Idle::Game::SavedGame;
using Idle::Game::Data::JsonSavedData;
using Idle::Test::Value;
using Idle::Test::Whole;

TEST(RelaunchRules, CoresGrowWithTheSquareOfTheHundredsAboveLevel200ThenTwoHundredfoldAHundredPast800) {
    const RelaunchRules rules;
    const struct {
        int highest;
        std::int64_t cores;
    } cases[] = {{1, 0},     {200, 0},   {250, 2},     {300, 10},    {301, 10},       {350, 22},
                 {400, 40},  {450, 62},  {500, 90},    {766, 320},   {800, 360},      {801, 379},
                 {850, 5091}, {900, 72'000}, {1000, 14'400'000}, {1200, 576'000'000'000}};
    for (const auto& c : cases) EXPECT_EQ(Whole(rules.CoresFor(c.highest)), c.cores) << c.highest;

    // Past what a double holds, and at the reader's highest level, a big number that reads back.
    const auto huge = rules.CoresFor(Idle::Game::Data::SaveDocumentLimits::MaxLevel);
    EXPECT_EQ(huge.Order(), 22'994) << "log10(360) + 9,992 x log10(200)";
    // log10(360) + 9,992 * log10(200) is about 22,994.448. The whole part is the order, and
    // 10^0.448 is the mantissa, 2.806.
    EXPECT_NEAR(huge.Mantissa(), 2.806, 0.001);
    RelaunchRules steep;
    // Growing by 1e300 at every level would push the order far past what a save may hold, so the
    // result has to stop at MaxOrder.
    steep.LevelsPerStep = 1;
    steep.GrowthPerStep = 1e300;
    EXPECT_EQ(steep.CoresFor(Idle::Game::Data::SaveDocumentLimits::MaxLevel).Order(),
              Idle::Game::Data::SaveDocumentLimits::MaxOrder)
        << "stopped where the reader stops";

    JsonSavedData owned;
    owned.Cores = {50, 0};
    const Career career(owned);
    // The payout is the level's total less the cores owned: level 400 is worth 40, less than the
    // 50 held, so nothing is gained, while 500 is worth 90 and leaves 40.
    EXPECT_EQ(Whole(career.CoresGained(rules, 400)), 0) << "never below 0";
    EXPECT_EQ(Whole(career.CoresGained(rules, 500)), 40) << "the cores owned are taken off";
    owned.Achievements.assign(20, "Id");
    owned.Cores = {100, 0};
    // Cores add a tenth each and achievements a hundredth each to a base of 1: 1 + 100 * 0.1 + 20
    // * 0.01 = 11.2.
    EXPECT_DOUBLE_EQ(Value(Career(owned).DamageFactor(rules)), 11.2) << "100 cores and 20 achievements";
    owned.Cores = Idle::Game::ToJson(huge);
    EXPECT_EQ(Career(owned).DamageFactor(rules).Order(), 22'993) << "a tenth of the cores";
}

TEST(RelaunchRules, ARelaunchResetsTheRunAndKeepsWhatOutlivesIt) {
    JsonSavedData run = SavedGame::CreateStartSavedData();
    run.DateSaved = 123;
    run.Level = {449, 450};
    run.Coins = {2.5, 40};
    run.Grols = {7, 5};
    run.Gems = 130;
    run.Armament = {400, {{"Turret1", 120, 30}, {"Turret9", 3, 0}}};
    run.Catalysts.ListItemCatalysts = {{"MainDamage", 12}};
    run.Boosters.ListItemBoosters = {{"TenfoldCoins", 999}};
    run.Cores = {10, 0};
    run.Relaunches = 1;
    // Higher than the current level on purpose, so the payout shows which of the two it uses: 470
    // is worth 72 cores, 450 only 62.
    run.RunHighestLevel = 470;
    run.Statistics.Run.Kills = 900;
    run.Statistics.Total.Kills = 5000;
    run.Achievements = {"FirstKill"};
    run.UnknownKeys = R"({"Later":1})";

    const JsonSavedData next = RelaunchedDocument(run, RelaunchRules{});
    const JsonSavedData start = SavedGame::CreateStartSavedData();
    EXPECT_EQ(next.Level.CurrentLevel, 1);
    EXPECT_EQ(next.Level.MaxPassedLevel, 0);
    EXPECT_EQ(next.Coins.Mantissa, 0);
    EXPECT_EQ(next.Grols.Mantissa, 0);
    EXPECT_EQ(next.Armament.MaxModules, 25);
    EXPECT_TRUE(next.Armament.ListItemWeapon.empty());
    EXPECT_TRUE(next.Catalysts.ListItemCatalysts.empty());
    EXPECT_EQ(next.Statistics.Run.Kills, 0);

    EXPECT_EQ(next.DateCreated, run.DateCreated);
    EXPECT_EQ(next.Gems, 130);
    ASSERT_EQ(next.Boosters.ListItemBoosters.size(), 1U);
    EXPECT_EQ(next.Statistics.Total.Kills, 5000);
    EXPECT_EQ(next.Achievements, run.Achievements);
    EXPECT_EQ(next.UnknownKeys, run.UnknownKeys);
    // 72 is the new total, not an addition: 62 cores are gained on top of the 10 already owned.
    EXPECT_EQ(Whole(next.Cores), 72) << "paid for the run's highest level, 470, not the current one";
    EXPECT_EQ(next.Relaunches, 2);
    EXPECT_EQ(next.RunHighestLevel, 1);
}

class Relaunch : public GameFixture {
protected:
    // The level before the current one is stored as the highest passed, so the enemy of the given
    // level has still to be beaten. With 300, that leaves the relaunch locked.
    void StoreRun(int level, std::int64_t cores = 0) const {
        JsonSavedData document = SavedGame::CreateStartSavedData();
        document.Level = {level - 1, level};
        document.Coins = {1, 30};
        document.Gems = 77;
        document.Armament = {200, {{"Turret1", 50, 10}}};
        document.Cores = {static_cast<double>(cores), 0};
        ASSERT_TRUE(SavedGame().Save(document, false));
    }
    static Idle::Game::Relauncher& Relauncher() { return Find<Idle::Game::Relauncher>(); }
    static Idle::Game::DamageDealer& Damage() { return Find<Idle::Game::DamageDealer>(); }
};

TEST_F(Relaunch, IsLockedUntilBoss300HasFallenInTheRun) {
    StoreRun(300);
    StartGame();
    EXPECT_FALSE(Relauncher().IsUnlocked());
    EXPECT_FALSE(Relauncher().Relaunch());
    Frames(3);
    EXPECT_EQ(Level().Value(), 300) << "a locked relaunch changes nothing";
    KillEnemy(); // the boss of level 300
    EXPECT_TRUE(Relauncher().IsUnlocked());
    EXPECT_EQ(Whole(Relauncher().CoresGained()), 10);
}

TEST_F(Relaunch, PaysTheCoresAndTheNewRunDealsTheirDamage) {
    StoreRun(400, 4);
    StartGame(true);
    const double before = Value(Damage().PermanentFactor());
    EXPECT_GT(before, 1.4) << "4 cores are 40 %, and the achievements the save reaches add theirs";
    // Level 400 is worth 40 cores and 4 are owned, which leaves 36.
    EXPECT_EQ(Whole(Relauncher().CoresGained()), 36);
    ASSERT_TRUE(Relauncher().Relaunch());
    // The relaunch takes effect over the following frames. Level(), State() and Damage() search
    // the current world on every call, so the checks below read the new scene; a reference kept
    // from before the relaunch must not be used here.
    Frames(3);

    EXPECT_EQ(Level().Value(), 1);
    EXPECT_TRUE(State().Coins().Value().IsZero());
    EXPECT_EQ(State().Armament().Modules.Max(), 25);
    EXPECT_EQ(State().Armament().FindOrCreate(ArmamentType::Turret1).UpgradeNumber(), 0);
    EXPECT_EQ(State().Gems().Value(), 77);
    EXPECT_EQ(Whole(State().Career().Cores()), 40);
    EXPECT_EQ(State().Career().Relaunches(), 1);
    EXPECT_TRUE(State().Career().HasAchievement("FirstRelaunch"));
    // The difference is compared, so the achievements already earned when the save was loaded drop
    // out: 36 * 0.1 for the cores and 0.01 for FirstRelaunch.
    EXPECT_NEAR(Value(Damage().PermanentFactor()) - before, 3.6 + 0.01, 1e-9) << "36 cores and the first relaunch";
    const auto saved = LocalSaveOnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(Whole(saved->Cores), 40);
    EXPECT_EQ(saved->Level.CurrentLevel, 1);
    Quit();
    EXPECT_EQ(Whole(ReadCloud(temp.Path() / "cloud").document->Cores), 40) << "the cloud copy carries the new run";
}

TEST_F(Relaunch, AchievementsAreEarnedOnceWithOneAnalyticsEventEach) {
    StartGame();
    int earned = 0;
    // The handler holds a reference to earned, which is declared first and so outlives the
    // connection.
    auto connection = State().Career().OnAchievementEarned.Connect([&](const std::string&) { ++earned; });
    KillEnemy();
    EXPECT_EQ(earned, 1);
    EXPECT_TRUE(State().Career().HasAchievement("FirstKill"));
    KillEnemy();
    KillEnemy();
    EXPECT_EQ(earned, 1) << "the first kill is earned once";
    EXPECT_EQ(State().Career().Achievements().size(), 1U);
    const double factor = Value(Damage().PermanentFactor());
    // No cores and one achievement: 1 + 0.01.
    EXPECT_DOUBLE_EQ(factor, 1.01);

    // One second short of the 604,800 s in a week. The next call adds the missing second, which
    // shows that the time accumulates across calls and that exactly a week is enough.
    State().Statistics().AddOfflineTime(7 * 86400 - 1);
    EXPECT_FALSE(State().Career().HasAchievement("OfflineWeek"));
    State().Statistics().AddOfflineTime(1);
    EXPECT_TRUE(State().Career().HasAchievement("OfflineWeek")) << "a week of time away collected";
    EXPECT_EQ(earned, 2);
}
