/*
 * Checks when automatic saves fall due, how the game object acts on that, and which session
 * snapshots stay in the backups folder. A bare schedule is fed frame lengths and answers what is
 * due; whoever saves reports back with Saved, which starts the intervals again. The tests on
 * GameInfo read the stored text and run the queued frames before they look at the cloud. The
 * snapshot tests build documents of one game and check what each Keep leaves behind.
 */
#include "state/SaveSchedule.h"
#include "state/GameInfo.h"
#include "state/KeptCopies.h"
#include "state/SaveDocument.h"
#include "state/SessionSnapshots.h"

#include "tests/state/StateFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using Idle::Game::GameInfo;
using Idle::Game::SavedGame;
using Idle::Game::SaveSchedule;
using Idle::Game::SessionSnapshots;
using Idle::Game::Data::JsonSavedData;
using Due = SaveSchedule::Due;

TEST(SaveSchedule, SavesLocallyEveryIntervalAndToTheCloudAtMostEveryFiveMinutes) {
    SaveSchedule schedule;
    EXPECT_EQ(schedule.Interval(), 30);
    std::vector<Due> dues;
    // Ten minutes of play in 1 s frames, saving whenever something is due.
    for (int second = 1; second <= 600; ++second) {
        const Due due = schedule.Advance(1);
        if (due == Due::Nothing) continue;
        dues.push_back(due);
        // Reporting the save restarts the 30 s, and with true also the five minutes of the cloud.
        schedule.Saved(due == Due::LocalAndCloud);
    }
    ASSERT_EQ(dues.size(), 20u);
    std::vector<std::size_t> withCloud;
    for (std::size_t i = 0; i < dues.size(); ++i)
        if (dues[i] == Due::LocalAndCloud) withCloud.push_back(i);
    EXPECT_EQ(withCloud, (std::vector<std::size_t>{9, 19})); // at 300 s and at 600 s
}

