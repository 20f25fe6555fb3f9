/*
 * Drives the static AndroidGPS save interface against a folder that stands in for the cloud, then
 * checks the factory that builds such a client. Answers and commits arrive as work posted to a
 * frame queue, so a test calls, runs the frames until idle and only then looks at the stored game.
 * A write needs a sign-in and an earlier successful open, which is why the write tests call Read()
 * first. Time comes from the fixture's clock, which lets the played time be checked to the minute.
 */
#include "state/AndroidGPS.h"
#include "core/Culture.h"
#include "state/CloudClientFactory.h"

#include "tests/state/StateFixture.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace VeskoLibrary::GPS;
using namespace std::chrono_literals;
using Status = SavedGameRequestStatus;

namespace {

// Counts the answers of one read and keeps the last.
struct ReadAnswer {
    int count = 0;
    Status status = Status::Success;
    std::optional<std::vector<std::uint8_t>> bytes;

    // The callback keeps a pointer to this object, so the object must stay in place until the
    // answer has come.
    ReadCallback Callback() {
        return [this](Status s, std::optional<std::vector<std::uint8_t>> b) {
            ++count;
            status = s;
            bytes = std::move(b);
        };
    }
};

// Passes every request to a real client and counts initialisations.
class CountingClient final : public ICloudClient {
public:
    // The count lives in the test because the client itself is handed over to AndroidGPS::Install
    // and is out of the test's reach from then on.
    CountingClient(std::unique_ptr<ICloudClient> inner, int& initializations)
        : _inner(std::move(inner)), _initializations(initializations) {}
    void Initialize(const CloudClientConfiguration& configuration) override {
        ++_initializations;
        // Checks on the way through that saved games were asked for in the configuration.
        EXPECT_TRUE(configuration.savedGames);
        _inner->Initialize(configuration);
    }
    void Authenticate(AuthenticateCallback callback) override { _inner->Authenticate(std::move(callback)); }
    bool IsAuthenticated() const override { return _inner->IsAuthenticated(); }
    void Open(std::string_view name, ConflictPolicy policy, OpenCallback callback) override {
        _inner->Open(name, policy, std::move(callback));
    }
    void Read(const SavedGameMetadata& metadata, ReadCallback callback) override {
        _inner->Read(metadata, std::move(callback));
    }
    void Commit(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                std::vector<std::uint8_t> bytes, CommitCallback callback) override {
        _inner->Commit(metadata, update, std::move(bytes), std::move(callback));
    }
    std::chrono::milliseconds TotalTimePlayed(const SavedGameMetadata& metadata) const override {
        return _inner->TotalTimePlayed(metadata);
    }

private:
    std::unique_ptr<ICloudClient> _inner;
    int& _initializations;
};

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

} // namespace

class AndroidGPSTest : public StateFixture {
protected:
    // Reads the game to its answer, checking that it answers exactly once.
    ReadAnswer Read() {
        ReadAnswer answer;
        AndroidGPS::ReadSaveData(Key, answer.Callback());
        // Runs the posted work to its end before returning, so no callback can reach the local
        // answer after it is gone.
        frames.RunUntilIdle();
        EXPECT_EQ(answer.count, 1);
        return answer;
    }

    void Write(std::string_view text) {
        AndroidGPS::WriteSaveData(Key, Bytes(text));
        // A commit ends in a later frame. Once the queue is idle no write may be left pending, or
        // the checks that follow would read the cloud too early.
        frames.RunUntilIdle();
        EXPECT_FALSE(AndroidGPS::IsWriting());
    }
};

