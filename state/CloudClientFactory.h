#pragma once

#include "state/ICloudClient.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace VeskoLibrary::GPS {

// The folder of the cloud saved games: cloudDir when given (--cloud-dir), else "cloud/" in the
// data folder. Throws std::invalid_argument for an empty cloudDir.
std::filesystem::path CloudFolder(const std::filesystem::path& dataFolder,
                                  const std::optional<std::filesystem::path>& cloudDir);

// The game's cloud client: a FolderCloudClient on CloudFolder(dataFolder, cloudDir) answering
// through dispatcher; offline (--offline) makes every sign-in fail. Throws std::invalid_argument.
std::unique_ptr<ICloudClient> CreateCloudClient(const std::filesystem::path& dataFolder,
                                                const std::optional<std::filesystem::path>& cloudDir,
                                                bool offline, Dispatcher dispatcher);

} // namespace VeskoLibrary::GPS
