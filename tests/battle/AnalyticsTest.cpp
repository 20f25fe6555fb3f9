/*
 * Checks which level changes produce analytics events, how the log file writes them and how the
 * outlet hands sinks over. The sink is shared by the whole process, so each test that installs one
 * also takes it out again. The fixture records events in memory, while the log tests use real
 * files in a temporary folder.
 */
#include "battle/AnalyticsLogFile.h"
#include "battle/AnalyticsSerivce.h"
#include "battle/LevelProgressAnalytics.h"
#include "state/Level.h"
#include "tests/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

using Idle::Analytics::AnalyticsLogFile;
using Idle::Analytics::LevelProgressAnalytics;
using Idle::Game::Level;

namespace {

// The defaulted comparison lets whole vectors be compared in one EXPECT_EQ. Values are compared
// exactly, which is fine for the small whole numbers used here.
struct Tracked {
    std::string eventName;
    std::string parameterName;
    double parameterValue;

    bool operator==(const Tracked&) const = default;
};

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace

// Collects what reaches the analytics outlet while it lives.
class Analytics : public ::testing::Test {
protected:
    Analytics() {
        AnalyticsSerivce::SetSink([this](const std::string& name, const AnalyticsData& data) {
            tracked.push_back({name, data.ParameterName, data.ParameterValue});
        });
    }
    // The sink holds a pointer to this fixture, so it has to go before the tracked list is
    // destroyed.
    ~Analytics() override { AnalyticsSerivce::SetSink(nullptr); }

    std::vector<Tracked> tracked;
};

TEST_F(Analytics, PassedLevelsUpToNineThenTheTensThenTheHundredsAreSent) {
    const struct {
        int passed;
        bool sent;
    } cases[] = {{1, true},   {7, true},    {9, true},   {10, true},  {15, false},   {50, true},  {99, false},
                 {100, true}, {150, false}, {200, true}, {300, true}, {1010, false}, {1100, true}};
    for (const auto& c : cases) {
        tracked.clear();
        Level level({c.passed - 1, c.passed});
        const LevelProgressAnalytics analytics(level);
        // Moving one step beyond the passed level is what should report it: for case 7 the level
        // goes from 7 to 8 and "Level_Up_7" is expected. 1010 is a multiple of ten but not of a
        // hundred, so it sends nothing.
        level.SetCurrentLevel(c.passed + 1);
        const std::string name = "Level_Up_" + std::to_string(c.passed);
        std::vector<Tracked> want;
        if (c.sent) want.push_back({name, name, static_cast<double>(c.passed)});
        EXPECT_EQ(tracked, want) << c.passed;
    }
}

TEST_F(Analytics, TheLevelHeldAtTheStartAndReplayedLevelsSendNothing) {
    Level level({9, 10});
    const LevelProgressAnalytics analytics(level);
    level.SetCurrentLevel(5); // replaying a passed level
    level.SetCurrentLevel(9);
    EXPECT_TRUE(tracked.empty());
    // The first move beyond the starting record sends exactly one event, named after the level
    // just passed, 10, and not after the new level 11.
    level.SetCurrentLevel(11);
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked.front().eventName, "Level_Up_10");
}

TEST_F(Analytics, AnalyticsGoneStopsFollowingTheRecord) {
    Level level({0, 1});
    { const LevelProgressAnalytics analytics(level); }
    // The analytics object died at the end of the block above, so this change would call into a
    // destroyed object if its listener were still registered.
    level.SetCurrentLevel(2);
    EXPECT_TRUE(tracked.empty());
    EXPECT_FALSE(level.OnChangeLevel.HasListeners());
}

TEST(AnalyticsLog, AppendsOneJsonLinePerEventAcrossRuns) {
    const TempFolder folder;
    const auto file = folder.Path() / "analytics.jsonl";
    for (const int value : {1, 2}) {
        // A new log object is opened on the same path in each round, standing for two runs of the
        // game; truncating on open would leave one line instead of two.
        AnalyticsLogFile log(file);
        const auto previous = AnalyticsSerivce::SetSink(log.Sink());
        AnalyticsSerivce::Track("Level_Up_" + std::to_string(value),
                                AnalyticsData(value, "level \"quoted\""));
        // The earlier sink goes back before the log is destroyed at the end of the round, so the
        // outlet does not keep a sink whose log is gone.
        AnalyticsSerivce::SetSink(previous);
        EXPECT_FALSE(log.Failed());
    }
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    // Compared as raw text, which pins the key order, the escaped quotes and the whole number
    // written as 1.0. The second line is parsed, so there only the values matter.
    EXPECT_EQ(lines[0], R"({"event":"Level_Up_1","parameter":"level \"quoted\"","value":1.0})");
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["event"], "Level_Up_2");
    EXPECT_EQ(second["value"], 2.0);
}

// A FIFO as the log hung the game; a device was written to.
TEST(AnalyticsLog, AFileThatCannotBeOpenedOrIsNotRegularIsRefusedByName) {
    const TempFolder folder;
    const auto fifo = folder.Path() / "fifo.jsonl";
    // Opening a FIFO just for writing normally waits for a reader, and this test has none, so a
    // regression can show up as a hang rather than a failed check.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& file :
         {folder.Path() / "no such folder" / "analytics.jsonl", fifo, std::filesystem::path("/dev/full")}) {
        try {
            const AnalyticsLogFile log(file);
            // Reached only when the constructor did not throw. An exception that is not a
            // runtime_error leaves the loop and fails the test.
            ADD_FAILURE() << "opened " << file;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
}

TEST(AnalyticsOutlet, WithoutASinkTrackDeliversNothingAndSetSinkHandsBackThePreviousOne) {
    int delivered = 0;
    AnalyticsSerivce::Track("Level_Up_1", AnalyticsData(1, "Level_Up_1"));
    const auto none =
        AnalyticsSerivce::SetSink([&delivered](const std::string&, const AnalyticsData&) { ++delivered; });
    // Holds only if no earlier test in the process left a sink installed.
    EXPECT_FALSE(none);
    AnalyticsSerivce::Track("Level_Up_1", AnalyticsData(1, "Level_Up_1"));
    EXPECT_TRUE(AnalyticsSerivce::SetSink(nullptr));
    AnalyticsSerivce::Track("Level_Up_1", AnalyticsData(1, "Level_Up_1"));
    // Of the three calls to Track, just the middle one ran with a sink in place.
    EXPECT_EQ(delivered, 1);
}
