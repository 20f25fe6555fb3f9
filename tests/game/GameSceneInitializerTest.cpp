/*
 * Checks what state the game scene comes up in and which events store it. Starting is tried with
 * no save, with a local save and with only a cloud copy. The saving tests compare DateSaved and
 * the cloud version before and after pausing, resuming and quitting, so an extra or missing save
 * shows up even when the content is the same.
 */
#include "tests/game/GameFixture.h"

#include "engine/InputScript.h"

#include <cmath>
#include <cstdint>

using Idle::Game::SavedGame;

class StartUp : public GameFixture {
protected:
    // Only installs the script; nothing plays until the caller runs frames. This lets a test stop
    // at a chosen frame, such as quitting one frame after a pause.
    void Script(const std::string& text) const {
        backend->SetScript(Engine::InputScript::Parse(text, "test"));
    }
    std::filesystem::path CloudFolder() const { return temp.Path() / "cloud"; }
};

TEST_F(StartUp, NewPlayerStartsAtLevelOneAgainstAnOrdinaryEnemy) {
    StartGame();
    EXPECT_EQ(Level().Value(), 1);
    EXPECT_EQ(Level().MaxLevelPassed(), 1);
    EXPECT_EQ(State().Gems().Value(), 250);
    EXPECT_EQ(State().Armament().Modules.Max(), 25);
    ASSERT_NE(Flow().EnemyData(), nullptr);
    EXPECT_FALSE(Flow().IsBoss());
    EXPECT_EQ(Flow().EnemyData()->EnemyType, EnemyType::AsteroidSmall); // the only enemy of level 1
    EXPECT_NE(Flow().ShownEnemy(), nullptr);
}

TEST_F(StartUp, SavedGameAtLevel300StartsAgainstTheBossOfLevel300) {
    StoreLocalGame(300);
    StartGame();
    EXPECT_EQ(Level().Value(), 300);
    EXPECT_TRUE(Flow().IsBoss());
    const double health = Health().Value().Mantissa() * std::pow(10.0, Health().Value().Order());
    // Dividing by the expected health makes 1e-9 a relative tolerance. The growth term alone, 10 *
    // 1.043^300, is already about 3.06 million before the enemy's coefficient and the factor 4.
    EXPECT_NEAR(health / (10 * std::pow(1.043, 300) * Flow().EnemyData()->HealthCoef * 4), 1, 1e-9);
}

TEST_F(StartUp, PausingSavesOnceLocallyAndToTheCloudAndNothingElseSaves) {
    StartGame(true);
    const auto atStart = LocalSaveOnDisk();
    ASSERT_TRUE(atStart); // the start-up choice keeps its winner locally
    const std::uint64_t version = ReadCloud(CloudFolder()).version;

    KillEnemy(); // a level up saves nothing
    Frames(10);
    EXPECT_EQ(Level().Value(), 2);
    EXPECT_EQ(LocalSaveOnDisk()->DateSaved, atStart->DateSaved);
    EXPECT_EQ(ReadCloud(CloudFolder()).version, version);

    Script("pause\nwait 1\nresume\nwait 1\n");
    // 200 frames are about 3.3 s, enough for the script's two waits of 1 s and the resume between
    // them.
    Frames(200);
    const auto paused = LocalSaveOnDisk();
    EXPECT_GT(paused->DateSaved, atStart->DateSaved);
    EXPECT_EQ(paused->Level.CurrentLevel, 2);
    const CloudCopy cloud = ReadCloud(CloudFolder());
    EXPECT_EQ(cloud.version, version + 1); // resuming saved nothing
    ASSERT_TRUE(cloud.document);
    EXPECT_EQ(cloud.document->DateSaved, paused->DateSaved);
}

TEST_F(StartUp, QuittingSavesTheStateAndAPauseBeforeItSavesToo) {
    StartGame(true);
    const std::uint64_t version = ReadCloud(CloudFolder()).version;
    KillEnemy();
    KillEnemy();
    const auto coins = State().Coins().Value();
    ASSERT_FALSE(coins.IsZero());
    Script("pause\n");
    Frames(1);
    Quit();
    const auto local = LocalSaveOnDisk();
    ASSERT_TRUE(local);
    // Two kills from level 1 lead to level 3, with 2 as the highest level passed.
    EXPECT_EQ(local->Level.CurrentLevel, 3);
    EXPECT_EQ(local->Level.MaxPassedLevel, 2);
    EXPECT_EQ(local->Coins.Mantissa, coins.Mantissa());
    const CloudCopy cloud = ReadCloud(CloudFolder());
    EXPECT_EQ(cloud.version, version + 2); // the pause and the quit, in order
    ASSERT_TRUE(cloud.document);
    EXPECT_EQ(cloud.document->DateSaved, local->DateSaved);
}

TEST_F(StartUp, TheCloudCopyOfAnotherInstallIsWhereTheGameStarts) {
    StoreLocalGame(40);
    StartGame(true);
    Quit(); // the cloud now holds level 40
    // The cloud client posts its answers through a plain pointer to the application, so it is
    // removed before the application is destroyed.
    VeskoLibrary::GPS::AndroidGPS::Install(nullptr);
    app.reset();
    prefs->DeleteAll(); // a second device: nothing local
    ASSERT_TRUE(prefs->Save());
    StartGame(true);
    // Nothing local is left to start from, so level 40 can only have come from the cloud.
    EXPECT_EQ(Level().Value(), 40);
}
