/*
 * Checks the Preferences store against real files: tests set values in memory, save them, then
 * open a second store on the same path to see what reached the disk. From there they cover the
 * ways a file can go wrong: an interrupted write, damaged text, a refused save and a path that
 * cannot be written. Background saves are tested for order, since a newer value must not be
 * overwritten by an older write. Tests that change process-wide state, the installed store or an
 * environment variable, put it back at their end.
 */
#include "engine/Preferences.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using Engine::Preferences;

namespace {

// Binary mode keeps the bytes exactly as given, which the damaged-file tests compare later. The
// stream is a temporary, so it is closed when the statement ends and a store opened on the next
// line sees the whole text. The parent folder must already exist.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

TEST(Preferences, StoresIntegersAndStringsAndReadsThemBackAfterSave) {
    TempFolder folder;
    // The test does not create "nested", so Save has to make the missing parent folder itself.
    const auto file = folder.Path() / "nested" / Preferences::FileName;
    {
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("Music"));
        EXPECT_EQ(prefs.GetInt("Music", 7), 7);
        // Zero is stored on purpose: it is read back below with a default of 1, so a store that
        // took 0 for "not set" would answer 1 and fail.
        prefs.SetInt("Music", 0);
        prefs.SetInt("language", 30);
        prefs.SetString("GeneralSavedGame", "q83v+/==");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save()) << prefs.LastError();
    }
    Preferences again(file);
    EXPECT_TRUE(again.LastError().empty());
    EXPECT_TRUE(again.HasKey("Music"));
    EXPECT_EQ(again.GetInt("Music", 1), 0);
    EXPECT_EQ(again.GetInt("language"), 30);
    EXPECT_EQ(again.GetString("GeneralSavedGame"), "q83v+/==");
    EXPECT_FALSE(again.HasKey("gone"));
    // A save writes to a ".tmp" file beside the target and renames it, so none may be left after a
    // successful save.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(Preferences, KindMismatchReadsAsDefaultAndSetReplacesTheKind) {
    TempFolder folder;
    Preferences prefs(folder.Path() / Preferences::FileName);
    prefs.SetString("k", "text");
    // Reading with the wrong kind neither converts nor throws: "text" read as an integer gives the
    // caller's default, -1.
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    prefs.SetInt("k", 5);
    EXPECT_EQ(prefs.GetString("k", "none"), "none");
    EXPECT_EQ(prefs.GetInt("k"), 5);
}

TEST(Preferences, TextThatJsonCannotHoldIsRefusedAndTheRestStillSaves) {
    TempFolder folder;
    const auto file = folder.Path() / Preferences::FileName;
    Preferences prefs(file);
    // The bytes c3 a9 are valid UTF-8 for one accented letter. The bytes ff and fe below can never
    // occur in UTF-8, so a JSON file could not hold them.
    prefs.SetString("good", "caf\xc3\xa9");
    // The refusal comes at SetString and not at Save, so the bad value never enters the store and
    // cannot block saving the good one.
    EXPECT_THROW(prefs.SetString("bad", "\xff\xfe"), std::invalid_argument);
    EXPECT_FALSE(prefs.HasKey("bad"));
    ASSERT_TRUE(prefs.Save()) << prefs.LastError();
    EXPECT_EQ(Preferences(file).GetString("good"), "caf\xc3\xa9");
}

TEST(Preferences, UnsavedChangesAreNotOnDisk) {
    TempFolder folder;
    const auto file = folder.Path() / Preferences::FileName;
    Preferences prefs(file);
    prefs.SetInt("a", 1);
    // The temporary second store reads the disk while the first still holds the value in memory.
    EXPECT_FALSE(Preferences(file).HasKey("a"));
}

// A crash after the temporary file was (partly) written but before the rename must leave the
// last saved preferences readable.
TEST(Preferences, CrashBetweenWriteAndRenameKeepsTheLastSavedFile) {
    TempFolder folder;
    const auto file = folder.Path() / Preferences::FileName;
    {
        Preferences prefs(file);
        prefs.SetInt("level", 3);
        ASSERT_TRUE(prefs.Save());
    }
    WriteFile(file.string() + ".tmp", "{\"level\": 4, \"GeneralSav"); // the interrupted write
    Preferences after(file);
    // The leftover is neither read nor reported as damage: level stays 3, not the 4 of the cut-off
    // text.
    EXPECT_TRUE(after.LastError().empty());
    EXPECT_EQ(after.GetInt("level"), 3);
    // The next save must also get past the leftover ".tmp" instead of failing because the name is
    // taken.
    after.SetInt("level", 5);
    ASSERT_TRUE(after.Save());
    EXPECT_EQ(Preferences(file).GetInt("level"), 5);
}