TEST_F(AndroidGPSTest, WithoutSignInReadsAnswerAtOnceAndWritesAreSkipped) {
    // The first round has no client installed, the second has one that is offline; both must
    // behave alike.
    for (const bool installClient : {false, true}) {
        if (installClient) {
            FolderCloudClientOptions offline;
            offline.offline = true;
            EXPECT_FALSE(SignIn(offline));
        } else {
            // Starts as signed in, so the check passes only if the callback really reported false.
            bool answered = false, signedIn = true;
            AndroidGPS::Authorization([&](bool ok) { answered = true, signedIn = ok; });
            EXPECT_TRUE(answered && !signedIn) << "no client: sign-in fails";
        }
        EXPECT_FALSE(AndroidGPS::IsAuthenticated());
        ReadAnswer answer;
        AndroidGPS::ReadSaveData(Key, answer.Callback());
        // No frame has run yet, so the answer can only have come from inside ReadSaveData.
        EXPECT_EQ(answer.count, 1) << "answered inside the call";
        EXPECT_EQ(answer.status, Status::AuthenticationError);
        EXPECT_FALSE(answer.bytes);
        int opened = 0;
        AndroidGPS::OpenSaveData(Key, [&](Status status, std::optional<SavedGameMetadata> metadata) {
            ++opened;
            EXPECT_EQ(status, Status::AuthenticationError);
            EXPECT_FALSE(metadata);
        });
        EXPECT_EQ(opened, 1);
        AndroidGPS::WriteSaveData(Key, Bytes("{}"));
        frames.RunUntilIdle();
        EXPECT_FALSE(AndroidGPS::IsWriting());
        // Gives a late second answer the chance to arrive before the count is checked again.
        frames.RunUntilIdle();
        EXPECT_EQ(answer.count, 1);
    }
    EXPECT_FALSE(std::filesystem::exists(CloudFolder())) << "offline touched the cloud folder";
}

TEST_F(AndroidGPSTest, FailedOpensAnswerOnceWithTheirStatus) {
    FolderCloudClientOptions quick;
    // With no time to wait, an open that finds the lock taken gives up at once and the test does
    // not stall.
    quick.lockTimeout = 0ms;
    ASSERT_TRUE(SignIn(quick));
    const SavedGameFolder folder(CloudFolder());
    {
        // Holds the game's lock as another user of the folder would. It is released at the end of
        // this block, so the next read gets past the lock and fails on the broken metadata
        // instead.
        const ForeignLock held(folder.LockPath(Key));
        const auto answer = Read();
        EXPECT_EQ(answer.status, Status::TimeOut);
        EXPECT_FALSE(answer.bytes);
    }
    std::ofstream(folder.MetadataPath(Key)) << "{not json";
    const auto answer = Read();
    EXPECT_EQ(answer.status, Status::InternalError) << "an unreadable cloud copy";
    EXPECT_FALSE(answer.bytes);

    // Both reads failed to open the game, so there is no metadata a commit could start from.
    AndroidGPS::WriteSaveData(Key, Bytes("{}"));
    EXPECT_FALSE(AndroidGPS::IsWriting()) << "nothing was ever opened, so nothing is committed";
}

TEST_F(AndroidGPSTest, ReadsWhatTheCloudHolds) {
    StoreInCloud(R"({"Gems":9})", 3min);
    ASSERT_TRUE(SignIn());
    const auto answer = Read();
    EXPECT_EQ(answer.status, Status::Success);
    ASSERT_TRUE(answer.bytes);
    EXPECT_EQ(Text(*answer.bytes), R"({"Gems":9})");
}

