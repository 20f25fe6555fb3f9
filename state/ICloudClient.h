#pragma once

#include "core/Enums.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VeskoLibrary::GPS {

// How a saved-game request ended.
enum class SavedGameRequestStatus { Success = 0, TimeOut, InternalError, AuthenticationError, BadInputError };

// Which copy survives when a commit finds that another device committed after this one opened.
enum class ConflictPolicy { LongestPlayedTime = 0, LastCommit };

// What a client reports about one saved game. The version identifies the stored copy it describes.
struct SavedGameMetadata {
    std::string name;
    std::string description;
    std::chrono::milliseconds totalTimePlayed{0};
    std::chrono::system_clock::time_point lastModified{};
    std::uint64_t version = 0;
};

// The changes a commit makes to the metadata; absent fields keep their stored values.
struct SavedGameMetadataUpdate {
    std::optional<std::chrono::milliseconds> totalTimePlayed;
    std::optional<std::string> description;
};

// Set once when the client is initialised.
struct CloudClientConfiguration {
    bool savedGames = false;   // saved-game requests are refused unless enabled
    bool debugLogging = false; // one line per answer through the client's log sink
};

// Runs a task on the main thread on a later frame: never inside the call that posts it, and a task
// posted while the dispatcher runs others waits for the next pass.
using Dispatcher = std::function<void(std::function<void()>)>;

using AuthenticateCallback = std::function<void(bool success)>;
using OpenCallback = std::function<void(SavedGameRequestStatus, std::optional<SavedGameMetadata>)>;
using ReadCallback = std::function<void(SavedGameRequestStatus, std::optional<std::vector<std::uint8_t>>)>;
using CommitCallback = std::function<void(SavedGameRequestStatus, std::optional<SavedGameMetadata>)>;

// The phone's cloud game-services client: sign-in and named saved games. Every request answers
// exactly once, on the main thread, on a later frame (never inside the call); an absent callback
// only drops the answer. Metadata and bytes are present exactly when the status is Success.
class ICloudClient {
public:
    virtual ~ICloudClient() = default;

    // Sets the configuration; the client serves nothing before this.
    virtual void Initialize(const CloudClientConfiguration& configuration) = 0;

    // Signs the player in; answers with the outcome.
    virtual void Authenticate(AuthenticateCallback callback) = 0;

    // Whether a sign-in has succeeded (known once its answer has been delivered).
    virtual bool IsAuthenticated() const = 0;

    // Opens the saved game of that name, creating it empty when the account has none.
    virtual void Open(std::string_view name, ConflictPolicy policy, OpenCallback callback) = 0;

    // The bytes of a saved game as it was when opened (or last committed through this client).
    virtual void Read(const SavedGameMetadata& metadata, ReadCallback callback) = 0;

    // Stores new bytes and metadata for an opened saved game; answers with the stored metadata.
    virtual void Commit(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                        std::vector<std::uint8_t> bytes, CommitCallback callback) = 0;

    // The total played time that the metadata reports.
    virtual std::chrono::milliseconds TotalTimePlayed(const SavedGameMetadata& metadata) const = 0;
};

} // namespace VeskoLibrary::GPS

template <>
struct EnumMembers<VeskoLibrary::GPS::SavedGameRequestStatus> {
    using Status = VeskoLibrary::GPS::SavedGameRequestStatus;
    static constexpr std::array<EnumMember<Status>, 5> All{
        {{Status::Success, "Success"},
         {Status::TimeOut, "TimeOut"},
         {Status::InternalError, "InternalError"},
         {Status::AuthenticationError, "AuthenticationError"},
         {Status::BadInputError, "BadInputError"}}};
};
