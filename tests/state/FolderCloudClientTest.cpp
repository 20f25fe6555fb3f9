/*
 * Exercises a cloud save client that keeps its games as files in a shared folder and answers
 * requests through a frame queue. A Device bundles one client with its own queue, log and
 * hand-moved clock, so several devices on one folder act like separate installs. A test signs in
 * first, then opens a game to get metadata, and passes that metadata to read or commit, since
 * requests with metadata that was not opened are refused. Other tests put damaged, locked or
 * leftover files in the folder and check the status and what remains on disk.
 */
#include "state/FolderCloudClient.h"
#include "state/SavedGameFolder.h"

#include "tests/state/Frames.h"
#include "tests/state/TestFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace VeskoLibrary::GPS;
using namespace std::chrono_literals;
using Status = SavedGameRequestStatus;

namespace {

// The file names in the folder start with this name, and the metadata texts below repeat it
// literally, so a change here has to be made there too.
constexpr const char* GameName = "GeneralSavedGame";

// Counts the answers of one request and keeps the last one.
template <class T>
struct Answer {
    int count = 0;
    // Starts as a failure so that a request that was never answered cannot pass for a success.
    Status status = Status::InternalError;
    std::optional<T> value;

    std::function<void(Status, std::optional<T>)> Callback() {
        // The callback holds a pointer to this Answer, so the Answer has to stay in place and
        // alive until the request has been answered.
        return [this](Status s, std::optional<T> v) {
            ++count;
            status = s;
            value = std::move(v);
        };
    }
};

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// One install of the game: a client of the shared folder on its own frame queue.
struct Device {
    Frames frames;
    std::vector<std::string> log;
    std::chrono::steady_clock::time_point now{};
    // Declared last because its constructor is given the queue and callbacks that point at the
    // members above. Those are then built before the client and destroyed after it.
    FolderCloudClient client;

    explicit Device(const std::filesystem::path& folder, bool offline = false, bool savedGames = true)
        : client(Options(folder, offline), frames.Poster()) {
        client.Initialize({savedGames, true});
    }

    // Called while the client is still being constructed, so it must not touch the client. The
    // callbacks capture this, which means a Device must not be copied or moved.
    FolderCloudClientOptions Options(const std::filesystem::path& folder, bool offline) {
        FolderCloudClientOptions options;
        options.folder = folder;
        options.offline = offline;
        options.lockTimeout = 1000ms;
        // Time stands still unless a test moves it, so time-outs depend on the test's own steps
        // and not on the speed of the machine.
        options.steadyClock = [this] { return now; };
        options.log = [this](std::string_view line) { log.emplace_back(line); };
        return options;
    }

    bool SignIn() {
        int answers = 0;
        bool success = false;
        // The comma keeps both assignments in one statement: the answer is counted, then its
        // result stored.
        client.Authenticate([&](bool ok) { ++answers, success = ok; });
        EXPECT_EQ(answers, 0) << "answered inside the call";
        frames.Run(3);
        EXPECT_EQ(answers, 1);
        return success;
    }

    // Runs a request to its answer, checking that it answers once and never inside the call.
    template <class T, class Request>
    Answer<T> Await(Request request) {
        Answer<T> answer;
        request(answer.Callback());
        EXPECT_EQ(answer.count, 0) << "answered inside the call";
        // Stops as soon as the queue is empty. The cap of 100 frames ends the loop for a request
        // that keeps queuing itself, which then fails the count below instead of hanging the test.
        for (int frame = 0; frame < 100 && !frames.Idle(); ++frame) frames.Run();
        EXPECT_EQ(answer.count, 1);
        return answer;
    }

    Answer<SavedGameMetadata> Open(ConflictPolicy policy = ConflictPolicy::LongestPlayedTime) {
        return Await<SavedGameMetadata>(
            [&](OpenCallback cb) { client.Open(GameName, policy, std::move(cb)); });
    }

    Answer<std::vector<std::uint8_t>> Read(const SavedGameMetadata& metadata) {
        return Await<std::vector<std::uint8_t>>(
            [&](ReadCallback cb) { client.Read(metadata, std::move(cb)); });
    }

    Answer<SavedGameMetadata> Commit(const SavedGameMetadata& metadata, std::string_view bytes,
                                     std::chrono::milliseconds played) {
        return Await<SavedGameMetadata>([&](CommitCallback cb) {
            client.Commit(metadata, {played, "Saved game at now"}, Bytes(bytes), std::move(cb));
        });
    }

