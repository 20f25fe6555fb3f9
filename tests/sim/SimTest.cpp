/*
 * Feeds hand-made session logs to the balance judge, the report and the plot, and checks the
 * simulator's data folders and farming incomes beside them. A ProfileRun pairs a player profile
 * with a log; the tests fill the log directly instead of simulating hours of play, then read the
 * verdicts that Judge returns. Some tests pick verdicts by their position in that result, so a new
 * or moved target in Judge can break them. The folder and plot tests work on real files in a
 * temporary folder named after the process.
 */
#include "sim/BalanceReport.h"
#include "sim/DataFolder.h"
#include "sim/FarmingModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Idle::Sim {
namespace {

// A session whose bosses fell after the given minutes each (negative: met, never beaten), from 100 up.
ProfileRun Bosses(const std::vector<double>& minutes) {
    // Times are in seconds. Each boss is met ten minutes after the one before fell: for {5, 10},
    // boss 100 is met at 0 and falls at 300, boss 200 is met at 300 + 600 = 900 and falls at 900 +
    // 600 = 1500. An unbeaten boss adds only the ten minutes.
    ProfileRun run{*FindPlayerProfile("active"), {}};
    double time = 0;
    int level = 100;
    for (const double took : minutes) {
        BalanceLog::Boss& boss = run.log.bosses[level];
        boss.level = level;
        boss.reached = time;
        boss.beaten = took < 0 ? -1 : time + took * 60;
        time += std::max(took, 0.0) * 60 + 600;
        level += 100;
    }
    return run;
}

Verdict WallVerdict(const ProfileRun& run) {
    // Finds the verdict by the start of its target text, not by position. If that text changes,
    // the throw fails the test instead of letting another verdict be compared.
    for (const Verdict& verdict : Judge(run, 10, {}))
        if (verdict.target.rfind("bosses", 0) == 0) return verdict;
    throw std::logic_error("no wall verdict");
}

// The third case never meets boss 800 and fails with the same words as the second, which meets it
// in vain. The fourth fails because 8 minutes is less than the 10 before it. The fifth rises
// throughout, yet 200 minutes is too long for the last boss, while 90 is accepted.
TEST(BalanceVerdicts, EveryBossUpToTheLastCountsAndAnUnbeatenOneFails) {
    const struct {
        std::vector<double> minutes;
        bool met;
        const char* result;
    } cases[] = {
        {{5, 10, 15, 20, 30, 40, 60, 90}, true, "rising, last 1:30:00"},
        {{5, 10, 15, 20, 30, 40, 60, -1}, false, "boss 800 not beaten"},
        {{5, 10, 15, 20, 30, 40, 60}, false, "boss 800 not beaten"},
        {{5, 10, 8, 20, 30, 40, 60, 90}, false, "boss 300 took 0:08:00, the one before 0:10:00"},
        {{5, 10, 15, 20, 30, 40, 60, 200}, false, "boss 800 took 3:20:00"},
    };
    for (const auto& c : cases) {
        const Verdict verdict = WallVerdict(Bosses(c.minutes));
        EXPECT_EQ(verdict.met, c.met) << verdict.result;
        EXPECT_EQ(verdict.result, c.result);
    }
}

TEST(BalanceVerdicts, EachProfileIsHeldToItsOwnTargets) {
    ProfileRun casual{*FindPlayerProfile("casual"), {}};
    casual.log.Purchase(29);
    ProfileRun active{*FindPlayerProfile("active"), {}};
    active.log.Purchase(29);
    // The same log gives opposite verdicts: a purchase at 29 s is early enough for the casual
    // player but past the 15 s of the active one. It is read with front(), so it must stay the
    // first verdict.
    EXPECT_TRUE(Judge(casual, 10, {}).front().met);
    EXPECT_FALSE(Judge(active, 10, {}).front().met) << "15 s for the active player";
    ProfileRun booster{*FindPlayerProfile("booster"), {}};
    // Each of the 25 turrets is unlocked at exactly 3 hours, 10800 s, which already misses the
    // booster's target. That verdict must stay the last one.
    for (int turret = 1; turret <= 25; ++turret) booster.log.turretUnlocks[turret] = 3 * 3600;
    EXPECT_FALSE(Judge(booster, 10, {}).back().met) << "every turret within 3 hours with boosters";
}

TEST(BalanceVerdicts, ARelauncherMeetsAGoalEveryHourAndStillRisesAtTheEnd) {
    ProfileRun run{*FindPlayerProfile("relauncher"), {}};
    // Goals fall every 50 minutes from 0 to 10 hours, 13 in all, so no hour passes without one.
    // The samples come every 10 minutes, with the level climbing from 100 to 700.
    for (double t = 0; t <= 10 * 3600; t += 50 * 60) run.log.Goal(t);
    for (int minute = 0; minute <= 600; minute += 10)
        run.log.samples.push_back({minute * 60.0, 100 + minute, 0, 0, 100 + minute});
    BalanceTargets tenHours;
    // Lowers the length from which the rising level is judged to that of this run; with the
    // default targets the same verdict comes back as not judged.
    tenHours.risingRunFrom = 10 * 3600;
    // Judges anew at each call, so changes made to the log between the checks are seen. The last
    // two verdicts are the goals and the rising level, in that order.
    const auto verdicts = [&tenHours](const ProfileRun& r) {
        const auto all = Judge(r, 10, tenHours);
        return std::pair{all[all.size() - 2], all.back()};
    };
    EXPECT_TRUE(verdicts(run).first.met) << verdicts(run).first.result;
    EXPECT_TRUE(verdicts(run).second.met) << verdicts(run).second.result;
    run.log.samples.back().level = 40; // a relaunch in the last minutes starts the run again
    EXPECT_TRUE(verdicts(run).second.met) << "the best of all runs still rose: " << verdicts(run).second.result;
    // Removes the goals at 2:30 and 3:20, so the longest wait runs from 1:40 to 4:10, two and a
    // half hours.
    run.log.goals.erase(run.log.goals.begin() + 3, run.log.goals.begin() + 5); // 2:30 to 4:10 without one
    // Caps the best level at 500, which is reached at minute 400, so it stands still for the last
    // 200 minutes.
    for (auto& sample : run.log.samples) sample.level = sample.bestLevel = std::min(sample.bestLevel, 500);
    EXPECT_FALSE(verdicts(run).first.met) << verdicts(run).first.result;
    EXPECT_FALSE(verdicts(run).second.met) << "the highest level stood still in the last hour";
    EXPECT_TRUE(verdicts(run).second.judged);
    EXPECT_FALSE(Judge(run, 10, {}).back().judged)
        << "a run shorter than the target's may end just after a relaunch";
    std::ostringstream report;
    // WriteReport returns whether the judged targets were met. The missed goals make it false
    // here; once they are restored, the flat level alone does not, as it is not judged.
    EXPECT_FALSE(WriteReport(report, {run}, 10, {})) << "the goals still missed";
    run.log.goals.clear();
    for (double t = 0; t <= 10 * 3600; t += 50 * 60) run.log.Goal(t);
    EXPECT_TRUE(WriteReport(report, {run}, 10, {})) << "the level standing still is not judged in 10 hours";
    EXPECT_NE(report.str().find("| not judged |"), std::string::npos);
}

std::filesystem::path FreshFolder(const std::string& name) {
    // The process id keeps test processes running side by side out of each other's folders, and
    // remove_all clears what an earlier process with the same id left.
    const auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

TEST(DataFolder, AFolderOfAKilledRunIsRemovedByTheNextOne) {
    const auto temp = FreshFolder("idle-sim-temp");
    const pid_t child = fork();
    // _exit ends the child without running the exit handlers or flushing the buffers it inherited
    // from the test process.
    if (child == 0) _exit(0);
    // Waiting also reaps the child. Until then its process id would still exist, and its folder
    // would look like that of a living run.
    waitpid(child, nullptr, 0); // a run that no longer lives
    const std::string prefix = DataFolder::TempPrefix;
    const auto abandoned = temp / (prefix + std::to_string(child) + "-a1b2c3");
    const auto living = temp / (prefix + std::to_string(::getpid()) + "-d4e5f6");
    const auto other = temp / "idle-balance-notes";
    for (const auto& folder : {abandoned, living, other}) std::filesystem::create_directories(folder / "inner");
    // Only the folder with the dead child's id counts. The second carries the id of this very
    // process, and the third has no process id in its name.
    EXPECT_EQ(DataFolder::RemoveAbandoned(temp), 1);
    EXPECT_FALSE(std::filesystem::exists(abandoned));
    EXPECT_TRUE(std::filesystem::exists(living));
    EXPECT_TRUE(std::filesystem::exists(other));
    std::filesystem::remove_all(temp);
}

TEST(DataFolder, AGivenFolderIsKeptAndOneHoldingASaveIsRefused) {
    const auto root = FreshFolder("idle-sim-data");
    { DataFolder folder(root, "active"); }
    EXPECT_TRUE(std::filesystem::is_directory(root / "active"));
    std::ofstream(root / "active" / "prefs.json") << "{}";
    // The first DataFolder left the folder in place and it could be used; the save file put into
    // it since is what makes the second one throw.
    EXPECT_THROW(DataFolder(root, "active"), std::runtime_error);
    std::filesystem::remove_all(root);
}

// The plot goes to the path the player named: a file is replaced whole, a FIFO without a reader is
// refused at once (not waited on, not renamed over) with its name in the message.
TEST(BalancePlot, AFileIsReplacedAndAFifoIsRefusedWithoutBlocking) {
    const auto root = FreshFolder("idle-sim-plot");
    const std::vector<ProfileRun> runs = {Bosses({5, 10})};
    std::ofstream(root / "plot.svg") << "old";
    WritePlot(root / "plot.svg", runs, 1);
    std::ifstream written(root / "plot.svg");
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("<svg", 0), 0u) << text.substr(0, 40);
    EXPECT_NE(text.find("</svg>"), std::string::npos);

    const auto fifo = root / "plot.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        WritePlot(fifo, runs, 1);
        ADD_FAILURE() << "a FIFO without a reader was written";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(fifo.string()), std::string::npos) << error.what();
    }
    // Still a FIFO, so the plot was not written to a temporary file and renamed over it.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    std::filesystem::remove_all(root);
}

