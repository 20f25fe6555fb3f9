/*
 * Checks how whole files are read, written and tidied up when the path is not an ordinary file.
 * Real FIFOs, sockets, symlinks and devices stand in the file's place, and each must be refused or
 * written through without blocking, being renamed or being replaced. The last test covers leftover
 * temporary files, whose names carry the process id of their writer.
 */
#include "engine/AtomicFile.h"
#include "engine/Preferences.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A view into the string, not a copy. A temporary argument lives until the end of the full
// expression, so passing the result straight to a call works, but storing it would leave it
// dangling.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

// A FIFO in a file's place used to block the read until a writer came; /dev/zero read without end.
TEST(AtomicFile, ReadsOnlyRegularFilesAndNeverBlocks) {
    TempFolder folder;
    const auto fifo = folder.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A pipe, an endless device and a folder must all fail with the same error code, before any
    // content is read.
    for (const std::filesystem::path& file : {fifo, std::filesystem::path("/dev/zero"), folder.Path()}) {
        try {
            (void)Engine::ReadWholeFile(file, 1024);
            ADD_FAILURE() << "read " << file;
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code(), std::errc::invalid_argument) << file;
            EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
        }
    }
    // The unnamed stream closes at the end of the statement, so all 2000 bytes are on disk before
    // the read. Going over the limit of 1024 throws; the content is not cut short.
    std::ofstream(folder.Path() / "big") << std::string(2000, 'x');
    EXPECT_THROW((void)Engine::ReadWholeFile(folder.Path() / "big", 1024), std::length_error);
}

TEST(AtomicFile, PreferencesInAFileThatIsNotRegularAreRefusedAndLeftAlone) {
    TempFolder folder;
    const auto file = folder.Path() / Engine::Preferences::FileName;
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_THROW(Engine::Preferences{file}, Engine::PreferencesError);
    EXPECT_TRUE(std::filesystem::is_fifo(file)) << "not moved aside";
    // The link itself is harmless to open; what counts is the device it leads to.
    const auto link = folder.Path() / "zero.json";
    std::filesystem::create_symlink("/dev/zero", link);
    EXPECT_THROW(Engine::Preferences{link}, Engine::PreferencesError);

    // A socket was renamed aside while a FIFO was refused: both are refused and left alone.
    const auto socketFile = folder.Path() / "socket.json";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketFile.c_str(), sizeof address.sun_path - 1);
    // Binding is what creates the socket file, so nothing has to listen on it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_THROW(Engine::Preferences{socketFile}, Engine::PreferencesError);
    EXPECT_TRUE(std::filesystem::is_socket(socketFile)) << "not moved aside";
    ::close(fd);
}

// A report named /dev/full was renamed over, turning the device into a regular file.
TEST(AtomicFile, AnOutputThatIsNotARegularFileIsWrittenInPlace) {
    TempFolder folder;
    const auto target = folder.Path() / "target.json";
    std::ofstream(target) << "old";
    const auto link = folder.Path() / "link.json";
    std::filesystem::create_symlink(target, link);
    // The write must go through the link: renaming a new file over it would leave the link gone
    // and the target still "old".
    Engine::WriteOutputFile(link, Bytes("new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "new");

    const auto fifo = folder.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for writing normally waits for a reader, and none ever comes here.
    EXPECT_THROW(Engine::WriteOutputFile(fifo, Bytes("x")), std::system_error)
        << "no reader: refused, not hung";
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));

    const auto plain = folder.Path() / "plain.json";
    Engine::WriteOutputFile(plain, Bytes("first"));
    Engine::WriteOutputFile(plain, Bytes("second"));
    EXPECT_EQ(ReadFile(plain), "second");
}

TEST(AtomicFile, StaleTemporariesOfWritersThatAreGoneAreRemoved) {
    TempFolder folder;
    const auto dead = folder.Path() / "prefs.json.tmp-999999999-0"; // above any pid
    // The parent process surely runs during the test, so its id stands for another live writer.
    const auto live = folder.Path() / ("prefs.json.tmp-" + std::to_string(::getppid()) + "-3");
    const auto mine = folder.Path() / ("prefs.json.tmp-" + std::to_string(::getpid()) + "-1");
    const auto other = folder.Path() / "notes.tmp-abc";
    for (const auto& file : {dead, live, mine, other}) std::ofstream(file) << "x";

    // With true, files of running writers are spared and only the dead one goes. With false, the
    // live one goes too, but never this process's own, nor a name without the id pattern. The
    // second result omits the dead file because the first call already removed it.
    EXPECT_EQ(Engine::RemoveStaleTemporaries(folder.Path(), true), std::vector{dead});
    EXPECT_TRUE(std::filesystem::exists(live)) << "its writer still runs";
    EXPECT_EQ(Engine::RemoveStaleTemporaries(folder.Path(), false), std::vector{live});
    EXPECT_TRUE(std::filesystem::exists(mine));
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_TRUE(Engine::RemoveStaleTemporaries(folder.Path() / "missing", false).empty());
}
