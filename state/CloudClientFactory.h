#pragma once

#include "state/ICloudClient.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace VeskoLibrary::GPS {

// The folder of the cloud saved games: cloudDir when given (--cloud-dir), else "cloud/" in the
// data folder. Throws std::invalid_argument for an empty cloudDir.
// The client's debug log in the data folder.
inline constexpr const char* LogFileName = "cloud-client.log";

std::filesystem::path CloudFolder(const std::filesystem::path& dataFolder,
                                  const std::optional<std::filesystem::path>& cloudDir);

// The game's cloud client: a FolderCloudClient on CloudFolder(dataFolder, cloudDir) answering
// through dispatcher; offline (--offline) makes every sign-in fail. Its debug lines go to
// LogFileName in the data folder, begun anew at every start, not to the player's terminal.
// Throws std::invalid_argument.
std::unique_ptr<ICloudClient> CreateCloudClient(const std::filesystem::path& dataFolder,
                                                const std::optional<std::filesystem::path>& cloudDir,
                                                bool offline, Dispatcher dispatcher);

} // namespace VeskoLibrary::GPS
