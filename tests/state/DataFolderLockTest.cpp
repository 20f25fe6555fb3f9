#include "state/DataFolderLock.h"

#include "tests/state/TestFiles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Idle::Game::DataFolderLock;
using Idle::Game::DataFolderLockError;

// Two copies of the game on one data folder each saved over the other's session.
TEST(DataFolderLock, ASecondHolderIsRefusedNamingTheFolderUntilTheFirstLetsGo) {
    const TempFolder temp;
    const auto folder = temp.Path() / "data";
    std::optional<DataFolderLock> first;
    first.emplace(folder);
    try {
        DataFolderLock second(folder);
        ADD_FAILURE() << "a second lock was taken";
    } catch (const DataFolderLockError& e) {
        EXPECT_EQ(std::string(e.what()), "the game is already running on the data folder " + folder.string());
    }
    first.reset();
    EXPECT_NO_THROW(DataFolderLock again(folder));
}

// Regression: a folder removed under a running game came back without its lock, a second copy
// started on it, and the first copy's quit save overwrote the second's session.
TEST(DataFolderLock, AFolderRecreatedUnderTheGameIsLockedAgainOrRefusedWhenAnotherCopyTookIt) {
    const TempFolder temp;
    const auto folder = temp.Path() / "data";
    DataFolderLock first(folder);
    EXPECT_EQ(first.Reassert(), "");
    std::filesystem::remove_all(folder);
    EXPECT_EQ(first.Reassert(), "");
    EXPECT_THROW(DataFolderLock second(folder), DataFolderLockError) << "the lock came back with the folder";

    std::filesystem::remove_all(folder);
    const DataFolderLock other(folder); // a second copy started meanwhile
    EXPECT_EQ(first.Reassert(), "the game is already running on the data folder " + folder.string());
}
