/*
 * Checks how a saved game leaves the store as plain JSON text and comes back from a file or the
 * clipboard. Incoming text first goes through CheckImport or FromClipboardText, which give a
 * document or throw SaveTransferError with a message that names the problem. Import then takes the
 * document, sets the stored game aside, writes the new one with a fresh save stamp and returns the
 * path of the copy it kept. The tests compare whole texts, which works because the fixture's clock
 * stands still between the steps.
 */
#include "state/SaveTransfer.h"
#include "state/SaveDocument.h"

#include "tests/state/StateFixture.h"

#include <string>

using Idle::Game::SavedGame;
using Idle::Game::SaveTransfer;
using Idle::Game::SaveTransferError;
using Idle::Game::Data::JsonSavedData;
using Idle::Game::Data::ToJsonText;

namespace {

// The weapon and the balance are there for the table of bad files, which finds these values in the
// JSON text and replaces them.
JsonSavedData GameAtLevel(int level) {
    JsonSavedData document = SavedGame::CreateStartSavedData();
    document.Level = {level - 1, level};
    document.Coins = {1.5, 12};
    document.Armament.ListItemWeapon.push_back({"Turret1", 7, 3});
    return document;
}

// The message of the refusal, or "accepted".
std::string Refusal(const std::string& text) {
    // Only SaveTransferError becomes text; another kind of exception leaves this function and
    // fails the test.
    try {
        (void)SaveTransfer::CheckImport(text);
        return "accepted";
    } catch (const SaveTransferError& e) {
        return e.what();
    }
}

} // namespace

class SaveTransferTest : public StateFixture {
protected:
    // Takes its own copy, because Save writes the new stamp into the document it is given.
    void Store(JsonSavedData document) const { ASSERT_TRUE(SavedGame().Save(document, false)); }
};

TEST_F(SaveTransferTest, ExportThenImportOnAnotherDataFolderGivesTheSameDocument) {
    Store(GameAtLevel(42));
    const std::string exported = SaveTransfer::ExportText();
    EXPECT_EQ(exported, *LocalTextOnDisk());

    ResetInstall();
    SaveTransfer::Import(SaveTransfer::CheckImport(exported), false);
    // Import stamps the document anew, yet the texts match: the clock has not moved since Store.
    EXPECT_EQ(*LocalTextOnDisk(), exported);
    EXPECT_EQ(SaveTransfer::ExportText(), exported);
}

TEST_F(SaveTransferTest, ExportRefusesAMissingOrUnreadableSaveAndLeavesTheStoreAlone) {
    EXPECT_THROW((void)SaveTransfer::ExportText(), SaveTransferError);
    prefs->SetString(Key, "not base64 at all");
    try {
        (void)SaveTransfer::ExportText();
        FAIL() << "exported an unreadable save";
    } catch (const SaveTransferError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot be read"), std::string::npos) << e.what();
    }
    EXPECT_EQ(prefs->GetString(Key), "not base64 at all");
    // Loading through SavedGame moves an unreadable entry to this folder and removes it from the
    // store; an export may only look.
    EXPECT_TRUE(FilesIn("damaged").empty());
}

TEST_F(SaveTransferTest, BadFilesAreRefusedWithTheirProblemNamed) {
    std::string good = ToJsonText(GameAtLevel(3));
    // Changes the first occurrence only. The text searched for must be in the document, as replace
    // throws std::out_of_range when find gives npos.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Each row pairs a text with a piece its refusal must contain. Keys are named by their full
    // path and list items by index, as in Armament.ListItemWeapon[0].CountModules; a missing key
    // reads "it has no", a wrong type or range "has a value". The last row holds only blanks and
    // must still be called too large and not empty, so the size is checked first. Base64 is
    // refused here, though the clipboard takes it.
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"empty", "", "is empty"},
        {"blank", " \n\t", "is empty"},
        {"truncated", good.substr(0, good.size() / 2), "is not JSON text"},
        {"not JSON", "GeneralSavedGame=abc", "is not JSON text"},
        {"Base64 of a save", "eyJEYXRlQ3JlYXRlZCI6MX0=", "is not JSON text"},
        {"not UTF-8", replaced("Turret1", "Turret\xff"), "UTF-8"},
        {"an array", "[1, 2]", "it holds a list, not an object"},
        {"another JSON object", R"({"name": "settings"})", "it has no \""},
        {"a key missing", replaced(R"("Gems":250,)", ""), "it has no \"Gems\""},
        {"a nested key missing", replaced(R"("CurrentLevel":3)", R"("Other":3)"),
         "it has no \"Level.CurrentLevel\""},
        {"a key of an item missing", replaced(R"("CountModules":3)", R"("X":3)"),
         "it has no \"Armament.ListItemWeapon[0].CountModules\""},
        {"negative gems", replaced("250", "-5"), "\"Gems\" has a value"},
        {"a text for a number", replaced(R"("UpgradeNumber":7)", R"("UpgradeNumber":"7")"),
         "\"Armament.ListItemWeapon[0].UpgradeNumber\" has a value"},
        {"a level beyond reach", replaced(R"("CurrentLevel":3)", R"("CurrentLevel":2000000000)"),
         "\"Level.CurrentLevel\" has a value"},
        {"null balance", replaced(R"("Coins":{"Mantissa":1.5,"Order":12})", R"("Coins":null)"),
         "\"Coins\" has a value"},
        {"a huge order", replaced(R"("Order":12)", R"("Order":1e300)"), "\"Coins.Order\" has a value"},
        {"too large", std::string(SaveTransfer::MaxDocumentBytes + 1, ' '), "larger than 3 MiB"},
    };
    for (const auto& c : cases) {
        const std::string said = Refusal(c.text);
        EXPECT_NE(said.find(c.says), std::string::npos) << c.name << ": " << said;
    }
    EXPECT_EQ(Refusal(good), "accepted");
    EXPECT_EQ(Refusal("\xEF\xBB\xBF" + good + "\n"), "accepted"); // a byte-order mark, a final line break
    // Cuts the text at Cores and closes the object again. This relies on the optional keys being
    // written last: a required key after Cores would be cut off too.
    const std::string earlierVersion = good.substr(0, good.find(R"(,"Cores":)")) + "}";
    EXPECT_EQ(Refusal(earlierVersion), "accepted") << "the keys of relaunching are optional: " << earlierVersion;
    EXPECT_EQ(Refusal(replaced(R"("Gems":250,)", R"("Gems":250,"Later":{"x":1},)")), "accepted");
}

