#include "tests/e2e/PlayFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using Idle::Game::SavedGame;
using Idle::Game::Data::JsonSavedData;
using nlohmann::json;

namespace {

double ValueOf(const json& bigNumber) {
    return bigNumber.at("_mantissa").get<double>() * std::pow(10.0, bigNumber.at("_order").get<int>());
}

// The full health of the boss asteroid (health coefficient 6) at level 100: four times its
// ordinary health.
double BossHealthAt100() {
    return 10 * std::pow(1.043, 100) * 6 * 4;
}

} // namespace

TEST_F(Play, NewGameTapsUpSomeLevelsAndTheNextRunGoesOnWhereQuittingSavedIt) {
    const auto data = Folder("data");
    const std::vector<std::string> cloud = {"--cloud-dir", (data / "cloud").string()};
    ASSERT_EQ(Run(data, Taps(150), cloud), 0);
    const json first = Report();
    EXPECT_EQ(first["scene"], "Game");
    const int level = first["level"];
    EXPECT_GE(level, 4);
    EXPECT_EQ(first["highestLevelReached"], level);
    EXPECT_GT(ValueOf(first["coins"]), 0);
    EXPECT_EQ(first["gems"], 250);

    const auto local = LocalSave(data);
    ASSERT_TRUE(local);
    EXPECT_EQ(local->Level.CurrentLevel, level);
    EXPECT_EQ(local->Coins.Mantissa, first["coins"]["_mantissa"].get<double>());
    const auto cloudSave = CloudSave(data / "cloud");
    ASSERT_TRUE(cloudSave) << "the quit's cloud copy was not written";
    EXPECT_EQ(cloudSave->DateSaved, local->DateSaved);

    ASSERT_EQ(Run(data, "wait 2\n", cloud), 0);
    const json second = Report();
    EXPECT_EQ(second["level"], level);
    EXPECT_EQ(second["highestLevelReached"], level);
    EXPECT_EQ(second["coins"], first["coins"]);
    EXPECT_EQ(second["grols"], first["grols"]);
}

TEST_F(Play, FromASaveAtLevel99TheFrontierKillBringsTheBossOfLevel100) {
    const auto data = Folder("data");
    StoreLocalGame(data, 99);
    // Enough taps for any enemy of level 99 (at most 2,589 health), far too few for the boss.
    ASSERT_EQ(Run(data, Taps(2700)), 0);
    const json fight = Report();
    EXPECT_EQ(fight["level"], 100);
    EXPECT_EQ(fight["highestLevelReached"], 100);
    EXPECT_EQ(fight["enemy"], "BossAsteroid");
    EXPECT_EQ(fight["boss"], true);
    EXPECT_LT(ValueOf(fight["enemyHealth"]), BossHealthAt100());
    EXPECT_GT(ValueOf(fight["enemyHealth"]), BossHealthAt100() - 2700);

    // The next start stands at the boss level again, before any tap.
    ASSERT_EQ(Run(data, "wait 2\n"), 0);
    const json again = Report();
    EXPECT_EQ(again["enemy"], "BossAsteroid");
    EXPECT_NEAR(ValueOf(again["enemyHealth"]) / BossHealthAt100(), 1, 1e-9);
}

TEST_F(Play, AnalyticsOfARunFromLevelOneToTwelveReportTheFirstKillTheFirstNineLevelsAndTheTenth) {
    const auto data = Folder("data");
    const auto log = temp.Path() / "analytics.jsonl";
    seed = 4; // a seed whose 300 taps end at level 12
    ASSERT_EQ(Run(data, Taps(300), {"--analytics-log", log.string()}), 0);
    const int level = Report()["level"];
    ASSERT_GE(level, 12);
    ASSERT_LT(level, 20) << "the run went past level 20: shorten it";
    std::vector<std::string> events;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const json event = json::parse(line);
        EXPECT_EQ(event["parameter"], event["event"]);
        events.push_back(event["event"].get<std::string>() + "=" + std::to_string(event["value"].get<int>()));
    }
    // The first kill earns its achievement before the level it passes is reported.
    std::vector<std::string> want{"Achievement_FirstKill=1"};
    for (int passed = 1; passed <= 10; ++passed)
        want.push_back("Level_Up_" + std::to_string(passed) + "=" + std::to_string(passed));
    EXPECT_EQ(events, want);
}

TEST_F(Play, ACloudCopyWrittenAtQuitIsWhereAnotherInstallStarts) {
    const auto cloud = Folder("shared cloud");
    ASSERT_EQ(Run(Folder("phone"), Taps(60), {"--cloud-dir", cloud.string()}), 0);
    const int level = Report()["level"];
    ASSERT_GT(level, 1);
    ASSERT_EQ(Run(Folder("tablet"), "wait 2\n", {"--cloud-dir", cloud.string()}), 0);
    EXPECT_EQ(Report()["level"], level);
    ASSERT_EQ(Run(Folder("offline tablet"), "wait 2\n", {"--cloud-dir", cloud.string(), "--offline"}), 0);
    EXPECT_EQ(Report()["level"], 1); // without the cloud, a new game
}