    // Opens and reads the game as the game does at start-up.
    std::string OpenAndRead() {
        const auto opened = Open();
        EXPECT_EQ(opened.status, Status::Success);
        // The placeholder texts match no saved game, so a failed step shows up in the caller's
        // comparison and no empty optional is read.
        if (!opened.value) return "<not opened>";
        const auto read = Read(*opened.value);
        EXPECT_EQ(read.status, Status::Success);
        return read.value ? std::string(read.value->begin(), read.value->end()) : "<not read>";
    }
};

} // namespace

TEST(FolderCloudClient, SignInFailsOfflineOrWithAnUnusableFolder) {
    const TempFolder temp;
    const auto file = temp.Write("plain-file", "x");
    const struct {
        std::filesystem::path folder;
        bool offline;
    } cases[] = {{temp.Path() / "cloud", true}, {file / "cloud", false}, {file, false}};
    // The last two rows have a plain file where a folder is needed, once as the parent and once as
    // the cloud folder itself.
    for (const auto& c : cases) {
        Device device(c.folder, c.offline);
        EXPECT_FALSE(device.SignIn()) << c.folder;
        EXPECT_FALSE(device.client.IsAuthenticated());
        EXPECT_EQ(device.Open().status, Status::AuthenticationError);
    }
    // The offline row used this path, and the folder would exist if signing in or opening had
    // created it.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "cloud")) << "offline touched the folder";
}

TEST(FolderCloudClient, OpenReadCommitRoundTripThroughTheFolder) {
    const TempFolder temp;
    const auto cloud = temp.Path() / "cloud";
    Device device(cloud);
    ASSERT_TRUE(device.SignIn());
    EXPECT_TRUE(device.client.IsAuthenticated());

    const auto opened = device.Open();
    ASSERT_EQ(opened.status, Status::Success);
    EXPECT_EQ(opened.value->name, GameName);
    EXPECT_EQ(opened.value->totalTimePlayed, 0ms);
    // A game that does not exist yet is not an error: the open succeeds with zero played time, and
    // the read gives an empty list rather than no value.
    EXPECT_EQ(device.Read(*opened.value).value, std::vector<std::uint8_t>{}) << "a missing game opens empty";

    const auto committed = device.Commit(*opened.value, R"({"Level":7})", 10min);
    ASSERT_EQ(committed.status, Status::Success);
    EXPECT_EQ(committed.value->totalTimePlayed, 10min);
    EXPECT_EQ(committed.value->description, "Saved game at now");
    EXPECT_EQ(device.Read(*committed.value).value, Bytes(R"({"Level":7})"));

    const SavedGameFolder folder(cloud);
    const auto version = committed.value->version;
    // The version is part of the data file's name, so the metadata returned by the commit tells
    // which file holds the bytes.
    EXPECT_EQ(ReadText(folder.DataPath(GameName, version)), R"({"Level":7})");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(cloud))
        files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    // The lock file stays behind after the commit, so a folder at rest holds exactly these three
    // files.
    EXPECT_EQ(files, (std::vector<std::string>{"GeneralSavedGame." + std::to_string(version) + ".data",
                                               "GeneralSavedGame.lock", "GeneralSavedGame.meta.json"}))
        << "no temporaries, no replaced bytes";

    // A new client shares no memory with the first one, so whatever it reads back must have come
    // from the folder.
    Device restarted(cloud);
    ASSERT_TRUE(restarted.SignIn());
    const auto reopened = restarted.Open();
    EXPECT_EQ(reopened.value->totalTimePlayed, 10min);
    EXPECT_EQ(reopened.value->description, "Saved game at now");
    EXPECT_EQ(restarted.Read(*reopened.value).value, Bytes(R"({"Level":7})"));
    EXPECT_NE(std::find(device.log.begin(), device.log.end(), "cloud: commit GeneralSavedGame: Success"),
              device.log.end());
}

TEST(FolderCloudClient, TwoDevicesOnOneFolderSeeEachOthersCommits) {
    const TempFolder temp;
    Device phoneA(temp.Path()), phoneB(temp.Path());
    ASSERT_TRUE(phoneA.SignIn() && phoneB.SignIn());
    const auto openedByA = phoneA.Open();
    phoneA.Commit(*openedByA.value, "from A", 5min);
    EXPECT_EQ(phoneB.OpenAndRead(), "from A");
    // Opening again just before the commit gives B metadata based on A's version, so this commit
    // meets no conflict.
    phoneB.Commit(*phoneB.Open().value, "from B", 8min);
    EXPECT_EQ(phoneA.OpenAndRead(), "from B");
}

