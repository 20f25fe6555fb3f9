/*
 * Starts the real game executable on temporary data folders to move saves out with --export-save
 * and in with --import-save. Each test prepares a folder, by playing or by storing a game unless
 * it needs an empty one, runs one or more commands, then checks exit codes, error text and the
 * saves on disk. Together they pin what a command may touch: an import replaces the local save and
 * the cloud copy and keeps the old game in backups/, while a refused import or an export leaves
 * prefs.json as it was.
 */
#include "tests/e2e/PlayFixture.h"

#include "state/SaveTransfer.h"
#include "tests/state/TestFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Idle::Game::Data::ToJsonText;

// --export-save and --import-save of the real executable.
class SaveFile : public Play {
protected:
    // Runs the game with these flags on a data folder; the exit code.
    int Command(const std::filesystem::path& data, std::vector<std::string> flags) {
        // The data folder goes in front of the caller's flags; the vector is taken by value, so
        // the caller's own list stays unchanged.
        flags.insert(flags.begin(), {"--data-dir", data.string()});
        return GameProcess::Run(flags, ErrorFile());
    }
    std::string Errors() const { return ReadText(ErrorFile()); }
};

TEST_F(SaveFile, ExportThenImportOnAnotherDataFolderReproducesTheGame) {
    const auto phone = Folder("phone");
    ASSERT_EQ(Run(phone, Taps(40)), 0);
    const int level = Report()["level"];
    const auto file = temp.Path() / "my game.json";
    ASSERT_EQ(Command(phone, {"--export-save", file.string()}), 0) << Errors();

    const auto laptop = Folder("laptop");
    ASSERT_EQ(Command(laptop, {"--import-save", file.string()}), 0) << Errors();
    ASSERT_TRUE(LocalSave(laptop));
    // Copies, not references, because the date is overwritten below before the two are compared.
    auto imported = *LocalSave(laptop);
    auto original = *LocalSave(phone);
    EXPECT_GE(imported.DateSaved, original.DateSaved) << "an import is stamped when it is made";
    // The date is the one field allowed to differ, so it is levelled in both and the text
    // comparison covers the rest.
    imported.DateSaved = original.DateSaved = 0;
    EXPECT_EQ(ToJsonText(imported), ToJsonText(original));

    // Playing on from the import shows that the game accepts the save at its start, not just that
    // the bytes arrived.
    ASSERT_EQ(Run(laptop, "wait 3\n"), 0);
    EXPECT_EQ(Report()["level"], level);
}

TEST_F(SaveFile, ImportingOverAGameKeepsItInBackupsAndWritesTheCloudCopyToo) {
    const auto data = Folder("data");
    const std::vector<std::string> cloud = {"--cloud-dir", (data / "cloud").string()};
    StoreLocalGame(data, 30);
    // Taken before the import, which replaces this save; the backup is later compared with exactly
    // this text.
    const std::string before = ToJsonText(*LocalSave(data));
    const auto file = temp.Write("level 80.json", [] {
        auto document = Idle::Game::SavedGame::CreateStartSavedData();
        document.Level = {79, 80};
        return ToJsonText(document);
    }());
    ASSERT_EQ(Command(data, {"--import-save", file.string(), "--cloud-dir", (data / "cloud").string()}), 0)
        << Errors();
    EXPECT_EQ(LocalSave(data)->Level.CurrentLevel, 80);
    ASSERT_TRUE(CloudSave(data / "cloud"));
    EXPECT_EQ(CloudSave(data / "cloud")->Level.CurrentLevel, 80);
    // No backup file name is assumed: one file with the same text as the old save is enough. If
    // backups/ does not exist, the iterator throws and the test fails there.
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(data / "backups"))
        kept = kept || ReadText(entry.path()) == before;
    EXPECT_TRUE(kept) << "the replaced game is not in backups/";

    // The next start plays the imported game, whichever copy it takes.
    ASSERT_EQ(Run(data, "wait 3\n", cloud), 0);
    EXPECT_EQ(Report()["level"], 80);
}

