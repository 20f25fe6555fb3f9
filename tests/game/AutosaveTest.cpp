/*
 * Follows a saved game from the running scene to the places it is kept: the local preferences, the
 * cloud folder, the backups folder and the clipboard. The tests advance the virtual clock by
 * frames, change the level by killing enemies, and then read the stored copies back from disk
 * instead of trusting the state in memory. Import has two stages: a valid text is held as pending,
 * and the running game is replaced only by the confirmation.
 */
#include "tests/game/GameFixture.h"

#include "engine/Clipboard.h"
#include "game/SaveClipboard.h"
#include "state/Base64.h"
#include "state/SaveNotices.h"
#include "state/SaveTransfer.h"
#include "state/SessionSnapshots.h"

#include <string>

using Idle::Game::SavedGame;
using Idle::Game::SaveNotices;
using Idle::Game::SessionSnapshots;
using Idle::Game::Data::JsonSavedData;

class Autosave : public GameFixture {
protected:
    std::filesystem::path CloudFolder() const { return temp.Path() / "cloud"; }
    static Idle::Game::SaveClipboard& Transfer() { return Find<Idle::Game::SaveClipboard>(); }
    static std::string LastNotice() { return SaveNotices::All().empty() ? "" : SaveNotices::All().back(); }

    // The hold and the notices are reached through static calls and so can outlast a test.
    // Clearing them here keeps LastNotice() from returning a message left by an earlier one.
    void SetUp() override {
        GameFixture::SetUp();
        SavedGame::ResetHold();
        SaveNotices::Clear();
    }
};

TEST_F(Autosave, PlaySavesTheLocalCopyEvery30SecondsAndTheCloudOneEveryFiveMinutes) {
    StartGame(true);
    const std::uint64_t version = ReadCloud(CloudFolder()).version;
    KillEnemy();
    ASSERT_EQ(Level().Value(), 2);
    EXPECT_LT(LocalSaveOnDisk()->Level.CurrentLevel, 2); // the start document
    Seconds(30);
    EXPECT_EQ(LocalSaveOnDisk()->Level.CurrentLevel, 2);
    EXPECT_EQ(ReadCloud(CloudFolder()).version, version) << "the cloud copy came before five minutes";

    // KillEnemy takes 0.6 s of game time, so the clock stands near 30.6 s before this and near
    // 310.6 s after it: past the five-minute mark but well short of a second one, hence exactly
    // one new cloud version.
    Seconds(280);
    // The cloud write may still be under way, and ReadCloud throws if it can't get the lock. The
    // loop gives the write up to 100 more frames to finish.
    for (int i = 0; i < 100 && VeskoLibrary::GPS::AndroidGPS::IsWriting(); ++i) app->Frame();
    const CloudCopy cloud = ReadCloud(CloudFolder());
    EXPECT_EQ(cloud.version, version + 1);
    ASSERT_TRUE(cloud.document);
    EXPECT_EQ(cloud.document->Level.CurrentLevel, 2);
}

TEST_F(Autosave, ARequestedSaveIsWrittenInTheNextFrame) {
    StartGame();
    KillEnemy();
    State().RequestSave();
    Frames(1);
    EXPECT_EQ(LocalSaveOnDisk()->Level.CurrentLevel, 2);
}

TEST_F(Autosave, EachStartOfTheGameSceneKeepsTheSaveItStartedFrom) {
    // The save must be stored before StartGame, because the snapshot is taken of what the scene
    // loads. Level 7 tells it apart from a new game's document.
    StoreLocalGame(7);
    StartGame();
    const auto snapshots = SessionSnapshots::List(temp.Path() / "backups");
    ASSERT_EQ(snapshots.size(), 1u);
    const auto kept = Idle::Game::Data::FromJsonText<JsonSavedData>(ReadText(snapshots[0]));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Level.CurrentLevel, 7);
    EXPECT_EQ(kept->DateSaved, LocalSaveOnDisk()->DateSaved);
}