TEST(FolderCloudClient, PlayedTimeGrowsByWhatEachCommitAdds) {
    const TempFolder temp;
    Device device(temp.Path());
    ASSERT_TRUE(device.SignIn());
    auto metadata = *device.Open().value;
    for (int i = 0; i < 3; ++i) {
        // A commit takes the new total and not the increment, so the loop passes 10, 20 and then
        // 30 minutes.
        const auto played = device.client.TotalTimePlayed(metadata) + 10min;
        // Each commit has to start from the metadata that the previous one returned. Reusing the
        // first metadata would make the later commits stale and bring the conflict policy into
        // play.
        metadata = *device.Commit(metadata, "save " + std::to_string(i), played).value;
    }
    EXPECT_EQ(device.client.TotalTimePlayed(*device.Open().value), 30min);
}

TEST(FolderCloudClient, StaleCommitKeepsTheCopyWithLongerPlayedTime) {
    const struct {
        ConflictPolicy policy;
        std::chrono::minutes stalePlayed;
        const char* survivor;
    } cases[] = {
        {ConflictPolicy::LongestPlayedTime, 5min, "newer with more play"},
        {ConflictPolicy::LongestPlayedTime, 30min, "stale with more play"},
        {ConflictPolicy::LastCommit, 5min, "stale with less play"},
    };
    for (const auto& c : cases) {
        const TempFolder temp;
        Device phoneA(temp.Path()), phoneB(temp.Path());
        ASSERT_TRUE(phoneA.SignIn() && phoneB.SignIn());
        // A opens before B commits, so A's metadata is out of date by the time it is used. The
        // policy is handed over at the open but decides at the commit.
        const auto staleBase = *phoneA.Open(c.policy).value;
        phoneB.Commit(*phoneB.Open().value, "newer with more play", 20min);
        const std::string stale = c.stalePlayed > 20min ? "stale with more play" : "stale with less play";
        // B's copy has 20 minutes. Under LongestPlayedTime a stale commit of 5 minutes loses and
        // one of 30 wins, while under LastCommit even 5 minutes replaces B's copy.
        const auto answer = phoneA.Commit(staleBase, stale, c.stalePlayed);
        // Losing the conflict is still a success for the caller, who has to look at the returned
        // metadata to learn which copy was kept.
        EXPECT_EQ(answer.status, Status::Success);
        EXPECT_EQ(phoneA.Read(*answer.value).value, Bytes(c.survivor)) << "the answer describes the survivor";
        EXPECT_EQ(phoneB.OpenAndRead(), c.survivor);
    }
}

TEST(FolderCloudClient, DamagedGameAnswersFailureOnceAndIsLeftAlone) {
    const struct {
        const char* metadata;
        bool dataPresent;
    } cases[] = {
        {"not json", true},
        {R"({"name":"GeneralSavedGame","version":1})", true},
        {R"({"name":"Other","version":1,"totalTimePlayedMs":1,"description":"","lastModifiedMs":0})", true},
        {R"({"name":"GeneralSavedGame","version":1,"totalTimePlayedMs":-1,"description":"","lastModifiedMs":0})",
         true},
        {R"({"name":"GeneralSavedGame","version":1,"totalTimePlayedMs":1,"description":"","lastModifiedMs":0})",
         false},
    };
    // The rows break one thing each: the syntax, the required fields, the name, the sign of the
    // played time, and finally the data file, which is absent although the metadata is sound.
    for (const auto& c : cases) {
        const TempFolder temp;
        const SavedGameFolder folder(temp.Path());
        temp.Write(folder.MetadataPath(GameName).filename(), c.metadata);
        if (c.dataPresent) temp.Write(folder.DataPath(GameName, 1).filename(), "bytes");
        Device device(temp.Path());
        ASSERT_TRUE(device.SignIn());
        const auto opened = device.Open();
        EXPECT_EQ(opened.status, Status::InternalError) << c.metadata;
        EXPECT_FALSE(opened.value);
        // The unreadable metadata must remain byte for byte as it was, so a failed open neither
        // repairs nor resets the game.
        EXPECT_EQ(ReadText(folder.MetadataPath(GameName)), c.metadata);
        // Metadata put together by hand with the right name and version does not replace a
        // successful open.
        EXPECT_EQ(device.Read(SavedGameMetadata{GameName, "", 0ms, {}, 1}).status, Status::BadInputError);
    }
}

