/*
 * Reads content files through Resources, whose root is one setting shared by the whole process.
 * The fixture builds a small content tree in a temporary folder, points the root at it and puts
 * the former root back afterwards. The last test needs no such tree, since it only checks how the
 * installed root is chosen.
 */
#include "engine/Resources.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using Engine::Resources;

class ResourceFolder : public ::testing::Test {
protected:
    // The former root is saved in the initialiser list, before the body sets the new one. File b
    // is written before a, so name order differs from the order of creation.
    ResourceFolder() : _previous(Resources::Root()) {
        Write("Data/Enemy/Enemy/b.json", "{\"b\":1}");
        Write("Data/Enemy/Enemy/a.json", "{\"a\":1}");
        Write("Data/Enemy/Enemy/notes.txt", "not data");
        Write("Data/Enemy/Bosses/boss.json", "{}");
        Write("Localization/English.json", "{\"Data\":[]}");
        Resources::SetRoot(_folder.Path());
    }
    // The body runs before _folder is destroyed, so the root never points at a folder that is
    // already gone.
    ~ResourceFolder() override { Resources::SetRoot(_previous); }

    void Write(const std::string& path, const std::string& text) {
        const auto file = _folder.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    TempFolder _folder;
    std::filesystem::path _previous;
};

TEST_F(ResourceFolder, LoadAllGivesTheJsonFilesOfAFolderInNameOrder) {
    const auto found = Resources::LoadAll("Data/Enemy/Enemy/");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "a");
    EXPECT_EQ(found[0].path, "Data/Enemy/Enemy/a.json");
    EXPECT_EQ(found[0].text, "{\"a\":1}");
    EXPECT_EQ(found[1].name, "b");
    // A missing folder gives an empty list and no error.
    EXPECT_TRUE(Resources::LoadAll("Data/Missing").empty());
}

TEST_F(ResourceFolder, TextByPathWithOrWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("Localization/English"), "{\"Data\":[]}");
    EXPECT_EQ(Resources::LoadText("Data/Enemy/Enemy/notes.txt"), "not data");
    // A missing text is nullopt, which callers can tell from a file that is empty.
    EXPECT_EQ(Resources::LoadText("Localization/Klingon"), std::nullopt);
}

TEST_F(ResourceFolder, PathsOutsideTheContentFolderAreRefused) {
    EXPECT_THROW((void)Resources::LoadText("../secret"), std::invalid_argument);
    EXPECT_THROW((void)Resources::LoadText("/etc/passwd"), std::invalid_argument);
    // One step down and two up ends above the root, so a check of the first part of the path alone
    // would miss it.
    EXPECT_THROW((void)Resources::LoadAll("Data/../../x"), std::invalid_argument);
}

TEST(Resources, InstalledRootIsTakenFromTheExecutableUnlessTheEnvironmentNamesOne) {
    const char* saved = std::getenv("IDLE_CONTENT_DIR");
    const std::string restore = saved ? saved : "";
    setenv("IDLE_CONTENT_DIR", "/named/content", 1);
    EXPECT_EQ(Resources::InstalledRoot("../share/game"), std::filesystem::path("/named/content"));
    unsetenv("IDLE_CONTENT_DIR");
    // The working folder plays no part: the test runs in the source tree, the executable elsewhere.
    const auto executableFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The relative path starts at the executable's folder: for /x/bin/tests, "../share/game" gives
    // /x/share/game.
    EXPECT_EQ(Resources::InstalledRoot("../share/game"), executableFolder.parent_path() / "share" / "game");
    // No else is needed, because the variable has already been unset above.
    if (saved) setenv("IDLE_CONTENT_DIR", restore.c_str(), 1);
}
