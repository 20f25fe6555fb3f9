#include "state/CloudClientFactory.h"

#include "state/FolderCloudClient.h"

#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>

namespace VeskoLibrary::GPS {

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
    auto log = std::make_shared<std::ofstream>(dataFolder / LogFileName, std::ios::trunc);
    options.log = [log](std::string_view line) {
        if (*log) *log << line << '\n' << std::flush;
    };
    return std::make_unique<FolderCloudClient>(std::move(options), std::move(dispatcher));
}

} // namespace VeskoLibrary::GPS
