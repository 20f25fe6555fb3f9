/*
 * Checks how files are opened for writing and read whole, against a real file system. The writer
 * tests offer it a FIFO, a link, a device and a folder, then ordinary files in append and truncate
 * mode, and look at the disk afterwards. The reading test uses a /proc entry, whose reported size
 * says nothing about its content. TempFolder gives the writer tests a folder of their own.
 */
#include "filesafety/RegularFile.h"

#include "tests/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>

using FileSafety::OpenRegularForWriting;
using FileSafety::WriteMode;

namespace {

void Write(const FileSafety::FileDescriptor& fd, const std::string& text) {
    ASSERT_TRUE(FileSafety::WriteAllBytes(fd.Get(), text.data(), text.size()));
}

} // namespace

// A FIFO as a log hung the game at start, and a link as a log emptied the link's target.
TEST(RegularFile, TheWriterRefusesWhatIsNotARegularFileWithoutWaitingOrTouchingIt) {
    TempFolder folder;
    const auto fifo = folder.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO with a reader opens at once for writing: it must still be refused.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    // O_NONBLOCK lets the read end open with no writer present; without it this call would itself
    // wait. The reader stays open until the loop ends, so a refusal can't come merely from a FIFO
    // without a reader.
    ASSERT_GE(reader, 0);
    const auto target = folder.Path() / "target.txt";
    std::ofstream(target) << "keep me";
    const auto link = folder.Path() / "link.txt";
    std::filesystem::create_symlink(target, link);
    // The link leads to a regular file, so a writer that followed it would succeed, and in
    // Truncate mode would empty target.txt.
    for (const std::filesystem::path& file : {fifo, link, std::filesystem::path("/dev/null"), folder.Path()}) {
        for (const WriteMode mode : {WriteMode::Append, WriteMode::Truncate}) {
            try {
                (void)OpenRegularForWriting(file, mode);
                ADD_FAILURE() << "opened " << file;
            } catch (const std::system_error& e) {
                EXPECT_EQ(e.code(), std::errc::invalid_argument) << file;
                EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            }
        }
    }
    ::close(reader);
    EXPECT_EQ(ReadFile(target), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST(RegularFile, TheWriterCreatesAppendsAndEmptiesRegularFiles) {
    TempFolder folder;
    const auto file = folder.Path() / "log.txt";
    Write(OpenRegularForWriting(file, WriteMode::Append), "one\n");
    Write(OpenRegularForWriting(file, WriteMode::Append), "two\n");
    EXPECT_EQ(ReadFile(file), "one\ntwo\n");
    Write(OpenRegularForWriting(file, WriteMode::Truncate), "three\n");
    EXPECT_EQ(ReadFile(file), "three\n");
    // A missing parent folder is an error: the writer creates the file, not the path to it.
    EXPECT_THROW((void)OpenRegularForWriting(folder.Path() / "missing" / "log.txt", WriteMode::Append),
                 std::system_error);
}

// /proc/self/status reports a size of 0 and was read as empty.
TEST(RegularFile, AFileThatReportsSizeZeroIsReadToItsEndUnderTheCap) {
    const auto status = FileSafety::ReadWholeFile("/proc/self/status", 1 << 20);
    ASSERT_TRUE(status);
    const std::string text(status->begin(), status->end());
    EXPECT_NE(text.find("Pid:"), std::string::npos) << text;
    // The same file passes under a cap of 1 MiB and throws under 16 bytes, so the cap counts bytes
    // read, not the reported size. A file that does not exist gives an empty result instead of an
    // exception.
    EXPECT_THROW((void)FileSafety::ReadWholeFile("/proc/self/status", 16), std::length_error);
    EXPECT_FALSE(FileSafety::ReadWholeFile("/nonexistent-idle-file", 16));
}

