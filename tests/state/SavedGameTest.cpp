/*
 * Checks how the start of a run chooses between the local and the cloud save, how later saves are
 * written, and what becomes of a copy that loses or cannot be read. Most tests fill the stores,
 * sign in, run Select and then compare the stores, the folders backups and damaged, and the
 * notices. A copy about to be overwritten must be set aside first; while that fails, saving is
 * held, Save returns false and the session goes to a file of its own. The hold belongs to the run
 * and not to one SavedGame object, so the tests use temporary objects and call ResetHold to begin
 * a new run.
 */
#include "state/SavedGame.h"
#include "state/SaveDocument.h"
#include "state/SaveLoadPreferences.h"
#include "state/SaveNotices.h"

#include "tests/state/StateFixture.h"

#include <chrono>
#include <fstream>
#include <limits>

using namespace Idle::Game;
using Data::JsonSavedData;

namespace {

// The creation time tells one game from another, the save time orders copies of the same game, and
// the gems show afterwards which document was chosen.
JsonSavedData Document(std::int64_t created, std::int64_t saved, int gems) {
    JsonSavedData document = SavedGame::CreateStartSavedData();
    document.DateCreated = created;
    document.DateSaved = saved;
    document.Gems = gems;
    return document;
}

// Both differ from the 250 gems of a new game, so the three possible outcomes can be told apart.
constexpr int LocalGems = 100;
constexpr int CloudGems = 200;

} // namespace

class SavedGameTest : public StateFixture {
protected:
    // Goes past SavedGame::Save, which would replace the chosen save time with the current one.
    void StoreLocally(const JsonSavedData& document) {
        ASSERT_TRUE(SaveLoadPreferences::SavingData(Key, Data::ToJsonText(document)));
    }

    // Runs the start-up selection to its end; the callback must come exactly once.
    void Select() {
        int called = 0;
        SavedGame().CheckSaved([&] { ++called; });
        // The callback may come in a later frame and holds a reference to the local counter, so
        // the frames must be run out before this method returns.
        frames.RunUntilIdle();
        EXPECT_EQ(called, 1);
    }

    // The local document as stored on disk after the selection.
    JsonSavedData StoredLocalDocument() {
        // EXPECT is used because ASSERT cannot leave a method that returns a value; the fallbacks
        // below let a failed test go on without reading an empty optional.
        const auto text = LocalTextOnDisk();
        EXPECT_TRUE(text);
        auto document = Data::FromJsonText<JsonSavedData>(text.value_or(""));
        EXPECT_TRUE(document);
        return document.value_or(JsonSavedData{});
    }
};

