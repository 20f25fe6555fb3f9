#include "state/CloudClientFactory.h"

#include "filesafety/RegularFile.h"
#include "state/FolderCloudClient.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace VeskoLibrary::GPS {
namespace {

using FileSafety::FileDescriptor;

FileDescriptor TryOpenLog(const std::filesystem::path& file) {
    return FileSafety::OpenRegularForWriting(file, FileSafety::WriteMode::Truncate);
}

// The client's log, emptied at every start. The game owns that name in its data folder, so whatever
// else stands there (a FIFO, which would hang the start, or a link, whose target would be emptied)
// is removed and a regular file made in its place; a folder is left alone and the log dropped.
FileDescriptor OpenLog(const std::filesystem::path& file) {
    try {
        return TryOpenLog(file);
    } catch (const std::system_error& e) {
        if (e.code() != std::errc::invalid_argument) return FileDescriptor{};
    }
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(file, ec))) return FileDescriptor{};
    std::filesystem::remove(file, ec);
    try {
        return TryOpenLog(file);
    } catch (const std::system_error&) {
        return FileDescriptor{};
    }
}

} // namespace

std::filesystem::path CloudFolder(const std::filesystem::path& dataFolder,
                                  const std::optional<std::filesystem::path>& cloudDir) {
    if (cloudDir && cloudDir->empty()) throw std::invalid_argument("the cloud folder must not be empty");
    return cloudDir ? *cloudDir : dataFolder / "cloud";
}

std::unique_ptr<ICloudClient> CreateCloudClient(const std::filesystem::path& dataFolder,
                                                const std::optional<std::filesystem::path>& cloudDir,
                                                bool offline, Dispatcher dispatcher) {
    FolderCloudClientOptions options;
    options.folder = CloudFolder(dataFolder, cloudDir);
    options.offline = offline;
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    // A log that cannot be opened drops its lines: the game plays on without it.
    auto log = std::make_shared<FileDescriptor>(OpenLog(dataFolder / LogFileName));
    options.log = [log](std::string_view line) {
        if (!log->IsOpen()) return;
        std::string text(line);
        text += '\n';
        (void)FileSafety::WriteAllBytes(log->Get(), text.data(), text.size());
    };
    return std::make_unique<FolderCloudClient>(std::move(options), std::move(dispatcher));
}

} // namespace VeskoLibrary::GPS
