// Kills the real game with SIGKILL at random moments around a relaunch and checks after each kill
// that the save on disk holds either the run before the relaunch or the run after it, never a mix.
#include "tests/e2e/PlayFixture.h"
#include "tests/support/Amounts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <string>

using Idle::Game::Data::JsonSavedData;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int Kills = 12;
#else
constexpr int Kills = 40;
#endif

// The run before: level 450 with turrets, 4 cores, never relaunched.
JsonSavedData RunBefore() {
    JsonSavedData document = Idle::Game::SavedGame::CreateStartSavedData();
    document.Level = {449, 450};
    document.Coins = {3, 20};
    document.Gems = 99;
    document.Armament = {400, {{"Turret1", 80, 12}, {"Turret2", 40, 0}}};
    document.Cores = {4, 0};
    return document;
}

bool IsBefore(const JsonSavedData& save) {
    return save.Relaunches == 0 && Idle::Test::Whole(save.Cores) == 4 && save.Level.CurrentLevel >= 450 &&
           !save.Armament.ListItemWeapon.empty();
}

// The run after: paid for level 450 (62 cores), from level 1 again, the gems kept.
bool IsAfter(const JsonSavedData& save) {
    return save.Relaunches == 1 && Idle::Test::Whole(save.Cores) == 62 && save.Level.CurrentLevel < 450 && save.Gems == 99 &&
           save.Armament.MaxModules < 400;
}

} // namespace

class RelaunchCrash : public Play {
protected:
    void StoreRun(const std::filesystem::path& data) const {
        AesEncryption::Configure(ContentDir() / CipherSettings::RelativePath);
        Engine::Preferences store(data / Engine::Preferences::FileName);
        Engine::Preferences* previous = Engine::Preferences::Install(&store);
        JsonSavedData document = RunBefore();
        const bool saved = Idle::Game::SavedGame().Save(document, false);
        Engine::Preferences::Install(previous);
        ASSERT_TRUE(saved);
    }
};

TEST_F(RelaunchCrash, AKillAtAnyMomentLeavesTheRunBeforeOrTheRunAfterNeverAMix) {
    // R opens the relaunch window; its button asks, the confirmation relaunches; then play goes on.
    std::string script = "wait 2\nkey r\nwait 0.5\nclick Relaunch Button\nclick Confirm Relaunch Button\n";
    for (int i = 0; i < 2000; ++i) script += "tap 270 480\nwait 0.05\n";
    script += "wait 86400\n"; // so that every run is killed before it ends
    const auto input = temp.Write("relaunch.input", script);
    std::mt19937 random(32);
    int before = 0, after = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const auto data = Folder("data" + std::to_string(kill));
        StoreRun(data);
        GameProcess game({"--headless", "--data-dir", data.string(), "--input", input.string(), "--step", "0.01",
                          "--autosave", "0.05", "--seed", std::to_string(kill)},
                         ErrorFile());
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(random() % 700);
        while (std::chrono::steady_clock::now() < until) {
        }
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), -1) << "run " << kill << " ended before its kill: " << ReadText(ErrorFile());
        const auto save = LocalSave(data);
        ASSERT_TRUE(save) << "after kill " << kill << " the save is gone or unreadable";
        if (IsBefore(*save))
            ++before;
        else if (IsAfter(*save))
            ++after;
        else
            ADD_FAILURE() << "after kill " << kill << " the save mixes two runs: " << Idle::Game::Data::ToJsonText(*save);
    }
    std::cout << "relaunch crash test: " << Kills << " kills, " << before << " left the run before, " << after
              << " the run after\n";
    EXPECT_GT(before, 0) << "no kill came before the relaunch: the test does not cover it";
    EXPECT_GT(after, 0) << "no kill came after the relaunch: the test does not cover it";
}