TEST_F(AndroidGPSTest, WritesAddTheTimeBetweenThemToThePlayedTime) {
    StoreInCloud("old", 1h);
    ASSERT_TRUE(SignIn());
    Read();
    // The time between Init and the first write counts as played: 1 h stored + 5 min = 1 h 5 min.
    Pass(Engine::TimeSpan::FromSeconds(5 * 60));
    Write("first");
    auto game = CloudGame();
    ASSERT_TRUE(game);
    EXPECT_EQ(Text(game->bytes), "first");
    EXPECT_EQ(game->metadata.totalTimePlayed, 1h + 5min) << "time since Init, added to what was stored";

    // The second write adds only the 10 minutes since the first one, giving 1 h 15 min. Counting
    // from Init again would add 15 and give 1 h 20 min.
    Pass(Engine::TimeSpan::FromSeconds(10 * 60));
    Write("second");
    game = CloudGame();
    EXPECT_EQ(Text(game->bytes), "second");
    EXPECT_EQ(game->metadata.totalTimePlayed, 1h + 15min);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 1 March 2024 at 12:15, the clock's
    // time after the 15 minutes passed so far.
    local.tm_year = 2024 - 1900, local.tm_mon = 2, local.tm_mday = 1, local.tm_hour = 12, local.tm_min = 15;
    EXPECT_EQ(game->metadata.description, "Saved game at " + Idle::Culture::Current().FormatDateTime(local));

    // The time since the last write is now minus one hour. It counts as zero, so the total stays
    // while the bytes are still written.
    clock.Advance(-Engine::TimeSpan::FromSeconds(3600));
    Write("clock set back");
    EXPECT_EQ(CloudGame()->metadata.totalTimePlayed, 1h + 15min) << "played time never shrinks";
}

// A cloud file claiming 2^63-1 ms of play overflowed the sum, and every commit then failed.
TEST_F(AndroidGPSTest, APlayedTimeAtTheLimitStaysThereAndCommitsGoOn) {
    StoreInCloud("old", std::chrono::milliseconds::max());
    ASSERT_TRUE(SignIn());
    Read();
    Pass(Engine::TimeSpan::FromSeconds(5 * 60));
    Write("first");
    const auto game = CloudGame();
    ASSERT_TRUE(game);
    // The bytes show that the commit went through, the time that adding five minutes left the
    // total at its limit instead of wrapping round to a negative value.
    EXPECT_EQ(Text(game->bytes), "first");
    EXPECT_EQ(game->metadata.totalTimePlayed, std::chrono::milliseconds::max());
}

TEST_F(AndroidGPSTest, EmptyBytesAreNotWritten) {
    StoreInCloud("kept");
    ASSERT_TRUE(SignIn());
    Read();
    AndroidGPS::WriteSaveData(Key, {});
    EXPECT_FALSE(AndroidGPS::IsWriting());
    frames.RunUntilIdle();
    EXPECT_EQ(Text(CloudGame()->bytes), "kept");
    // The version rises with each commit, so 1 proves that nothing was committed, not even the
    // same bytes again.
    EXPECT_EQ(CloudGame()->metadata.version, 1U);
}

TEST_F(AndroidGPSTest, InitRunsOnceAndKeepsItsStartTime) {
    int initializations = 0;
    FolderCloudClientOptions options;
    options.folder = CloudFolder();
    options.log = [](std::string_view) {};
    // The client is wrapped and installed by hand, as the test needs the counter between
    // AndroidGPS and the real client.
    AndroidGPS::Install(std::make_unique<CountingClient>(
        std::make_unique<FolderCloudClient>(std::move(options), frames.Poster()), initializations));
    AndroidGPS::Init();
    // Five minutes pass between the two calls. Had the second Init taken a new start time, the
    // write below would store a played time of zero.
    Pass(Engine::TimeSpan::FromSeconds(5 * 60));
    AndroidGPS::Init();
    EXPECT_EQ(initializations, 1);
    // A null callback is accepted; the outcome is read from IsAuthenticated() once the frames have
    // run.
    AndroidGPS::Authorization(nullptr);
    frames.RunUntilIdle();
    ASSERT_TRUE(AndroidGPS::IsAuthenticated());
    Read();
    Write("x");
    EXPECT_EQ(CloudGame()->metadata.totalTimePlayed, 5min) << "the second Init did not restart the clock";
}

