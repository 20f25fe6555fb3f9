#include "state/SavedGame.h"
#include "state/SaveDocument.h"
#include "state/SaveLoadPreferences.h"

#include "tests/state/StateFixture.h"

#include <limits>

using namespace Idle::Game;
using Data::JsonSavedData;

namespace {

JsonSavedData Document(std::int64_t created, std::int64_t saved, int gems) {
    JsonSavedData document = SavedGame::CreateStartSavedData();
    document.DateCreated = created;
    document.DateSaved = saved;
    document.Gems = gems;
    return document;
}

constexpr int LocalGems = 100;
constexpr int CloudGems = 200;

} // namespace

class SavedGameTest : public StateFixture {
protected:
    void StoreLocally(const JsonSavedData& document) {
        ASSERT_TRUE(SaveLoadPreferences::SavingData(Key, Data::ToJsonText(document)));
    }

    // Runs the start-up selection to its end; the callback must come exactly once.
    void Select() {
        int called = 0;
        SavedGame().CheckSaved([&] { ++called; });
        frames.RunUntilIdle();
        EXPECT_EQ(called, 1);
    }

    // The local document as stored on disk after the selection.
    JsonSavedData StoredLocalDocument() {
        const auto text = LocalTextOnDisk();
        EXPECT_TRUE(text);
        auto document = Data::FromJsonText<JsonSavedData>(text.value_or(""));
        EXPECT_TRUE(document);
        return document.value_or(JsonSavedData{});
    }
};

TEST_F(SavedGameTest, StartUpSelectionCases) {
    const std::int64_t t = Now() - 1'000'000'000; // some time before now
    const struct {
        const char* name;
        std::optional<JsonSavedData> local;
        std::optional<JsonSavedData> cloud;
        bool cloudWins;
        bool backedUp;
    } cases[] = {
        {"first start ever", std::nullopt, std::nullopt, false, false},
        {"new device, cloud save", std::nullopt, Document(t, t + 5, CloudGems), true, false},
        {"equal save times go to the cloud", Document(t, t + 5, LocalGems), Document(t, t + 5, CloudGems),
         true, false},
        {"newer local save of the same game", Document(t, t + 6, LocalGems), Document(t, t + 5, CloudGems),
         false, false},
        {"newer cloud save of the same game", Document(t, t + 5, LocalGems), Document(t, t + 6, CloudGems),
         true, false},
        {"newer local save of another game", Document(t + 1, t + 6, LocalGems), Document(t, t + 5, CloudGems),
         true, true},
        {"newer cloud save of another game", Document(t + 1, t + 5, LocalGems), Document(t, t + 6, CloudGems),
         true, true},
        {"cloud document never saved", Document(t, t + 5, LocalGems), Document(t + 1, 0, CloudGems), false,
         false},
        {"local start document never saved", Document(t + 1, 0, LocalGems), Document(t, t + 5, CloudGems),
         true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetInstall();
        if (c.local) StoreLocally(*c.local);
        if (c.cloud) StoreInCloud(Data::ToJsonText(*c.cloud));
        ASSERT_TRUE(SignIn());
        Select();

        const JsonSavedData stored = StoredLocalDocument();
        const JsonSavedData expected = c.cloudWins ? *c.cloud : c.local.value_or(JsonSavedData{});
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
        ASSERT_EQ(backups.size(), c.backedUp ? 1U : 0U);
        if (c.backedUp) {
            EXPECT_EQ(ReadText(backups[0]), Data::ToJsonText(*c.local));
        }
        if (c.cloud) {
            EXPECT_EQ(Text(CloudGame()->bytes), Data::ToJsonText(*c.cloud)) << "the cloud is not written";
        }
    }
}

TEST_F(SavedGameTest, WithoutAUsableCloudCopyTheLocalDocumentWins) {
    const std::int64_t t = Now() - 1'000'000'000;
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
        Select();
        EXPECT_EQ(StoredLocalDocument().Gems, LocalGems);
        EXPECT_TRUE(FilesIn("backups").empty());
    }
}

TEST_F(SavedGameTest, DamagedLocalEntriesAreKeptAsideAndANewGameBegins) {
    const std::string unreadableText = AesEncryption::Encrypt(std::string_view("{\"Gems\":"));
    const std::string wrongTypes = AesEncryption::Encrypt(std::string_view(R"({"Gems":"many"})"));
    const std::string nonFinite = AesEncryption::Encrypt(std::string_view(R"({"Coins":{"Mantissa":1e999}})"));
    std::string badCiphertext = AesEncryption::Encrypt(std::string_view(std::string(40, 'x')));
    badCiphertext.replace(0, 4, "////"); // whole blocks still, deciphering to other bytes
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
        EXPECT_EQ(document.DateSaved, 0);
        EXPECT_EQ(document.DateCreated, Now());
        EXPECT_FALSE(LocalTextOnDisk()) << "the entry is removed";

        const auto damaged = FilesIn("damaged");
        ASSERT_EQ(damaged.size(), 1U);
        EXPECT_EQ(ReadText(damaged[0]), c.stored) << "the unreadable text is kept as it was stored";
        EXPECT_EQ(damaged[0].filename(), "GeneralSavedGame-20240301-120000.txt");
    }
}

TEST_F(SavedGameTest, ADamagedEntryLosesToTheCloudAndRepeatedDamageKeepsEveryCopy) {
    const std::int64_t t = Now() - 1'000'000'000;
    StoreInCloud(Data::ToJsonText(Document(t, t + 5, CloudGems)));
    prefs->SetString(Key, "garbage one");
    ASSERT_TRUE(SignIn());
    Select();
    EXPECT_EQ(StoredLocalDocument().Gems, CloudGems);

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
    EXPECT_EQ(SavedGame().GetData().Gems, 250);
    EXPECT_TRUE(prefs->HasKey(Key));
    EXPECT_EQ(prefs->GetString(Key), "garbage");
}

TEST_F(SavedGameTest, ALocalGameThatCannotBeBackedUpIsNotReplaced) {
    const std::int64_t t = Now() - 1'000'000'000;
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
    clock.Advance(Engine::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(SavedGame().Save(document, false));
    EXPECT_EQ(document.DateSaved, Now());
    EXPECT_EQ(LocalTextOnDisk(), Data::ToJsonText(document));
    frames.RunUntilIdle();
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
    bad.Coins.Mantissa = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(SavedGame().Save(bad, true));
    EXPECT_EQ(SavedGame().GetData().Gems, 42) << "the last good save is still there";
}
