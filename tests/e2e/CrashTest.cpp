// Kills the real game with SIGKILL at random moments, many times over one data folder, and checks
// after each kill that the save on disk is whole and no older than any save seen before the kill.
#include "tests/e2e/PlayFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

using Idle::Game::Data::JsonSavedData;

namespace {

// Sanitized builds run several times slower: fewer kills keep the suite's time.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Kills = 30;
#else
constexpr int Kills = 120;
#endif

// Whether a write of the game is under way: its temporary file is in the data folder.
bool Writing(const std::filesystem::path& data) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(data, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().find(".tmp-") != std::string::npos) return true;
    return false;
}

// Which of two saves holds more: later saved, never less progress.
bool NotOlder(const JsonSavedData& now, const JsonSavedData& before) {
    return now.DateSaved >= before.DateSaved && now.Level.MaxPassedLevel >= before.Level.MaxPassedLevel &&
           now.DateCreated == before.DateCreated;
}

} // namespace

class Crash : public Play {
protected:
    // The latest save readable on disk while the game runs; counts every state read.
    void Observe(const std::filesystem::path& data) {
        if (const auto save = LocalSave(data)) {
            ++statesChecked;
            if (!lastSeen || save->DateSaved > lastSeen->DateSaved) lastSeen = save;
        }
    }

    std::optional<JsonSavedData> lastSeen;
    int statesChecked = 0;
    int losses = 0;
};

TEST_F(Crash, KilledAtRandomMomentsTheGameAlwaysComesBackWithItsLastSaveOrTheOneBefore) {
    const auto data = Folder("data");
    // A long script, so that every run is killed before it ends; saves every 0.05 s of play.
    std::string script = "wait 2\n";
    for (int i = 0; i < 4000; ++i) script += "tap 270 480\nwait 0.05\n";
    script += "wait 86400\n";
    const auto input = temp.Write("crash.input", script);
    std::mt19937 random(20);
    int duringSaves = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        GameProcess game({"--headless", "--data-dir", data.string(), "--input", input.string(), "--step",
                          "0.01", "--autosave", "0.05", "--seed", std::to_string(kill)},
                         ErrorFile());
        // A third of the kills wait for a write to begin, the others come after a random time.
        const int mode = kill % 3;
        const auto delay = std::chrono::milliseconds(mode == 2 ? random() % 40 : 20 + random() % 300);
        // On a busy machine (the sanitizers, tests side by side) a start can take longer than the
        // random times: until a save exists the runs wait for one (at most a minute), so that the
        // later kills have one to be checked against.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!lastSeen && !LocalSave(data) && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto until = std::chrono::steady_clock::now() + delay;
        while (std::chrono::steady_clock::now() < until) {
            if (mode == 0 && Writing(data)) {
                ++duringSaves;
                break;
            }
            Observe(data);
        }
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), -1) << "run " << kill << " ended before its kill: " << ReadText(ErrorFile());

        const auto save = LocalSave(data);
        if (!lastSeen && !save) continue; // killed before its first save ever
        ++statesChecked;
        // Before any save was seen there is nothing it could be older than.
        if (!save || (lastSeen && !NotOlder(*save, *lastSeen))) {
            ++losses;
            ADD_FAILURE() << "after kill " << kill << " the save is "
                          << (save ? "older than one seen before the kill" : "gone or unreadable") << ": "
                          << (save ? Idle::Game::Data::ToJsonText(*save) : "") << " after "
                          << (lastSeen ? Idle::Game::Data::ToJsonText(*lastSeen) : "none");
            continue;
        }
        lastSeen = save;
    }
    std::cout << "crash test: " << Kills << " kills (" << duringSaves << " during a write), " << statesChecked
              << " states checked, " << losses << " losses\n";
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(std::filesystem::exists(data / "damaged")) << "a save was found damaged";

    // The game starts once more from the last save, and leaves no temporary file of the killed runs.
    ASSERT_TRUE(lastSeen);
    ASSERT_EQ(Run(data, "wait 3\n"), 0);
    EXPECT_GE(Report()["highestLevelReached"].get<int>(), lastSeen->Level.MaxPassedLevel + 1);
    EXPECT_FALSE(Writing(data));
}