TEST(Preferences, DamagedFileIsKeptBesideAndTheStoreStartsEmpty) {
    // The first three texts are not a complete JSON object, so nothing can be taken from them. The
    // last one parses, but 2.5 and true are neither integers nor strings and 99999999999 is above
    // the 32-bit maximum of 2147483647. There the good entry "a" stays, while the file still
    // counts as damaged and a copy is kept.
    const struct {
        const char* text;
        bool keepsGoodEntries;
    } cases[] = {
        {"{\"a\": 1, ", false},
        {"[1, 2]", false},
        {"", false},
        {"{\"a\": 1, \"b\": 2.5, \"c\": true, \"d\": 99999999999}", true},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const auto file = folder.Path() / Preferences::FileName;
        WriteFile(file, c.text);
        // With the plain ".damaged" name taken, the new copy must go to ".damaged.1" and leave the
        // older one untouched.
        WriteFile(file.string() + ".damaged", "older damage");
        Preferences prefs(file);
        EXPECT_FALSE(prefs.LastError().empty()) << c.text;
        EXPECT_EQ(prefs.DamagedCopy(), file.string() + ".damaged.1") << c.text;
        EXPECT_EQ(ReadFile(prefs.DamagedCopy()), c.text);
        EXPECT_EQ(ReadFile(file.string() + ".damaged"), "older damage");
        EXPECT_EQ(prefs.HasKey("a"), c.keepsGoodEntries) << c.text;
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_FALSE(prefs.HasKey("d"));
    }
}

// Regression: with prefs.json.damaged to .damaged.999 taken, the damaged file was saved over.
TEST(Preferences, ADamagedFileIsKeptWhateverNamesAreTakenAndNeverSavedOverUnkept) {
    TempFolder folder;
    const auto file = folder.Path() / Preferences::FileName;
    WriteFile(file.string() + ".damaged", "older");
    // Together with the plain ".damaged" above, this takes 1000 names, so the first free one is
    // ".damaged.1000".
    for (int n = 1; n < 1000; ++n) WriteFile(file.string() + ".damaged." + std::to_string(n), "older");
    WriteFile(file, "{\"a\": 1, ");
    {
        Preferences prefs(file);
        EXPECT_EQ(prefs.DamagedCopy(), file.string() + ".damaged.1000");
        EXPECT_EQ(ReadFile(prefs.DamagedCopy()), "{\"a\": 1, ");
        prefs.SetInt("b", 2);
        // Saving is allowed here because the damaged text is already kept under another name.
        EXPECT_TRUE(prefs.Save());
    }
    // A damaged file that cannot be moved (its name leaves no room for ".damaged") is never saved over.
    const auto longName = folder.Path() / (std::string(250, 'p') + ".json");
    // The name is 250 + 5 = 255 bytes, the usual limit for one file name on Linux. The file itself
    // can be created, but adding ".damaged" would make 263.
    WriteFile(longName, "{\"c\": ");
    Preferences unmoved(longName);
    EXPECT_TRUE(unmoved.DamagedCopy().empty());
    unmoved.SetInt("d", 4);
    EXPECT_FALSE(unmoved.Save());
    // The text is checked because the ".tmp" name would be too long as well: the save must fail
    // for the refusal to overwrite, not just because a write went wrong.
    EXPECT_NE(unmoved.LastError().find("not saved over"), std::string::npos) << unmoved.LastError();
    EXPECT_EQ(ReadFile(longName), "{\"c\": ");
}

TEST(Preferences, ASaveGuardThatAnswersARefusalKeepsTheFileAsItWas) {
    TempFolder folder;
    const auto file = folder.Path() / Preferences::FileName;
    Preferences prefs(file);
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    std::string answer = "another copy holds the folder";
    // The guard captures answer by reference, so the test changes its reply later without
    // installing it again. A non-empty reply is the reason for refusing, an empty one lets the
    // save go ahead.
    prefs.SetSaveGuard([&answer] { return answer; });
    prefs.SetInt("a", 2);
    EXPECT_FALSE(prefs.Save());
    EXPECT_FALSE(prefs.SaveInBackground());
    prefs.WaitForBackgroundSave();
    // Waiting with no background write started must not wipe the guard's reason.
    EXPECT_EQ(prefs.LastError(), answer);
    EXPECT_EQ(Preferences(file).GetInt("a"), 1);
    answer.clear();
    // The value 2 stayed in memory through both refusals, so this save writes it without another
    // SetInt.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("a"), 2);
}

