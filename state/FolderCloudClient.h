#pragma once

#include "state/ICloudClient.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace VeskoLibrary::GPS {

// How a FolderCloudClient is built; the game fills these from its command line.
struct FolderCloudClientOptions {
    std::filesystem::path folder; // the account's saved games ("cloud/" in the data folder)
    bool offline = false;         // sign-in always fails, as without network
    // How long an open or commit waits for a saved game that another process holds (another
    // install on the same folder) before it answers TimeOut.
    std::chrono::milliseconds lockTimeout{10'000};
    std::function<std::chrono::steady_clock::time_point()> steadyClock; // time-outs; default steady_clock
    std::function<std::chrono::system_clock::time_point()>
        wallClock;                             // last-modified stamps; default system_clock
    std::function<void(std::string_view)> log; // debug lines; default std::clog
};

// A cloud client whose account is a folder: installs that share a folder act as devices of one
// account. Requests run on a later frame through the dispatcher and answer from there. Opening a
// missing game creates it empty. A commit over a game that another device committed after this
// one opened it is a conflict: under LongestPlayedTime the stored copy survives when it has more
// played time, and the commit answers Success with the survivor's metadata. Main thread only.
class FolderCloudClient final : public ICloudClient {
public:
    // Throws std::invalid_argument when the dispatcher is empty.
    FolderCloudClient(FolderCloudClientOptions options, Dispatcher dispatcher);
    ~FolderCloudClient() override;
    FolderCloudClient(const FolderCloudClient&) = delete;
    FolderCloudClient& operator=(const FolderCloudClient&) = delete;

    void Initialize(const CloudClientConfiguration& configuration) override;
    void Authenticate(AuthenticateCallback callback) override;
    bool IsAuthenticated() const override;
    void Open(std::string_view name, ConflictPolicy policy, OpenCallback callback) override;
    void Read(const SavedGameMetadata& metadata, ReadCallback callback) override;
    void Commit(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                std::vector<std::uint8_t> bytes, CommitCallback callback) override;
    std::chrono::milliseconds TotalTimePlayed(const SavedGameMetadata& metadata) const override;

private:
    struct State; // shared with pending requests, so each answers even after the client is gone

    std::shared_ptr<State> _state;
};

} // namespace VeskoLibrary::GPS