TEST(SaveSchedule, ARequestIsDueAtOnceAndOtherSavesStartTheIntervalsAgain) {
    SaveSchedule schedule(10);
    EXPECT_EQ(schedule.Advance(3), Due::Nothing);
    schedule.Request();
    // No time passes here and only 3 of the 10 s are over, so the answer can come from the request
    // alone.
    EXPECT_EQ(schedule.Advance(0), Due::Local);
    schedule.Saved(false);
    EXPECT_EQ(schedule.Advance(9.5), Due::Nothing);
    // Without a restart here the next 9.5 s would bring the total to 19 s, and a save would be
    // due.
    schedule.Saved(true); // a pause saved both copies
    EXPECT_EQ(schedule.Advance(9.5), Due::Nothing);
    // 9.5 + 0.5 is exactly 10 in binary floating point, so this shows that just reaching the
    // interval is enough.
    EXPECT_EQ(schedule.Advance(0.5), Due::Local);
    // Broken frame lengths move nothing.
    SaveSchedule other(10);
    for (const double broken : {-5.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(other.Advance(broken), Due::Nothing) << broken;
}

TEST(SaveSchedule, TheRunIntervalIsCheckedAndUsedByNewSchedules) {
    // A NaN fails every ordered comparison, so a plain test for too small values would let it
    // through. 0.0001 shows that the lower bound lies above zero.
    for (const double bad : {0.0, -1.0, 0.0001, std::nan("")})
        EXPECT_THROW(SaveSchedule::SetRunInterval(bad), std::invalid_argument) << bad;
    SaveSchedule::SetRunInterval(0.5);
    EXPECT_EQ(SaveSchedule().Interval(), 0.5);
    // The run interval is static and outlives this test, so the default is put back for schedules
    // made later in the same process.
    SaveSchedule::SetRunInterval(SaveSchedule::DefaultInterval);
    EXPECT_EQ(SaveSchedule().Interval(), 30);
}

class AutosaveTest : public StateFixture {
protected:
    static std::optional<JsonSavedData> Read(const std::optional<std::string>& text) {
        return text ? Idle::Game::Data::FromJsonText<JsonSavedData>(*text) : std::nullopt;
    }
};

TEST_F(AutosaveTest, GameInfoSavesTheLocalCopyOnItsScheduleAndTheCloudOneRarely) {
    ASSERT_TRUE(SignIn());
    VeskoLibrary::GPS::AndroidGPS::ReadSaveData(Key, [](auto, auto) {});
    frames.RunUntilIdle();
    GameInfo info;
    info.Coins().Add(Idle::Game::ScientificNotation(100));
    info.Autosave(29);
    EXPECT_FALSE(LocalTextOnDisk());
    info.Autosave(1);
    frames.RunUntilIdle();
    ASSERT_TRUE(Read(LocalTextOnDisk()));
    EXPECT_NEAR(Read(LocalTextOnDisk())->Coins.Mantissa, 1, 1e-9); // 100 as 1e2
    EXPECT_EQ(Read(LocalTextOnDisk())->Coins.Order, 2);
    EXPECT_FALSE(CloudGame() && !CloudGame()->bytes.empty()) << "the cloud copy came before 5 minutes";

    info.Coins().Add(Idle::Game::ScientificNotation(100));
    info.RequestSave();
    info.Autosave(0);
    // 200 is 2e2, so only the mantissa changes. No frames run in between: the local copy is on
    // disk when Autosave returns.
    EXPECT_NEAR(Read(LocalTextOnDisk())->Coins.Mantissa, 2, 1e-9);

    // These 300 s come on top of the 30 s already played, which takes the total past the five
    // minutes of the cloud.
    for (int i = 0; i < 10; ++i) info.Autosave(30);
    frames.RunUntilIdle();
    ASSERT_TRUE(CloudGame());
    EXPECT_NEAR(Read(Text(CloudGame()->bytes))->Coins.Mantissa, 2, 1e-9);
}

TEST_F(AutosaveTest, AStoppedGameInfoSavesNothingMore) {
    GameInfo info;
    info.StopSaving();
    info.RequestSave();
    // A pending request and 100 s, more than three intervals, would each call for a save; having
    // stopped outranks both.
    info.Autosave(100);
    EXPECT_FALSE(info.SaveData());
    EXPECT_FALSE(LocalTextOnDisk());
}

class SessionSnapshotsTest : public StateFixture {
protected:
    // One game (created once), at a level, saved now.
    JsonSavedData Saved(int level) {
        JsonSavedData document = game;
        document.Level = {level - 1, level};
        document.DateSaved = Now();
        return document;
    }
    // Held as a member so that the documents of a test share one creation time even after the
    // clock has moved.
    JsonSavedData game = SavedGame::CreateStartSavedData();

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& file : FilesIn("backups")) names.push_back(file.filename().string());
        return names;
    }
};

TEST_F(SessionSnapshotsTest, TheNewestTenAreKeptAndOtherCopiesAreNeverTouched) {
    const auto backups = temp.Path() / "backups";
    // The two losing copies lie in the snapshots' own folder, so the rotation has to choose its
    // files by name and not by folder. The damaged one lies elsewhere.
    const auto losing = Idle::Files::KeepCopy(backups, SavedGame::SaveKey, ".json", "losing game");
    const auto cloudLosing = Idle::Files::KeepCopy(backups, "GeneralSavedGame-cloud", ".json", "cloud game");
    const auto damaged = Idle::Files::KeepCopy(temp.Path() / "damaged", SavedGame::SaveKey, ".txt", "x");
    std::filesystem::path newest;
    // Several starts within one second share a stamp and are told apart by their number.
    for (int level = 1; level <= 14; ++level) {
        newest = SessionSnapshots::Keep(Saved(level));
        // The clock moves after levels 3, 6, 9 and 12, so up to three copies carry the same
        // second.
        if (level % 3 == 0) clock.Advance(Engine::TimeSpan::FromSeconds(1));
    }
    const auto kept = SessionSnapshots::List(backups);
    ASSERT_EQ(kept.size(), SessionSnapshots::MaxKept);
    EXPECT_EQ(kept.back(), newest);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const auto document = Idle::Game::Data::FromJsonText<JsonSavedData>(ReadText(kept[i]));
        ASSERT_TRUE(document) << kept[i];
        // Of 14 copies the oldest four are gone, and the list runs from oldest to newest: index 0
        // is level 5, index 9 is level 14.
        EXPECT_EQ(document->Level.CurrentLevel, static_cast<int>(i) + 5) << kept[i];
    }
    for (const auto& other : {losing, cloudLosing, damaged})
        EXPECT_TRUE(std::filesystem::exists(other)) << other;
    EXPECT_EQ(Names().size(), SessionSnapshots::MaxKept + 2);
}

