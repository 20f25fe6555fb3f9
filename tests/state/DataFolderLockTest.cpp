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