// Pause and quit in one frame: unserialised, the second commit would start from the metadata the
// first one replaced and lose to it as a conflict with less played time.
TEST_F(AndroidGPSTest, WritesInOneFrameReachTheCloudInOrder) {
    ASSERT_TRUE(SignIn());
    Read();
    Pass(Engine::TimeSpan::FromSeconds(60));
    AndroidGPS::WriteSaveData(Key, Bytes("pause"));
    // The first commit is still under way, so these bytes wait for it and start from the metadata
    // it leaves behind.
    AndroidGPS::WriteSaveData(Key, Bytes("quit"));
    EXPECT_TRUE(AndroidGPS::IsWriting());
    frames.RunUntilIdle();
    EXPECT_FALSE(AndroidGPS::IsWriting());
    const auto game = CloudGame();
    EXPECT_EQ(Text(game->bytes), "quit");
    // The first commit brings the whole minute, and the second adds nothing because no time passed
    // between them.
    EXPECT_EQ(game->metadata.totalTimePlayed, 1min);

    AndroidGPS::WriteSaveData(Key, Bytes("a"));
    AndroidGPS::WriteSaveData(Key, Bytes("b"));
    // Only one set of bytes can wait. While a is being committed, c takes the place of b, so two
    // commits follow and the version rises by 2.
    AndroidGPS::WriteSaveData(Key, Bytes("c"));
    frames.RunUntilIdle();
    EXPECT_EQ(Text(CloudGame()->bytes), "c") << "the latest waiting bytes win";
    EXPECT_EQ(CloudGame()->metadata.version, game->metadata.version + 2) << "b was superseded unwritten";
}

TEST(CloudClientFactory, UsesTheDataFolderUnlessAFolderIsGiven) {
    EXPECT_EQ(CloudFolder("/data", std::nullopt), std::filesystem::path("/data/cloud"));
    EXPECT_EQ(CloudFolder("/data", "/shared/account"), std::filesystem::path("/shared/account"));
    // An empty path is not the same as no folder given: it is refused and does not fall back to
    // the data folder.
    EXPECT_THROW(CloudFolder("/data", std::filesystem::path()), std::invalid_argument);
}

// A FIFO named as the client's log hung every start with a cloud; a link there emptied its target.
TEST(CloudClientFactory, WhatStandsInTheLogsPlaceIsReplacedByARegularLogAndAFolderIsLeftAlone) {
    const TempFolder temp;
    Frames frames;
    const auto log = temp.Path() / LogFileName;
    const auto target = temp.Path() / "precious.txt";
    std::ofstream(target) << "keep me";
    // Each entry puts one kind of obstacle in the log's place: first a FIFO, then a link to a file
    // whose text must survive.
    const std::function<void()> make[] = {
        [&] { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink(target, log); },
    };
    for (const auto& placeLog : make) {
        // Clears the regular log left by the round before; removing a path that does not exist is
        // no error.
        std::filesystem::remove(log);
        placeLog();
        const auto client = CreateCloudClient(temp.Path(), std::nullopt, false, frames.Poster());
        client->Initialize({true, false});
        client->Authenticate([](bool) {});
        frames.RunUntilIdle();
        // symlink_status looks at the entry itself. A plain status call would follow a link left
        // in place and report its target as a regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(log)));
        EXPECT_EQ(ReadText(target), "keep me");
    }
    std::filesystem::remove(log);
    std::filesystem::create_directory(log);
    // A folder in the log's place does not stop the client from being built, so the cloud stays
    // usable.
    EXPECT_NO_THROW((void)CreateCloudClient(temp.Path(), std::nullopt, false, frames.Poster()));
    EXPECT_TRUE(std::filesystem::is_directory(log));
}

TEST(CloudClientFactory, BuildsAClientOnTheFolderThatSignsInUnlessOffline) {
    const TempFolder temp;
    Frames frames;
    // Offline goes first because both rounds share one folder: the online round creates the cloud
    // folder, and the check that it is absent would then fail.
    for (const bool offline : {true, false}) {
        const auto client = CreateCloudClient(temp.Path(), std::nullopt, offline, frames.Poster());
        client->Initialize({true, false});
        // Starts as the opposite of the expected result, so a callback that never comes fails the
        // test.
        bool signedIn = !offline;
        client->Authenticate([&](bool ok) { signedIn = ok; });
        frames.RunUntilIdle();
        EXPECT_EQ(signedIn, !offline);
        EXPECT_EQ(std::filesystem::exists(temp.Path() / "cloud"), !offline);
    }
}