TEST_F(SessionSnapshotsTest, AStartWithoutProgressAddsNoSnapshotAndANewGameNone) {
    EXPECT_TRUE(SessionSnapshots::Keep(SavedGame::CreateStartSavedData()).empty());
    const auto first = SessionSnapshots::Keep(Saved(3));
    clock.Advance(Engine::TimeSpan::FromSeconds(60));
    EXPECT_EQ(SessionSnapshots::Keep(Saved(3)), first); // only the save stamp differs
    EXPECT_NE(SessionSnapshots::Keep(Saved(4)), first);
    EXPECT_EQ(SessionSnapshots::List(temp.Path() / "backups").size(), 2u);
}

TEST_F(SessionSnapshotsTest, ASnapshotThatCannotBeWrittenIsSaidAndPlayGoesOn) {
    // A plain file in the folder's place makes writing below it fail, whatever rights the user
    // running the tests has.
    std::ofstream(temp.Path() / "backups") << "a file where the folder should be";
    EXPECT_TRUE(SessionSnapshots::Keep(Saved(3)).empty());
    ASSERT_EQ(Idle::Game::SaveNotices::All().size(), 1u);
    EXPECT_NE(Idle::Game::SaveNotices::All()[0].find("could not be written"), std::string::npos);
}

// Regression: after headless runs with --step 3600, copies named in the future sorted as newest and
// the rotation deleted a real session's copy at once.
TEST_F(SessionSnapshotsTest, CopiesAreNamedNoLaterThanRealTimeAndOrderedByWhenTheyWereWritten) {
    const auto backups = temp.Path() / "backups";
    std::filesystem::create_directories(backups);
    // Copies left by earlier headless runs: written a while ago, named far in the future. Their
    // write times are set back, as file stamps have a coarse grain and one made in the same tick as
    // the real copy would tie with it.
    const auto earlier = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (int n = 1; n <= static_cast<int>(SessionSnapshots::MaxKept); ++n) {
        const auto file = backups / ("GeneralSavedGame-session-20900101-0000" + std::to_string(10 + n) + ".json");
        std::ofstream(file) << Idle::Game::Data::ToJsonText(Saved(n));
        std::filesystem::last_write_time(file, earlier + std::chrono::seconds(n));
    }
    const auto real = SessionSnapshots::Keep(Saved(50));
    ASSERT_FALSE(real.empty());
    EXPECT_TRUE(std::filesystem::exists(real)) << "the rotation kept the copy just written";
    EXPECT_EQ(SessionSnapshots::List(backups).back(), real);
    // Still newer than the copies made above, whose times lie at most 10 s after earlier.
    std::filesystem::last_write_time(real, earlier + std::chrono::minutes(30)); // older than the next copy

    // The factor 70.0 makes the product a double; as an int, 70 * 365 * 86400 = 2207520000 would
    // overflow.
    clock.Advance(Engine::TimeSpan::FromSeconds(70.0 * 365 * 86400)); // a clock far ahead of the real one
    const auto ahead = SessionSnapshots::Keep(Saved(51));
    // Stamps with the year first compare as text in order of time. The fixture's 2024 plus 70
    // years would give a name from 2094, above this bound.
    EXPECT_LT(ahead.filename().string(), "GeneralSavedGame-session-2090") << "not named in the future";
    const auto kept = SessionSnapshots::List(backups);
    ASSERT_EQ(kept.size(), SessionSnapshots::MaxKept);
    EXPECT_EQ(kept.back(), ahead);
}