// A FIFO in place of a cloud file hung the open, with the game's lock held.
TEST(FolderCloudClient, AFileThatIsNotRegularAnswersFailureInsteadOfHanging) {
    // Opening a FIFO for reading normally blocks until a writer appears, and here none ever does,
    // so a plain open would stop the test at this point.
    for (const bool fifoData : {false, true}) {
        const TempFolder temp;
        const SavedGameFolder folder(temp.Path());
        const auto metadata = folder.MetadataPath(GameName);
        const auto data = folder.DataPath(GameName, 1);
        if (fifoData) {
            // The metadata has to be valid in this round, otherwise the open would fail on it and
            // never reach the FIFO that stands in for the data.
            temp.Write(metadata.filename(), R"({"name":"GeneralSavedGame","version":1,"totalTimePlayedMs":1,)"
                                            R"("description":"","lastModifiedMs":0})");
        }
        ASSERT_EQ(::mkfifo((fifoData ? data : metadata).c_str(), 0600), 0);
        Device device(temp.Path());
        ASSERT_TRUE(device.SignIn());
        EXPECT_EQ(device.Open().status, Status::InternalError) << (fifoData ? "data" : "metadata");
        // The FIFO is still there afterwards, so the failed open did not remove or replace it.
        EXPECT_TRUE(std::filesystem::is_fifo(fifoData ? data : metadata));
    }
}

TEST(FolderCloudClient, InterruptedCommitLeavesTheLastWholeGame) {
    const TempFolder temp;
    Device device(temp.Path());
    ASSERT_TRUE(device.SignIn());
    const auto committed = *device.Commit(*device.Open().value, "whole", 1min).value;
    const SavedGameFolder folder(temp.Path());
    // A crash after the next bytes were written but before the metadata named them.
    temp.Write(folder.DataPath(GameName, committed.version + 1).filename(), "half-finished");
    // A leftover temporary metadata file must not be mistaken for the real one.
    temp.Write(folder.MetadataPath(GameName).filename().string() + ".tmp-1-0", "{");
    // The metadata still names the committed version, so the bytes under the next version number
    // are ignored.
    EXPECT_EQ(device.OpenAndRead(), "whole");
    // The commit has to get past the leftover bytes of the next version, which occupy a name it
    // may want to use itself.
    device.Commit(*device.Open().value, "next", 2min);
    EXPECT_EQ(device.OpenAndRead(), "next");
}

TEST(FolderCloudClient, OpenWaitsForAGameHeldElsewhereThenTimesOut) {
    const TempFolder temp;
    Device device(temp.Path());
    ASSERT_TRUE(device.SignIn());
    const SavedGameFolder folder(temp.Path());
    // Declared outside the block because the second request is answered only after the lock is
    // released, and its callback writes here.
    Answer<SavedGameMetadata> timedOut, waited;
    {
        const ForeignLock held(folder.LockPath(GameName));
        device.client.Open(GameName, ConflictPolicy::LongestPlayedTime, timedOut.Callback());
        device.frames.Run(5);
        // The limit is 1000 ms, so at 999 ms the first request must still be waiting.
        device.now += 999ms;
        device.frames.Run(5);
        EXPECT_EQ(timedOut.count, 0) << "gave up before the time-out";
        // This request starts at 999 ms and has its own limit. One more millisecond brings the
        // first to 1000 ms and a time-out, while this one has waited for just 1 ms.
        device.client.Open(GameName, ConflictPolicy::LongestPlayedTime, waited.Callback());
        device.now += 1ms;
        device.frames.Run(5);
        EXPECT_EQ(timedOut.count, 1);
        EXPECT_EQ(timedOut.status, Status::TimeOut);
        EXPECT_FALSE(timedOut.value);
        EXPECT_EQ(waited.count, 0);
    }
    // The foreign lock went away at the end of the block, so the waiting request gets the game
    // without the clock moving on.
    device.frames.Run(5);
    EXPECT_EQ(waited.count, 1);
    EXPECT_EQ(waited.status, Status::Success) << "released before its own time-out";
    EXPECT_TRUE(device.frames.Idle());
}