// Regression: with the cloud game held by a running copy, the import said it was done, and the next
// start chose the older cloud copy of another game and undid it.
TEST_F(SaveFile, AnImportWhoseCloudCopyCannotBeWrittenSaysSoAndExitsOne) {
    const auto data = Folder("data");
    const std::vector<std::string> cloud = {"--cloud-dir", (data / "cloud").string()};
    StoreLocalGame(data, 30);
    // This run must come first: without it the cloud folder would hold no older game for the next
    // start to prefer.
    ASSERT_EQ(Run(data, "wait 5\n", cloud), 0); // the cloud now holds the level-30 game
    const auto file = temp.Write("level 80.json", [] {
        auto document = Idle::Game::SavedGame::CreateStartSavedData();
        document.DateCreated -= 1; // another game
        document.Level = {79, 80};
        return ToJsonText(document);
    }());
    {
        // The lock lasts only for this block, so it is held during the import and released before
        // the checks.
        const ForeignLock held(data / "cloud" / "GeneralSavedGame.lock");
        EXPECT_EQ(Command(data, {"--import-save", file.string(), "--cloud-dir", (data / "cloud").string()}), 1);
    }
    EXPECT_NE(Errors().find("the cloud copy could not be written"), std::string::npos) << Errors();
    // Exit code 1 does not mean here that nothing changed: the local half of the import stands and
    // only the cloud half failed.
    EXPECT_EQ(LocalSave(data)->Level.CurrentLevel, 80) << "the local save is the import";
}

TEST_F(SaveFile, BadFilesAreRefusedWithAReasonAndChangeNothing) {
    const auto data = Folder("data");
    StoreLocalGame(data, 12);
    // The raw text of the store, so that any rewrite with different bytes shows, even one that
    // keeps the same level.
    const std::string prefs = ReadText(data / "prefs.json");
    const auto good = ToJsonText(*LocalSave(data));
    const struct {
        const char* name;
        std::string text; // written to the file, unless it is a missing file or a folder
        int code;
        const char* says;
    } cases[] = {
        {"missing.json", "", 2, "No such file or directory"},
        {"a folder", "", 2, "not a regular file"},
        {"truncated.json", good.substr(0, 40), 1, "is not JSON text"},
        {"prefs copy.json", prefs, 1, "it has no \"Armament\""},
        {"hostile.json",
         R"({"DateCreated":1,"DateSaved":1,"Level":{"MaxPassedLevel":0,"CurrentLevel":2147483647}})", 1,
         "\"Level.CurrentLevel\""},
        {"huge.json", std::string(Idle::Game::SaveTransfer::MaxDocumentBytes + 10, '{'), 1,
         "larger than 3 MiB"},
    };
    // All cases share one data folder, so damage done by one would also show in those after it.
    // Code 2 stands for a path that gives no file to read, 1 for a file whose content is refused.
    // "missing.json" has empty text and is not the folder case, so neither branch creates it.
    // "huge.json" is no valid JSON either, but the size must be the reason given.
    for (const auto& c : cases) {
        auto file = temp.Path() / c.name;
        if (std::string(c.name) == "a folder")
            std::filesystem::create_directories(file);
        else if (!c.text.empty())
            file = temp.Write(c.name, c.text);
        EXPECT_EQ(Command(data, {"--import-save", file.string()}), c.code) << c.name;
        const std::string said = Errors();
        EXPECT_NE(said.find(c.says), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(said.find("nothing was changed"), std::string::npos) << c.name << ": " << said;
        EXPECT_EQ(ReadText(data / "prefs.json"), prefs) << c.name;
        EXPECT_FALSE(std::filesystem::exists(data / "backups")) << c.name;
    }
}

TEST_F(SaveFile, ExportingWithoutASaveSaysSoAndWritesNothing) {
    const auto data = Folder("data");
    const auto file = temp.Path() / "out.json";
    EXPECT_EQ(Command(data, {"--export-save", file.string()}), 1);
    EXPECT_NE(Errors().find("there is no saved game"), std::string::npos) << Errors();
    EXPECT_FALSE(std::filesystem::exists(file));
    // Two commands at once, or an autosave interval of 0, are wrong flags and give 2; the export
    // above was well formed but had nothing to export, which gives 1.
    EXPECT_EQ(GameProcess::Run({"--export-save", "a", "--import-save", "b"}, ErrorFile()), 2);
    EXPECT_EQ(GameProcess::Run({"--autosave", "0", "--headless", "--frames", "1"}, ErrorFile()), 2);
}

// Regression: an export took the data folder's lock, so a read-only folder (or one a running game
// holds) refused it, though reading needs no lock.
TEST_F(SaveFile, AnExportReadsBesideARunningGameAndWritesNothingInTheFolder) {
    const auto data = Folder("data");
    StoreLocalGame(data, 21);
    // The write time is compared as well as the exported level, because a rewrite with identical
    // content would otherwise go unnoticed.
    const auto before = std::filesystem::last_write_time(data / "prefs.json");
    const auto file = temp.Path() / "out.json";
    {
        const ForeignLock running(data / "idle-asteroids.lock");
        EXPECT_EQ(Command(data, {"--export-save", file.string()}), 0) << Errors();
    }
    const auto exported = Idle::Game::Data::FromJsonText<Idle::Game::Data::JsonSavedData>(ReadText(file));
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->Level.CurrentLevel, 21);
    EXPECT_EQ(std::filesystem::last_write_time(data / "prefs.json"), before) << "the store was not written";
}