TEST_F(SavedGameTest, StartUpSelectionCases) {
    // The unit is 100 ns, so this is 100 s back, and the small offsets below stay in the past. A
    // stored stamp equal to Now() must therefore be a new one.
    const std::int64_t t = Now() - 1'000'000'000; // some time before now
    // The rows show the rules of the choice. Copies with the same creation time are the same game:
    // the later save wins, and a tie goes to the cloud. With different creation times the cloud
    // wins even when it is older, as with local t + 6 against cloud t + 5. A copy with save time 0
    // was never saved and loses to one that was. The loser is kept, unless it differs from the
    // winner in nothing but the save time.
    const struct {
        const char* name;
        std::optional<JsonSavedData> local;
        std::optional<JsonSavedData> cloud;
        bool cloudWins;
        const char* keptLoser; // "local", "cloud" or none: which losing copy went to backups/
    } cases[] = {
        {"first start ever", std::nullopt, std::nullopt, false, nullptr},
        {"new device, cloud save", std::nullopt, Document(t, t + 5, CloudGems), true, nullptr},
        {"equal save times go to the cloud", Document(t, t + 5, LocalGems), Document(t, t + 5, CloudGems),
         true, "local"},
        {"equal copies lose nothing", Document(t, t + 5, CloudGems), Document(t, t + 9, CloudGems), true,
         nullptr},
        {"newer local save of the same game", Document(t, t + 6, LocalGems), Document(t, t + 5, CloudGems),
         false, "cloud"},
        {"newer cloud save of the same game", Document(t, t + 5, LocalGems), Document(t, t + 6, CloudGems),
         true, "local"},
        {"newer local save of another game", Document(t + 1, t + 6, LocalGems), Document(t, t + 5, CloudGems),
         true, "local"},
        {"newer cloud save of another game", Document(t + 1, t + 5, LocalGems), Document(t, t + 6, CloudGems),
         true, "local"},
        {"cloud document never saved", Document(t, t + 5, LocalGems), Document(t + 1, 0, CloudGems), false,
         "cloud"},
        {"local start document never saved", Document(t + 1, 0, LocalGems), Document(t, t + 5, CloudGems),
         true, "local"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs an empty install, or the backups of the row before would be counted with
        // its own.
        ResetInstall();
        if (c.local) StoreLocally(*c.local);
        if (c.cloud) StoreInCloud(Data::ToJsonText(*c.cloud));
        ASSERT_TRUE(SignIn());
        Select();

        const JsonSavedData stored = StoredLocalDocument();
        const JsonSavedData expected = c.cloudWins ? *c.cloud : c.local.value_or(JsonSavedData{});
        // With neither copy present the 250 gems of the start document are expected.
        const int expectedGems = c.cloudWins ? CloudGems : c.local ? LocalGems : 250;
        EXPECT_EQ(stored.Gems, expectedGems);
        if (c.local || c.cloudWins) {
            EXPECT_EQ(stored.DateCreated, expected.DateCreated);
        }
        EXPECT_EQ(stored.DateSaved, Now()) << "the winner is stamped when stored";
        if (!c.local && !c.cloudWins) {
            EXPECT_EQ(stored.DateCreated, Now()) << "a new game begins now";
            EXPECT_EQ(stored.Armament.MaxModules, 25);
            EXPECT_EQ(stored.Level.CurrentLevel, 0);
        }

        const auto backups = FilesIn("backups");
        ASSERT_EQ(backups.size(), c.keptLoser ? 1U : 0U);
        if (c.keptLoser) {
            const bool local = std::string(c.keptLoser) == "local";
            // The loser keeps its own old save time, unlike the winner, so its text must match the
            // input exactly.
            EXPECT_EQ(ReadText(backups[0]), Data::ToJsonText(local ? *c.local : *c.cloud));
            EXPECT_EQ(backups[0].filename(), local ? "GeneralSavedGame-20240301-120000.json"
                                                   : "GeneralSavedGame-cloud-20240301-120000.json");
            ASSERT_FALSE(SaveNotices::All().empty());
            EXPECT_NE(SaveNotices::All().back().find(backups[0].string()), std::string::npos)
                << "the player is told where the other copy went";
        }
        // The selection writes the winner to the local store only; the cloud keeps its old stamp
        // until a save that includes it.
        if (c.cloud) {
            EXPECT_EQ(Text(CloudGame()->bytes), Data::ToJsonText(*c.cloud)) << "the cloud is not written";
        }
    }
}

TEST_F(SavedGameTest, WithoutAUsableCloudCopyTheLocalDocumentWins) {
    const std::int64_t t = Now() - 1'000'000'000;
    // With the later save time and another creation time this copy would win if it were looked at,
    // so a local win shows that it was not.
    const JsonSavedData newerCloud = Document(t + 1, t + 9, CloudGems);
    const struct {
        const char* name;
        std::optional<std::string> cloudText;
        bool signIn;
    } cases[] = {
        {"not signed in", Data::ToJsonText(newerCloud), false},
        {"no saved game yet (opens empty)", std::nullopt, true},
        {"cloud text that is not a document", "{\"Gems\":", true},
        {"cloud text with a wrong type", R"({"DateSaved":"tomorrow","Gems":200})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetInstall();
        StoreLocally(Document(t, t + 5, LocalGems));
        if (c.cloudText) StoreInCloud(*c.cloudText);
        if (c.signIn) {
            ASSERT_TRUE(SignIn());
        } else {
            VeskoLibrary::GPS::FolderCloudClientOptions offline;
            offline.offline = true;
            ASSERT_FALSE(SignIn(offline));
        }
        // Select also checks that the callback comes when sign-in failed or the cloud has nothing
        // usable; otherwise the start would wait forever.
        Select();
        EXPECT_EQ(StoredLocalDocument().Gems, LocalGems);
        EXPECT_TRUE(FilesIn("backups").empty());
    }
}

TEST_F(SavedGameTest, DamagedLocalEntriesAreKeptAsideAndANewGameBegins) {
    // Enciphered properly, so that deciphering succeeds and the failure comes from the JSON text
    // inside.
    const std::string unreadableText = AesEncryption::Encrypt(std::string_view("{\"Gems\":"));
    const std::string wrongTypes = AesEncryption::Encrypt(std::string_view(R"({"Gems":"many"})"));
    // 1e999 is valid JSON but beyond the largest double, about 1.8e308.
    const std::string nonFinite = AesEncryption::Encrypt(std::string_view(R"({"Coins":{"Mantissa":1e999}})"));
    std::string badCiphertext = AesEncryption::Encrypt(std::string_view(std::string(40, 'x')));
    // Four Base64 characters stand for three bytes, so the content changes while the length stays
    // the same.
    badCiphertext.replace(0, 4, "////"); // whole blocks still, deciphering to other bytes
    // The rows fail at successive steps of loading: Base64, block length (AAAA is three bytes, an
    // AES block is 16), deciphering, JSON, types and number range. An empty text counts as damaged
    // as well, because the key exists.
    const struct {
        const char* name;
        std::string stored;
    } cases[] = {
        {"not Base64", "this is not Base64!"},
        {"not whole cipher blocks", "AAAA"},
        {"altered ciphertext", badCiphertext},
        {"not JSON", unreadableText},
        {"wrong type", wrongTypes},
        {"non-finite number", nonFinite},
        {"empty text", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetInstall();
        prefs->SetString(Key, c.stored);
        ASSERT_TRUE(prefs->Save());

        const JsonSavedData document = SavedGame().GetData();
        EXPECT_EQ(document.Gems, 250);
        // Save time 0 marks a document that was never saved, so in a later selection it loses to a
        // saved one.
        EXPECT_EQ(document.DateSaved, 0);
        EXPECT_EQ(document.DateCreated, Now());
        EXPECT_FALSE(LocalTextOnDisk()) << "the entry is removed";

        const auto damaged = FilesIn("damaged");
        ASSERT_EQ(damaged.size(), 1U);
        EXPECT_EQ(ReadText(damaged[0]), c.stored) << "the unreadable text is kept as it was stored";
        EXPECT_EQ(damaged[0].filename(), "GeneralSavedGame-20240301-120000.txt");
        ASSERT_FALSE(SaveNotices::All().empty());
        EXPECT_NE(SaveNotices::All().back().find(damaged[0].string()), std::string::npos)
            << "the player is told where the damaged save went";
    }
}

TEST_F(SavedGameTest, ADamagedEntryLosesToTheCloudAndRepeatedDamageKeepsEveryCopy) {
    const std::int64_t t = Now() - 1'000'000'000;
    StoreInCloud(Data::ToJsonText(Document(t, t + 5, CloudGems)));
    prefs->SetString(Key, "garbage one");
    ASSERT_TRUE(SignIn());
    Select();
    EXPECT_EQ(StoredLocalDocument().Gems, CloudGems);

    // The clock has not moved since the first damage, so both copies ask for the same file name
    // and the second gets the number 2.
    prefs->SetString(Key, "garbage two");
    (void)SavedGame().GetData();
    const auto damaged = temp.Path() / "damaged";
    EXPECT_EQ(FilesIn("damaged").size(), 2U);
    EXPECT_EQ(ReadText(damaged / "GeneralSavedGame-20240301-120000.txt"), "garbage one");
    EXPECT_EQ(ReadText(damaged / "GeneralSavedGame-20240301-120000-2.txt"), "garbage two");
}

TEST_F(SavedGameTest, AnEntryThatCannotBeKeptAsideIsNotDeleted) {
    std::ofstream(temp.Path() / "damaged") << "a file where the folder should be";
    prefs->SetString(Key, "garbage");
    // The player gets a new game, but the entry stays: with no copy in the folder it is the only
    // one left.
    EXPECT_EQ(SavedGame().GetData().Gems, 250);
    EXPECT_TRUE(prefs->HasKey(Key));
    EXPECT_EQ(prefs->GetString(Key), "garbage");
}

TEST_F(SavedGameTest, ALocalGameThatCannotBeBackedUpIsNotReplaced) {
    const std::int64_t t = Now() - 1'000'000'000;
    // Another creation time than the cloud's makes the local game the loser although it is newer,
    // so it would have to be backed up before being replaced.
    StoreLocally(Document(t + 1, t + 6, LocalGems));
    StoreInCloud(Data::ToJsonText(Document(t, t + 5, CloudGems)));
    std::ofstream(temp.Path() / "backups") << "a file where the folder should be";
    ASSERT_TRUE(SignIn());
    Select();
    EXPECT_EQ(StoredLocalDocument().Gems, LocalGems);
}

TEST_F(SavedGameTest, SaveStampsWritesLocallyAndToTheCloudOnlyWhenFull) {
    StoreInCloud("");
    ASSERT_TRUE(SignIn());
    Select(); // opens the cloud game, as at start-up

    JsonSavedData document = Document(5, 0, 42);
    // The clock moves before each save, so a new stamp differs from the one before.
    clock.Advance(Engine::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(SavedGame().Save(document, false));
    // Save writes the stamp into the caller's document; the comparisons of whole texts below
    // depend on that.
    EXPECT_EQ(document.DateSaved, Now());
    EXPECT_EQ(LocalTextOnDisk(), Data::ToJsonText(document));
    frames.RunUntilIdle();
    // The frames have been run out, so a cloud write that was merely waiting would show here.
    EXPECT_TRUE(CloudGame()->bytes.empty());

    clock.Advance(Engine::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(SavedGame().Save(document, true));
    frames.RunUntilIdle();
    EXPECT_EQ(Text(CloudGame()->bytes), Data::ToJsonText(document)) << "the cloud holds the plain JSON text";
    EXPECT_EQ(LocalTextOnDisk(), Data::ToJsonText(document));
}

TEST_F(SavedGameTest, ADocumentThatCouldNotBeReadBackIsNotSaved) {
    JsonSavedData good = Document(5, 0, 42);
    ASSERT_TRUE(SavedGame().Save(good, false));
    JsonSavedData bad = Document(5, 0, 43);
    // JSON has no infinity and loading refuses non-finite numbers, so Save has to turn the
    // document down before it touches either store.
    bad.Coins.Mantissa = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(SavedGame().Save(bad, true));
    EXPECT_EQ(SavedGame().GetData().Gems, 42) << "the last good save is still there";
}

TEST_F(SavedGameTest, ALosingCopyThatCannotBeKeptLeavesBothStoresAloneUntilItCan) {
    const std::int64_t t = Now() - 1'000'000'000;
    const JsonSavedData local = Document(t + 1, t + 6, LocalGems);
    const JsonSavedData cloud = Document(t, t + 5, CloudGems);
    StoreLocally(local);
    StoreInCloud(Data::ToJsonText(cloud));
    const auto blocker = temp.Path() / "backups";
    std::ofstream(blocker) << "a file where the folder should be";
    ASSERT_TRUE(SignIn());
    Select();
    // Other notices may have been given as well, so the search goes through all of them.
    const auto& notices = SaveNotices::All();
    EXPECT_TRUE(std::any_of(notices.begin(), notices.end(),
                            [](const std::string& n) { return n.find("could not be kept") != std::string::npos; }));

    // The cloud game of another creation time wins and is played, but from memory only.
    JsonSavedData played = SavedGame().GetData();
    EXPECT_EQ(played.Gems, CloudGems);
    EXPECT_FALSE(SavedGame().Save(played, true)) << "a pause must not save over either copy";
    frames.RunUntilIdle();
    EXPECT_EQ(StoredLocalDocument().Gems, LocalGems);
    EXPECT_EQ(Text(CloudGame()->bytes), Data::ToJsonText(cloud));

    std::filesystem::remove(blocker);
    // 201 gems tell this save apart from the cloud copy of 200 that was there before.
    played.Gems = CloudGems + 1;
    // The same call that failed above now succeeds: it tries again to set the losing game aside
    // and only then writes both stores.
    ASSERT_TRUE(SavedGame().Save(played, true));
    frames.RunUntilIdle();
    const auto backups = FilesIn("backups");
    ASSERT_EQ(backups.size(), 1U);
    EXPECT_EQ(ReadText(backups[0]), Data::ToJsonText(local)) << "the losing local game is kept first";
    EXPECT_EQ(StoredLocalDocument().Gems, CloudGems + 1);
    EXPECT_EQ(Text(CloudGame()->bytes), Data::ToJsonText(played));
}

// Regression: while saving was held, a session played meanwhile was never written anywhere.
TEST_F(SavedGameTest, AHeldSessionIsWrittenBesideTheStoreAndTheNextStartPlaysIt) {
    const std::int64_t t = Now() - 1'000'000'000;
    const JsonSavedData local = Document(t + 1, t + 6, LocalGems);
    StoreLocally(local);
    StoreInCloud(Data::ToJsonText(Document(t, t + 5, CloudGems)));
    const auto blocker = temp.Path() / "backups";
    std::ofstream(blocker) << "a file where the folder should be";
    ASSERT_TRUE(SignIn());
    Select();
    JsonSavedData played = SavedGame().GetData();
    // The cloud game stands at level 0, so level 145 can later come only from the held session.
    played.Level = {144, 145};
    EXPECT_FALSE(SavedGame().Save(played, true));
    EXPECT_EQ(SaveNotices::LastingKey(), "Save_HeldKept") << "the screen says so while it lasts";
    EXPECT_FALSE(SavedGame::SessionUnsaved());
    ASSERT_TRUE(std::filesystem::exists(SavedGame::HeldSessionFile()));

    // The next run, still unable to keep the losing copy, plays the held session.
    SavedGame::ResetHold();
    Select();
    EXPECT_EQ(SavedGame().GetData().Level.CurrentLevel, 145);
    EXPECT_EQ(StoredLocalDocument().Gems, LocalGems) << "the store still holds the copy to keep";

    std::filesystem::remove(blocker);
    JsonSavedData again = SavedGame().GetData();
    // This save ends the hold: the local loser goes to backups, the session to both stores, and
    // the held file is removed, so that a later start cannot pick up an old session.
    ASSERT_TRUE(SavedGame().Save(again, true));
    EXPECT_EQ(StoredLocalDocument().Level.CurrentLevel, 145);
    EXPECT_FALSE(std::filesystem::exists(SavedGame::HeldSessionFile()));
    EXPECT_EQ(SaveNotices::LastingKey(), "");
    bool localKept = false;
    // Other copies may lie in the folder too; what matters is that the local game is among them.
    for (const auto& file : FilesIn("backups")) localKept |= ReadText(file) == Data::ToJsonText(local);
    EXPECT_TRUE(localKept) << "the losing local game is kept before it is replaced";
}

TEST_F(SavedGameTest, AHeldSessionThatCannotBeWrittenEitherIsReported) {
    const std::int64_t t = Now() - 1'000'000'000;
    StoreLocally(Document(t + 1, t + 6, LocalGems));
    StoreInCloud(Data::ToJsonText(Document(t, t + 5, CloudGems)));
    std::ofstream(temp.Path() / "backups") << "a file where the folder should be";
    std::filesystem::create_directory(SavedGame::HeldSessionFile()); // nothing can be renamed over it
    ASSERT_TRUE(SignIn());
    Select();
    JsonSavedData played = SavedGame().GetData();
    // Saving without the cloud is held as well, since it would already replace the local copy that
    // could not be kept.
    EXPECT_FALSE(SavedGame().Save(played, false));
    // False in the test before, where the held file was written; true here, where the session has
    // reached no file at all.
    EXPECT_TRUE(SavedGame::SessionUnsaved());
    EXPECT_EQ(SaveNotices::LastingKey(), "Save_HeldUnsaved");
    EXPECT_NE(SaveNotices::All().back().find("could not be written"), std::string::npos);
}

TEST_F(SavedGameTest, ADamagedEntryThatCannotBeKeptIsNotSavedOverByTheStartOrTheNextSave) {
    const std::int64_t t = Now() - 1'000'000'000;
    const JsonSavedData cloud = Document(t, t + 5, CloudGems);
    StoreInCloud(Data::ToJsonText(cloud));
    prefs->SetString(Key, "garbage");
    ASSERT_TRUE(prefs->Save());
    const auto blocker = temp.Path() / "damaged";
    std::ofstream(blocker) << "a file where the folder should be";
    ASSERT_TRUE(SignIn());
    Select();

    JsonSavedData played = SavedGame().GetData();
    EXPECT_EQ(played.Gems, CloudGems) << "the cloud game wins and is played";
    EXPECT_FALSE(SavedGame().Save(played, true));
    frames.RunUntilIdle();
    // A new object reads the file again, so this sees what is on disk and not what the live object
    // holds in memory.
    EXPECT_EQ(Engine::Preferences(prefs->File()).GetString(Key), "garbage");
    EXPECT_EQ(Text(CloudGame()->bytes), Data::ToJsonText(cloud));

    std::filesystem::remove(blocker);
    // With the folder free again, Save first moves the damaged entry there and then writes over
    // it.
    ASSERT_TRUE(SavedGame().Save(played, true));
    const auto damaged = FilesIn("damaged");
    ASSERT_EQ(damaged.size(), 1U);
    EXPECT_EQ(ReadText(damaged[0]), "garbage");
    EXPECT_EQ(StoredLocalDocument().Gems, CloudGems);
}

TEST_F(SavedGameTest, ADamagedCloudCopyIsKeptBeforeTheNextSaveReplacesIt) {
    const std::int64_t t = Now() - 1'000'000'000;
    // 40 characters end in the middle of the object, so the text cannot be parsed and its later
    // save time counts for nothing.
    const std::string truncated = Data::ToJsonText(Document(t, t + 9, CloudGems)).substr(0, 40);
    StoreLocally(Document(t, t + 5, LocalGems));
    StoreInCloud(truncated);
    ASSERT_TRUE(SignIn());
    Select();
    EXPECT_EQ(StoredLocalDocument().Gems, LocalGems);
    const auto damaged = FilesIn("damaged");
    ASSERT_EQ(damaged.size(), 1U);
    EXPECT_EQ(damaged[0].filename(), "GeneralSavedGame-cloud-20240301-120000.data");
    EXPECT_EQ(ReadText(damaged[0]), truncated);
    ASSERT_FALSE(SaveNotices::All().empty());
    EXPECT_NE(SaveNotices::All().back().find(damaged[0].string()), std::string::npos);

    JsonSavedData played = SavedGame().GetData();
    ASSERT_TRUE(SavedGame().Save(played, true));
    frames.RunUntilIdle();
    EXPECT_EQ(Text(CloudGame()->bytes), Data::ToJsonText(played));
    // The kept file must not change when the full save replaces the cloud copy it was taken from.
    EXPECT_EQ(ReadText(damaged[0]), truncated);
}

TEST_F(SavedGameTest, ASaveIsNeverStampedLaterThanTheRealTime) {
    // A headless run's virtual clock an hour ahead of the machine's.
    const auto real = std::chrono::system_clock::now();
    // File times count ticks of 100 ns from 1601, and the system clock counts from 1970. Dividing
    // nanoseconds by 100 gives ticks, and the constant adds the 11644473600 s between the two
    // dates.
    const std::int64_t realFileTime =
        std::chrono::duration_cast<std::chrono::nanoseconds>(real.time_since_epoch()).count() / 100 +
        116'444'736'000'000'000;
    clock.Set(clock.FromFileTime(realFileTime + 3600 * Engine::TimeSpan::TicksPerSecond));
    JsonSavedData document = SavedGame::CreateStartSavedData();
    ASSERT_TRUE(SavedGame().Save(document, false));
    const std::int64_t after = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                       .count() /
                                   100 +
                               116'444'736'000'000'000;
    // The moment of saving is not known exactly, so the stamp is held between two readings of the
    // real clock. One taken from the virtual clock would lie an hour above the upper bound.
    EXPECT_GE(document.DateSaved, realFileTime);
    EXPECT_LE(document.DateSaved, after);
    EXPECT_LE(document.DateCreated, after);
}

TEST_F(SavedGameTest, ACloudCopyThatCannotBeWrittenIsToldOncePerRun) {
    StoreLocally(Document(5, 6, LocalGems));
    std::filesystem::create_directories(CloudFolder());
    std::ofstream(CloudFolder() / "GeneralSavedGame.meta.json") << "not metadata";
    ASSERT_TRUE(SignIn());
    Select(); // the open fails: the cloud cannot be written this run
    // Drops what the failed open reported, so that only notices from the saves below are counted.
    SaveNotices::Clear();
    for (int i = 0; i < 3; ++i) {
        JsonSavedData document = SavedGame().GetData();
        // Save still succeeds, as the local copy is written; the cloud's failure shows only as a
        // notice.
        ASSERT_TRUE(SavedGame().Save(document, true));
        frames.RunUntilIdle();
    }
    ASSERT_EQ(SaveNotices::All().size(), 1U);
    EXPECT_NE(SaveNotices::All().front().find("cloud copy of the saved game could not be written"),
              std::string::npos);
}

// Regression: a bit flip in a key's name started a new game silently over the original.
TEST_F(SavedGameTest, ADocumentLackingAKeyEverySaveHoldsIsKeptAsItWasBeforeItIsReplaced) {
    const std::int64_t t = Now() - 1'000'000'000;
    std::string text = Data::ToJsonText(Document(t, t + 5, LocalGems));
    // The new name is just as long, and the text stays valid JSON. Only a check for missing keys
    // can tell that the level is gone.
    text.replace(text.find("CurrentLevel"), 12, "CurrentLefel");
    ASSERT_TRUE(SaveLoadPreferences::SavingData(Key, text));
    // The enciphered entry is remembered, because the kept file must match what was stored and not
    // the JSON inside it.
    const std::string stored = prefs->GetString(Key);
    std::string cloudText = Data::ToJsonText(Document(t, t + 9, CloudGems));
    cloudText.replace(cloudText.find("\"Gems\""), 6, "\"Gens\"");
    StoreInCloud(cloudText);
    ASSERT_TRUE(SignIn());
    Select();
    const auto damaged = FilesIn("damaged");
    // One copy wins and one loses, yet both are kept, because each lacks a key.
    ASSERT_EQ(damaged.size(), 2U);
    std::vector<std::string> kept;
    for (const auto& file : damaged) kept.push_back(ReadText(file));
    EXPECT_NE(std::find(kept.begin(), kept.end(), stored), kept.end()) << "the local entry as it was stored";
    EXPECT_NE(std::find(kept.begin(), kept.end(), cloudText), kept.end()) << "the cloud copy as it was";
    const auto& keys = SaveNotices::ScreenLines();
    EXPECT_GE(std::count_if(keys.begin(), keys.end(), [](const auto& k) { return k.key == "Save_DamagedKept"; }), 2);

    // The next save replaces both copies; the kept ones stay.
    JsonSavedData played = SavedGame().GetData();
    ASSERT_TRUE(SavedGame().Save(played, true));
    frames.RunUntilIdle();
    EXPECT_EQ(FilesIn("damaged").size(), 2U);
    // A new run now finds two complete copies, so the number of kept files must not grow.
    SavedGame::ResetHold();
    Select();
    EXPECT_EQ(FilesIn("damaged").size(), 2U) << "a complete save keeps nothing more";
}

TEST_F(SavedGameTest, AStoreWithoutTheSaveKeyKeepsAnotherEncipheredEntryAside) {
    const std::int64_t t = Now() - 1'000'000'000;
    const std::string text = Data::ToJsonText(Document(t, t + 5, LocalGems));
    // The key differs from the save key in its last letter, so the store looks like that of a
    // first start although it holds a game.
    ASSERT_TRUE(SaveLoadPreferences::SavingData("GeneralSavedGamf", text));
    const std::string stored = prefs->GetString("GeneralSavedGamf");
    prefs->SetInt("language", 10);
    ASSERT_TRUE(prefs->Save());
    Select();
    const auto damaged = FilesIn("damaged");
    ASSERT_EQ(damaged.size(), 1U);
    EXPECT_EQ(ReadText(damaged[0]), stored);
    // The entry is removed once its copy is in the folder; the plain number beside it is no
    // enciphered text and stays.
    EXPECT_FALSE(prefs->HasKey("GeneralSavedGamf"));
    EXPECT_EQ(prefs->GetInt("language"), 10) << "settings are no saves";
}