TEST_F(Play, ATerminationSignalQuitsTheRunAndSavesIt) {
    const auto data = Folder("data");
    GameProcess game({"--headless", "--seconds", "100000000", "--data-dir", data.string(), "--report",
                      ReportFile().string(), "--cloud-dir", (data / "cloud").string()},
                     ErrorFile());
    // The start-up choice stores its winner locally once the game scene is on its way.
    for (int i = 0; i < 1000 && !LocalSave(data); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(LocalSave(data));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << ReadText(ErrorFile());
    EXPECT_EQ(Report()["scene"], "Game");
    EXPECT_TRUE(CloudSave(data / "cloud")) << "quitting did not save";
}

// A headless hour stamped its save an hour ahead, and on a shared cloud folder beat every device.
TEST_F(Play, AHeadlessRunNeverStampsItsSavesLaterThanTheRealTimeNorWritesTheCloudUnasked) {
    const auto data = Folder("data");
    ASSERT_EQ(Run(data, "wait 3600\n", {"--step", "0.5"}), 0);
    const auto realNow = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                                 .count() /
                             100 +
                         116'444'736'000'000'000;
    const auto local = LocalSave(data);
    ASSERT_TRUE(local);
    EXPECT_LE(local->DateSaved, realNow);
    EXPECT_FALSE(std::filesystem::exists(data / "cloud")) << "no cloud copy without --cloud-dir";
}

TEST_F(Play, AVideoWatchedFromTheRewardButtonRunsTenMinutesAndTheNextStartKeepsCountingIt) {
    const auto data = Folder("data");
    Run(data, "wait 5\nclick Ads Reward Button\nwait 15.5\n", {"--ads-fill-rate", "1"}); // after the logo
    const json watched = Report();
    ASSERT_EQ(watched["boosters"].size(), 1u) << watched.dump();
    EXPECT_EQ(watched["boosters"][0]["type"], "AdsCoins");
    EXPECT_EQ(watched["boosters"][0]["secondsLeft"], 599);

    // The end time is on the wall clock, saved as a file time: the next start counts on toward it.
    // Each headless run's clock starts at the real time, which the first run's 20.5 virtual
    // seconds ran ahead of, so nearly all of the ten minutes (and those seconds) are left.
    Run(data, "wait 3\n"); // past the logo screen
    const json again = Report();
    ASSERT_EQ(again["boosters"].size(), 1u) << again.dump();
    EXPECT_EQ(again["boosters"][0]["type"], "AdsCoins");
    EXPECT_GT(again["boosters"][0]["secondsLeft"].get<int>(), 590);
    EXPECT_LE(again["boosters"][0]["secondsLeft"].get<int>(), 600 + 21);
}

TEST_F(Play, WithoutAVideoToShowTheRewardButtonGrantsNothing) {
    Run(Folder("data"), "wait 5\nclick Ads Reward Button\nwait 20\n", {"--ads-fill-rate", "0"});
    EXPECT_EQ(Report()["boosters"], json::array());
}

TEST_F(Play, AFaultyLanguageTableNeitherStopsTheStartNorALanguageButton) {
    // The shipped content with a Russian table that holds a key twice.
    const auto content = Folder("content");
    std::filesystem::copy(ContentDir(), content, std::filesystem::copy_options::recursive);
    temp.Write("content/Localization/Russian.json",
               R"({"Data": [{"Key": "Hud_Level", "Value": "УРОВЕНЬ"}, {"Key": "Hud_Level", "Value": "x"}]})");
    const auto data = Folder("data");
    {
        Engine::Preferences store(data / Engine::Preferences::FileName);
        store.SetInt("language", 30); // an earlier run chose Russian
        ASSERT_TRUE(store.Save());
    }
    const std::string script = "wait 2\nclick Settings Button\nwait 1\nclick Language Russian\nwait 1\n";
    ASSERT_EQ(Run(data, script, {"--content-dir", content.string()}), 0);
    EXPECT_EQ(Report()["scene"], "Game");
    const std::string errors = ReadText(ErrorFile());
    const std::string fault = "localisation table \"Localization/Russian\", key \"Hud_Level\": the key appears "
                              "twice; the language stays English";
    // Once at the start, once at the button.
    const auto first = errors.find(fault);
    ASSERT_NE(first, std::string::npos) << errors;
    EXPECT_NE(errors.find(fault, first + 1), std::string::npos) << errors;
}