TEST_F(SaveTransferTest, ImportKeepsTheGameItReplacesAndTheCloudCopyFollows) {
    Store(GameAtLevel(10));
    const std::string before = *LocalTextOnDisk();
    ASSERT_TRUE(SignIn());
    std::optional<std::string> opened;
    VeskoLibrary::GPS::AndroidGPS::ReadSaveData(Key, [&](auto, auto) { opened = "answered"; });
    frames.RunUntilIdle();
    ASSERT_TRUE(opened);

    const JsonSavedData imported = GameAtLevel(77);
    const auto kept = SaveTransfer::Import(imported, true);
    frames.RunUntilIdle();
    // Import stamps its own copy and leaves the caller's document alone, so the expected text
    // needs the stamp set here.
    JsonSavedData stamped = imported;
    stamped.DateSaved = Now();

    EXPECT_EQ(kept.parent_path(), temp.Path() / "backups");
    EXPECT_TRUE(kept.filename().string().starts_with(SaveTransfer::ReplacedStem)) << kept;
    EXPECT_EQ(ReadText(kept), before);
    EXPECT_EQ(*LocalTextOnDisk(), ToJsonText(stamped));
    ASSERT_TRUE(CloudGame());
    EXPECT_EQ(Text(CloudGame()->bytes), ToJsonText(stamped));
}

// Regression: an import kept its old stamp, so an older cloud copy won the next start and undid it.
TEST_F(SaveTransferTest, AnImportIsStampedNowWhateverItsOwnStamp) {
    for (const std::int64_t own : {std::int64_t{1}, Idle::Game::Data::SaveDocumentLimits::MaxFileTime}) {
        JsonSavedData document = GameAtLevel(5);
        document.DateSaved = own;
        SaveTransfer::Import(document, false);
        const auto stored = Idle::Game::Data::FromJsonText<JsonSavedData>(*LocalTextOnDisk());
        EXPECT_EQ(stored->DateSaved, Now()) << own;
    }
}

TEST_F(SaveTransferTest, AnUnreadableSaveThatAnImportReplacesIsKeptAsStored) {
    prefs->SetString(Key, "damaged entry");
    ASSERT_TRUE(prefs->Save());
    // A readable game would go to backups as JSON; one that cannot be read goes to damaged exactly
    // as it was stored.
    const auto kept = SaveTransfer::Import(GameAtLevel(5), false);
    EXPECT_EQ(kept.parent_path(), temp.Path() / "damaged");
    EXPECT_EQ(ReadText(kept), "damaged entry");
}

TEST_F(SaveTransferTest, AnImportWhoseBackupCannotBeWrittenChangesNothing) {
    Store(GameAtLevel(10));
    const std::string before = *LocalTextOnDisk();
    std::ofstream(temp.Path() / "backups") << "a file where the folder should be";
    EXPECT_THROW(SaveTransfer::Import(GameAtLevel(77), false), SaveTransferError);
    EXPECT_EQ(*LocalTextOnDisk(), before);
    // The check above reads the file; this one reads the live preferences object, which could have
    // changed without being written to disk.
    EXPECT_EQ(*AesEncryption::Decrypt(prefs->GetString(Key)), before);
}

// Regression: the clipboard import refused a byte-order mark and Base64 wrapped at 76 columns,
// which exported files and common tools produce.
TEST_F(SaveTransferTest, TheClipboardTakesAByteOrderMarkAndWrappedBase64) {
    const std::string text = ToJsonText(GameAtLevel(42));
    std::string wrapped;
    const std::string base64 = SaveTransfer::ToClipboardText(text);
    for (std::size_t at = 0; at < base64.size(); at += 76) wrapped += base64.substr(at, 76) + "\r\n";
    // Makes sure the text really was broken: 76 characters or fewer would give a single line with
    // no break inside.
    ASSERT_GT(base64.size(), 76u);
    for (const std::string& pasted : {"\xEF\xBB\xBF" + text, wrapped, "\xEF\xBB\xBF" + wrapped})
        EXPECT_EQ(SaveTransfer::FromClipboardText(pasted).Level.CurrentLevel, 42) << pasted;
    EXPECT_THROW((void)SaveTransfer::FromClipboardText("not base64 at all!"), SaveTransferError);
}
