/*
 * Serves saved-game requests from a folder, one attempt for each dispatched call. A public method
 * captures the shared state and its arguments in a posted lambda; the matching Run function makes
 * a guarded Try attempt, then either posts itself again while another process holds the game, or
 * logs and calls back. Initialize and a successful sign-in must have taken effect before a
 * saved-game request runs, and Read and Commit also need an earlier Open, because they look the
 * game up in openGames.
 */
#include "state/FolderCloudClient.h"

#include "state/SavedGameFolder.h"
#include "state/Utf8.h"

#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace VeskoLibrary::GPS {
namespace {

using Status = SavedGameRequestStatus;
using Deadline = std::chrono::steady_clock::time_point;

// A game as this client last opened or committed it; reads answer from here, as from a device cache.
struct OpenGame {
    StoredGame game;
    // Chosen at open but applied at commit, when a conflict comes to light.
    ConflictPolicy policy;
};

// The result of one attempt at a request; retry means "try again on the next frame".
template <class T>
struct Outcome {
    Status status;
    std::optional<T> value;
    bool retry;
    std::string detail;

    static Outcome Done(T value, std::string detail = {}) {
        return {Status::Success, std::move(value), false, std::move(detail)};
    }
    static Outcome Fail(Status status, std::string detail = {}) {
        return {status, std::nullopt, false, std::move(detail)};
    }
    // The status is only a filler: RunOpen and RunCommit test retry first, so it is neither logged
    // nor passed to a callback.
    static Outcome Again() { return {Status::TimeOut, std::nullopt, true, {}}; }
};

using MetadataOutcome = Outcome<SavedGameMetadata>;
using BytesOutcome = Outcome<std::vector<std::uint8_t>>;

// A field that the update leaves empty keeps its old value, while the last-modified stamp moves in
// any case. The version is not touched here; TryCommit sets it.
SavedGameMetadata Updated(SavedGameMetadata metadata, const SavedGameMetadataUpdate& update,
                          std::chrono::system_clock::time_point now) {
    if (update.totalTimePlayed) metadata.totalTimePlayed = *update.totalTimePlayed;
    if (update.description) metadata.description = *update.description;
    metadata.lastModified = now;
    return metadata;
}

// Needs no lock, so TryCommit asks it before touching the folder. Data of exactly MaxDataBytes
// passes. The base description is tested as well, because Updated carries it over when the update
// brings none.
bool IsBadCommit(const SavedGameMetadata& base, const SavedGameMetadataUpdate& update,
                 const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() > SavedGameFolder::MaxDataBytes) return true;
    if (update.totalTimePlayed && update.totalTimePlayed->count() < 0) return true;
    if (update.description && !Idle::Text::IsValidUtf8(*update.description)) return true;
    return !Idle::Text::IsValidUtf8(base.description);
}

// Runs one attempt; a failure of the folder becomes InternalError, never an exception.
template <class T, class Attempt>
Outcome<T> Guard(Attempt attempt) {
    try {
        return attempt();
    } catch (const std::exception& error) {
        return Outcome<T>::Fail(Status::InternalError, error.what());
    }
}

} // namespace

struct FolderCloudClient::State {
    // Must stay declared before folder: members are initialised in declaration order, and folder
    // is built from options.folder.
    FolderCloudClientOptions options;
    Dispatcher dispatch;
    SavedGameFolder folder;
    std::optional<CloudClientConfiguration> configuration;
    bool signedIn = false;
    // Keyed by game name. Opening a name again replaces its entry, and with it the policy and the
    // version that later reads are checked against.
    std::map<std::string, OpenGame, std::less<>> openGames;

    State(FolderCloudClientOptions settings, Dispatcher dispatcher)
        : options(std::move(settings)), dispatch(std::move(dispatcher)), folder(options.folder) {
        // Empty hooks are filled once here, so later calls need no test; calling an empty
        // std::function throws.
        if (!options.steadyClock) options.steadyClock = [] { return std::chrono::steady_clock::now(); };
        if (!options.wallClock) options.wallClock = [] { return std::chrono::system_clock::now(); };
        if (!options.log) options.log = [](std::string_view line) { std::clog << line << '\n'; };
    }

    void Log(std::string_view request, std::string_view name, Status status,
             const std::string& detail) const {
        if (!configuration || !configuration->debugLogging) return;
        std::string line = "cloud: " + std::string(request) + " " + std::string(name) + ": " +
                           std::string(Enums::NameOf(status));
        if (!detail.empty()) line += " (" + detail + ")";
        options.log(line);
    }

    // Why a saved-game request cannot be served at all, or none.
    std::optional<Status> Refusal(std::string_view name) const {
        // The first failing test decides: a bad name asked for before sign-in answers
        // AuthenticationError, not BadInputError.
        if (!configuration || !configuration->savedGames) return Status::InternalError;
        if (!signedIn) return Status::AuthenticationError;
        if (!SavedGameFolder::IsValidName(name)) return Status::BadInputError;
        return std::nullopt;
    }