// The coins are alone in the first group, so each kill drops 2 of them. In the second group grols
// weigh 1 against 9 for the other drop, a chance of 1 / (1 + 9) = 0.1, which returns in the income
// test below.
std::shared_ptr<const Game::Data::EnemyData> Asteroid() {
    auto enemy = std::make_shared<Game::Data::EnemyData>();
    enemy->SetWeight(1);
    Game::Data::DropFromEnemy coins, grols, nothing;
    coins.SetWeight(1);
    coins.DropGroupType = DropGroupType::First;
    coins.RewardType = RewardType::Coins;
    coins.Amount = 2;
    grols.SetWeight(1);
    grols.DropGroupType = DropGroupType::Second;
    grols.RewardType = RewardType::Grols;
    nothing.SetWeight(9);
    nothing.DropGroupType = DropGroupType::Second;
    nothing.RewardType = RewardType::Module;
    enemy->ListDrop = {coins, grols, nothing};
    return enemy;
}

TEST(FarmingModel, GrolsPayBestAtTheBottomOfTheHighestHundredAndCoinsAtTheTop) {
    const FarmingModel model({Asteroid()});
    const Firepower strong{1e12, 1e10, 5}; // every enemy up to 250 falls at once
    EXPECT_EQ(model.Best(false, 250, 250, strong), 200);
    EXPECT_EQ(model.Best(true, 250, 250, strong), 250);
    const LevelIncome income = model.At(200, 250, strong);
    // Dividing the two incomes leaves the time per kill out of the expected value. The 0.1 and the
    // 2 are the drop chance and the coin amount set in Asteroid(). The result is about 0.0002, so
    // the tolerance is kept far below it.
    EXPECT_NEAR(income.grolsPerSecond / income.coinsPerSecond,
                0.1 * 20 * 1.15 * 1.15 / (2 * std::pow(1.045, 200)), 1e-9);
    EXPECT_EQ(model.At(10, 250, {}).coinsPerSecond, 0) << "no damage, no income";
}

} // namespace
} // namespace Idle::Sim