TEST(Preferences, FailedSaveReportsWhyAndLeavesTheOldFile) {
    TempFolder folder;
    // A plain file stands where the parent folder should be. That makes the save fail for any
    // user, whereas a folder without write permission would not stop root.
    const auto blocker = folder.Path() / "not-a-folder";
    WriteFile(blocker, "x");
    Preferences prefs(blocker / Preferences::FileName);
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_NE(prefs.LastError().find("not-a-folder"), std::string::npos) << prefs.LastError();
    EXPECT_EQ(ReadFile(blocker), "x");
}

TEST(Preferences, CurrentStoreIsTheInstalledOne) {
    TempFolder folder;
    Preferences prefs(folder.Path() / Preferences::FileName);
    // Install hands back the store that was current before, which the last line installs again so
    // that later tests find what they had.
    Preferences* previous = Preferences::Install(&prefs);
    EXPECT_EQ(&Preferences::Current(), &prefs);
    Preferences::Install(nullptr);
    EXPECT_THROW(Preferences::Current(), std::logic_error);
    Preferences::Install(previous);
}

TEST(Preferences, DataFolderFollowsXdgDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied before setenv, which may invalidate the pointer from getenv. After this,
    // savedXdg only tells whether the variable was set.
    const std::string restore = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(Engine::DefaultDataFolder("some-game"), std::filesystem::path("/data/home/some-game"));
    // A relative XDG_DATA_HOME is ignored, and the folder falls back to .local/share under HOME.
    // That half is skipped where HOME is unset or empty.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(Engine::DefaultDataFolder("some-game"),
                  std::filesystem::path(home) / ".local/share/some-game");
    }
    if (savedXdg) {
        setenv("XDG_DATA_HOME", restore.c_str(), 1);
    } else {
        // Unset is not the same as empty, so a variable that was missing is removed and not set to
        // "".
        unsetenv("XDG_DATA_HOME");
    }
}

TEST(PreferencesBackground, ABackgroundSaveReachesTheFileAndALaterSaveLandsAfterIt) {
    TempFolder temp;
    const auto file = temp.Path() / "prefs.json";
    {
        Engine::Preferences store(file);
        // Saves are requested faster than they may finish. Each request must be accepted, and
        // after the wait the file must hold the last value, 49, not one from an earlier write.
        for (int i = 0; i < 50; ++i) {
            store.SetInt("n", i);
            EXPECT_TRUE(store.SaveInBackground());
        }
        store.WaitForBackgroundSave();
        EXPECT_EQ(Engine::Preferences(file).GetInt("n"), 49);
        store.SetInt("n", 100);
        EXPECT_TRUE(store.SaveInBackground());
        store.SetInt("n", 101);
        EXPECT_TRUE(store.Save()); // waits for the background one, so it is not overwritten by it
        EXPECT_EQ(Engine::Preferences(file).GetInt("n"), 101);
        store.SetInt("n", 102);
        EXPECT_TRUE(store.SaveInBackground());
    } // the store's end carries out the write under way
    EXPECT_EQ(Engine::Preferences(file).GetInt("n"), 102);
}

TEST(PreferencesBackground, AFailedBackgroundSaveIsToldAtTheNextOne) {
    TempFolder temp;
    const auto folder = temp.Path() / "data";
    Engine::Preferences store(folder / "prefs.json");
    // The folder is made after the store was opened, so the store starts without an error and the
    // trouble only shows when the write tries to put its file there.
    std::filesystem::create_directories(folder / "prefs.json"); // a folder where the file should be
    // True here means the write was taken on, not that it succeeded. The failure is known once the
    // wait returns, and the next call reports it.
    EXPECT_TRUE(store.SaveInBackground());
    store.WaitForBackgroundSave();
    EXPECT_FALSE(store.SaveInBackground());
    EXPECT_NE(store.LastError().find("prefs.json"), std::string::npos) << store.LastError();
}