TEST(FolderCloudClient, RefusesBadRequests) {
    const TempFolder temp;
    Device device(temp.Path());
    ASSERT_TRUE(device.SignIn());
    // An empty name, two with a path separator, one with bytes outside ASCII and one of 101
    // characters. Names become file names, so one with a separator could point outside the folder.
    const std::string names[] = {"", "../GeneralSavedGame", "a/b", "na\xC3\xAFve", std::string(101, 'a')};
    for (const auto& name : names) {
        const auto answer = device.Await<SavedGameMetadata>([&](OpenCallback cb) {
            device.client.Open(name, ConflictPolicy::LongestPlayedTime, std::move(cb));
        });
        EXPECT_EQ(answer.status, Status::BadInputError) << name;
    }
    const SavedGameMetadata neverOpened{GameName, "", 0ms, {}, 0};
    EXPECT_EQ(device.Read(neverOpened).status, Status::BadInputError);
    EXPECT_EQ(device.Commit(neverOpened, "x", 1min).status, Status::BadInputError);
    const auto opened = *device.Open().value;
    // The metadata is properly opened here, so the negative played time is the only reason for the
    // refusal.
    EXPECT_EQ(device.Commit(opened, "x", -1ms).status, Status::BadInputError);
    const auto tooLarge = device.Await<SavedGameMetadata>([&](CommitCallback cb) {
        // One byte more than the limit, so the test follows the constant if it changes.
        device.client.Commit(opened, {}, std::vector<std::uint8_t>(SavedGameFolder::MaxDataBytes + 1),
                             std::move(cb));
    });
    EXPECT_EQ(tooLarge.status, Status::BadInputError);

    // The last argument turns saved games off at initialisation. Signing in still works, and it is
    // the open that fails.
    Device withoutSavedGames(temp.Path(), false, false);
    ASSERT_TRUE(withoutSavedGames.SignIn());
    EXPECT_EQ(withoutSavedGames.Open().status, Status::InternalError);
}

TEST(FolderCloudClient, PendingRequestsStillAnswerAfterTheClientIsGone) {
    const TempFolder temp;
    Frames frames;
    Answer<SavedGameMetadata> answer;
    bool signedIn = false;
    {
        FolderCloudClientOptions options;
        options.folder = temp.Path();
        FolderCloudClient client(options, frames.Poster());
        client.Initialize({true, false});
        client.Authenticate([&](bool ok) { signedIn = ok; });
        // The open is queued before the sign-in has been answered, so the two must be handled in
        // order for it to succeed.
        client.Open(GameName, ConflictPolicy::LongestPlayedTime, answer.Callback());
    }
    // The client was destroyed at the end of the block with both requests unanswered, so the
    // queued work must not depend on the client object. The queue and the answers live outside the
    // block for that reason.
    frames.Run(3);
    EXPECT_TRUE(signedIn);
    EXPECT_EQ(answer.count, 1);
    EXPECT_EQ(answer.status, Status::Success);
}

// Regression: a bytes file without its metadata was taken as free, and the first commit wrote over
// a level-500 game.
TEST(FolderCloudClient, BytesThatNoMetadataNamesAreKeptInDamagedBeforeAnyWrite) {
    const TempFolder temp;
    const auto cloud = temp.Path() / "cloud";
    // The files are written before any client exists, so the test has to create the folder itself.
    std::filesystem::create_directories(cloud);
    const SavedGameFolder folder(cloud);
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // the client looks at it.
    std::ofstream(folder.DataPath(GameName, 1)) << R"({"Level":500})";
    std::ofstream(folder.DataPath(GameName, 7)) << "older";
    Device device(cloud);
    ASSERT_TRUE(device.SignIn());
    const auto opened = device.Open();
    ASSERT_EQ(opened.status, Status::Success);
    const auto committed = device.Commit(*opened.value, R"({"Level":1})", 1min);
    ASSERT_EQ(committed.status, Status::Success);
    // The new game takes version 1, the same file name as the level 500 bytes, so those had to be
    // moved away before the write.
    EXPECT_EQ(committed.value->version, 1u);
    EXPECT_EQ(ReadText(cloud / "damaged" / (std::string(GameName) + ".1.data")), R"({"Level":500})");
    EXPECT_EQ(ReadText(cloud / "damaged" / (std::string(GameName) + ".7.data")), "older");
    EXPECT_EQ(device.OpenAndRead(), R"({"Level":1})");
    const auto logged = std::count_if(device.log.begin(), device.log.end(), [](const std::string& line) {
        return line.find("no metadata names were kept") != std::string::npos;
    });
    // One line is logged for each file kept, here versions 1 and 7.
    EXPECT_EQ(logged, 2);
}