    // Goes straight to the log hook, so unlike Log it also writes when debugLogging is off.
    void LogKept(const std::string& name, const std::vector<std::filesystem::path>& kept) const {
        for (const auto& file : kept)
            options.log("cloud: " + name + ": bytes that no metadata names were kept in " + file.string());
    }

    // Computed once for a request and carried unchanged through its retries. With the default
    // time-out of 10,000 ms, a request made at 5 s gives up at its first failed attempt at or
    // after 15 s.
    Deadline DeadlineFromNow() const { return options.steadyClock() + options.lockTimeout; }

    // Returns the reason for a failure, or an empty string for success, which Authenticate turns
    // into the signedIn flag.
    std::string SignIn() const {
        if (!configuration) return "not initialised";
        if (options.offline) return "offline";
        try {
            folder.Prepare();
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    // Another process holds the game: try again next frame until the deadline has passed.
    MetadataOutcome Waiting(Deadline deadline) const {
        // Reached only after TryLock has failed, so a request that first runs past its deadline
        // still gets one try at the lock.
        if (options.steadyClock() >= deadline)
            return MetadataOutcome::Fail(Status::TimeOut, "held elsewhere");
        return MetadataOutcome::Again();
    }

    MetadataOutcome TryOpen(const std::string& name, ConflictPolicy policy, Deadline deadline) {
        if (const auto refusal = Refusal(name)) return MetadataOutcome::Fail(*refusal);
        auto lock = folder.TryLock(name);
        if (!lock) return Waiting(deadline);
        auto stored = folder.Load(*lock);
        if (!stored) {
            // The new game is stored at once with version 0, so other installs find it and the
            // first commit over it becomes version 1. No copy was loaded, hence no previous
            // version for Store.
            stored = StoredGame{SavedGameMetadata{name, "", {}, options.wallClock(), 0}, {}};
            LogKept(name, folder.Store(*lock, *stored, std::nullopt));
        }
        auto& open = openGames[name] = OpenGame{std::move(*stored), policy};
        return MetadataOutcome::Done(open.game.metadata);
    }

    // Answers from openGames without taking the lock or loading from the folder, so a commit by
    // another install stays unseen until this client opens or commits the game again.
    BytesOutcome TryRead(const SavedGameMetadata& metadata) const {
        if (const auto refusal = Refusal(metadata.name)) return BytesOutcome::Fail(*refusal);
        const auto open = openGames.find(metadata.name);
        if (open == openGames.end()) return BytesOutcome::Fail(Status::BadInputError, "not opened");
        // Metadata from before a commit no longer fits the cached bytes: once a commit has moved
        // the game from version 3 to 4, a read with version 3 is refused.
        if (open->second.game.metadata.version != metadata.version)
            return BytesOutcome::Fail(Status::BadInputError, "stale metadata");
        return BytesOutcome::Done(open->second.game.bytes);
    }

    // bytes comes by reference because an attempt that finds the game locked must leave it whole
    // for the next one; it is moved from only once the lock is held.
    MetadataOutcome TryCommit(const SavedGameMetadata& base, const SavedGameMetadataUpdate& update,
                              std::vector<std::uint8_t>& bytes, Deadline deadline) {
        if (const auto refusal = Refusal(base.name)) return MetadataOutcome::Fail(*refusal);
        if (IsBadCommit(base, update, bytes)) return MetadataOutcome::Fail(Status::BadInputError);
        const auto open = openGames.find(base.name);
        if (open == openGames.end()) return MetadataOutcome::Fail(Status::BadInputError, "not opened");
        auto lock = folder.TryLock(base.name);
        if (!lock) return Waiting(deadline);
        // Loaded again under the lock, since another install may have committed after this client
        // opened the game and the cached copy would not show it.
        auto current = folder.Load(*lock);
        StoredGame next{Updated(base, update, options.wallClock()), std::move(bytes)};
        // Counts on from the stored version, so the number rises even across a conflict: base 3
        // over stored 5 gives 6, and base 3 with nothing stored gives 4.
        next.metadata.version = (current ? current->metadata.version : base.version) + 1;
        const bool conflict = current && current->metadata.version != base.version;
        // The stored copy must have strictly more played time to survive. On a tie, or under
        // another policy, the commit overwrites it.
        if (conflict && open->second.policy == ConflictPolicy::LongestPlayedTime &&
            current->metadata.totalTimePlayed > next.metadata.totalTimePlayed) {
            // Nothing is written here, but the survivor becomes the cached game, so a Read with
            // the metadata returned below yields its bytes.
            open->second.game = std::move(*current);
            return MetadataOutcome::Done(open->second.game.metadata, "conflict: stored copy kept");
        }
        LogKept(base.name,
                folder.Store(*lock, next, current ? std::optional(current->metadata.version) : std::nullopt));
        // Updated only after Store has returned. If Store throws, the cache keeps the former game
        // and Guard answers InternalError.
        open->second.game = std::move(next);
        return MetadataOutcome::Done(open->second.game.metadata, conflict ? "conflict: commit kept" : "");
    }
    // Each runner makes one attempt on the current frame, then answers or posts the next attempt.
    static void RunOpen(const std::shared_ptr<State>& state, std::string name, ConflictPolicy policy,
                        Deadline deadline, OpenCallback callback) {
        auto outcome = Guard<SavedGameMetadata>([&] { return state->TryOpen(name, policy, deadline); });
        if (outcome.retry) {
            // Posted rather than looped, so the frame goes on while another process holds the
            // game. The deadline travels along, so retries do not extend the wait.
            state->dispatch(
                [state, name = std::move(name), policy, deadline, callback = std::move(callback)]() mutable {
                    RunOpen(state, std::move(name), policy, deadline, std::move(callback));
                });
            return;
        }
        state->Log("open", name, outcome.status, outcome.detail);
        if (callback) callback(outcome.status, std::move(outcome.value));
    }

    // Has no retry branch, because TryRead takes no lock and so never asks for another attempt.
    static void RunRead(const std::shared_ptr<State>& state, const SavedGameMetadata& metadata,
                        const ReadCallback& callback) {
        auto outcome = Guard<std::vector<std::uint8_t>>([&] { return state->TryRead(metadata); });
        state->Log("read", metadata.name, outcome.status, outcome.detail);
        if (callback) callback(outcome.status, std::move(outcome.value));
    }

    static void RunCommit(const std::shared_ptr<State>& state, SavedGameMetadata base,
                          SavedGameMetadataUpdate update, std::vector<std::uint8_t> bytes, Deadline deadline,
                          CommitCallback callback) {
        auto outcome =
            Guard<SavedGameMetadata>([&] { return state->TryCommit(base, update, bytes, deadline); });
        if (outcome.retry) {
            state->dispatch([state, base = std::move(base), update = std::move(update),
                             bytes = std::move(bytes), deadline, callback = std::move(callback)]() mutable {
                RunCommit(state, std::move(base), std::move(update), std::move(bytes), deadline,
                          std::move(callback));
            });
            // The arguments were moved into the posted lambda, so the logging and callback below
            // must not run for this attempt.
            return;
        }
        state->Log("commit", base.name, outcome.status, outcome.detail);
        if (callback) callback(outcome.status, std::move(outcome.value));
    }
};

FolderCloudClient::FolderCloudClient(FolderCloudClientOptions options, Dispatcher dispatcher) {
    // Refused here, because each request would otherwise fail only when it came to call the empty
    // dispatcher.
    if (!dispatcher) throw std::invalid_argument("FolderCloudClient needs a dispatcher");
    _state = std::make_shared<State>(std::move(options), std::move(dispatcher));
}

FolderCloudClient::~FolderCloudClient() = default;

void FolderCloudClient::Initialize(const CloudClientConfiguration& configuration) {
    // Set at once, not posted: a request already queued but not yet run is judged by the new
    // configuration.
    _state->configuration = configuration;
}

void FolderCloudClient::Authenticate(AuthenticateCallback callback) {
    _state->dispatch([state = _state, callback = std::move(callback)] {
        const std::string failure = state->SignIn();
        // Set before the callback, so IsAuthenticated agrees with the answer inside it. A failed
        // attempt also ends an earlier sign-in.
        state->signedIn = failure.empty();
        state->Log("sign-in", state->options.folder.string(),
                   state->signedIn ? Status::Success : Status::AuthenticationError, failure);
        if (callback) callback(state->signedIn);
    });
}

bool FolderCloudClient::IsAuthenticated() const {
    return _state->signedIn;
}

void FolderCloudClient::Open(std::string_view name, ConflictPolicy policy, OpenCallback callback) {
    // The deadline is taken at the call, not when the lambda runs, so time spent in the queue
    // counts towards the time-out.
    _state->dispatch([state = _state, name = std::string(name), policy, deadline = _state->DeadlineFromNow(),
                      callback = std::move(callback)]() mutable {
        State::RunOpen(state, std::move(name), policy, deadline, std::move(callback));
    });
}

void FolderCloudClient::Read(const SavedGameMetadata& metadata, ReadCallback callback) {
    _state->dispatch([state = _state, metadata, callback = std::move(callback)] {
        State::RunRead(state, metadata, callback);
    });
}

void FolderCloudClient::Commit(const SavedGameMetadata& metadata, const SavedGameMetadataUpdate& update,
                               std::vector<std::uint8_t> bytes, CommitCallback callback) {
    // The lambda is mutable so that its captures can be moved into RunCommit; in a const one,
    // std::move would copy the save bytes.
    _state->dispatch([state = _state, metadata, update, bytes = std::move(bytes),
                      deadline = _state->DeadlineFromNow(), callback = std::move(callback)]() mutable {
        State::RunCommit(state, std::move(metadata), std::move(update), std::move(bytes), deadline,
                         std::move(callback));
    });
}

std::chrono::milliseconds FolderCloudClient::TotalTimePlayed(const SavedGameMetadata& metadata) const {
    return metadata.totalTimePlayed;
}

} // namespace VeskoLibrary::GPS