TEST_F(Autosave, ExportPutsTheBase64OfTheSaveOnTheClipboard) {
    StartGame();
    KillEnemy();
    ASSERT_TRUE(Transfer().Export());
    const auto clipboard = Engine::Clipboard::Text();
    ASSERT_TRUE(clipboard);
    const auto bytes = Idle::Text::Base64Decode(*clipboard);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), Idle::Game::Data::ToJsonText(*LocalSaveOnDisk()));
    // Less than a second has been played since the start, too little for the 30-second autosave,
    // so level 2 on disk shows that Export stored the current state as well as copying it.
    EXPECT_EQ(LocalSaveOnDisk()->Level.CurrentLevel, 2);
    EXPECT_NE(LastNotice().find("copied to the clipboard"), std::string::npos) << LastNotice();
}

TEST_F(Autosave, AnImportFromTheClipboardWaitsForConfirmationThenRestartsFromIt) {
    StartGame(true);
    KillEnemy();
    JsonSavedData other = SavedGame::CreateStartSavedData();
    other.Level = {49, 50};
    const std::string text = Idle::Game::Data::ToJsonText(other);
    // Pasted with line breaks around it, as text copied from a message often is.
    const std::string pasted[] = {"\n", Idle::Game::SaveTransfer::ToClipboardText(text), "\n"};
    ASSERT_TRUE(Engine::Clipboard::SetText(pasted[0] + pasted[1] + pasted[2]));

    ASSERT_TRUE(Transfer().Import());
    // Several frames pass with the import pending, so a change applied late, and not just at once,
    // would show in the level check.
    Frames(5);
    EXPECT_TRUE(Transfer().ImportPending());
    EXPECT_EQ(Level().Value(), 2) << "the game changed before the confirmation";

    ASSERT_TRUE(Transfer().ConfirmImport());
    Frames(3);
    EXPECT_EQ(Level().Value(), 50);
    EXPECT_EQ(LocalSaveOnDisk()->Level.CurrentLevel, 50);
    // Quit runs the posted actions until the cloud write is done; only then can the cloud copy be
    // read without meeting a held lock.
    Quit();
    EXPECT_EQ(ReadCloud(CloudFolder()).document->Level.CurrentLevel, 50);
    bool replacedKept = false;
    // The folder may also hold the snapshots taken at scene starts, so one file has to match on
    // both counts: the name's stem and level 2, the level before the import. A file that does not
    // parse is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path() / "backups")) {
        const auto kept = Idle::Game::Data::FromJsonText<JsonSavedData>(ReadText(entry.path()));
        replacedKept =
            replacedKept ||
            (entry.path().filename().string().starts_with(Idle::Game::SaveTransfer::ReplacedStem) && kept &&
             kept->Level.CurrentLevel == 2);
    }
    EXPECT_TRUE(replacedKept) << "the replaced game at level 2 is not in backups/";
}

TEST_F(Autosave, AClipboardWithoutASavedGameChangesNothingAndSaysWhy) {
    StartGame();
    const struct {
        const char* clipboard;
        // The texts fail at different stages: the comma and space in the second are outside the
        // Base64 alphabet, the third decodes to valid JSON of the wrong shape, and the last looks
        // like JSON but lacks its closing brace.
        const char* says;
    } cases[] = {
        {"", "holds no text"},
        {"hello, world", "neither Base64 nor JSON"},
        {"eyJhIjoxfQ==", "is not a saved game"}, // {"a":1}
        {"{\"DateCreated\": 1", "is not JSON text"},
    };
    const auto before = LocalSaveOnDisk();
    for (const auto& c : cases) {
        ASSERT_TRUE(Engine::Clipboard::SetText(c.clipboard));
        EXPECT_FALSE(Transfer().Import()) << c.clipboard;
        EXPECT_FALSE(Transfer().ImportPending());
        // With nothing pending, a confirmation must be refused; otherwise a failed import could
        // still restart the game.
        EXPECT_FALSE(Transfer().ConfirmImport());
        EXPECT_NE(LastNotice().find(c.says), std::string::npos) << c.clipboard << ": " << LastNotice();
    }
    Frames(3);
    EXPECT_EQ(Level().Value(), 1);
    EXPECT_EQ(Idle::Game::Data::ToJsonText(*LocalSaveOnDisk()), Idle::Game::Data::ToJsonText(*before));
}
