/*
 * Keeps one process-wide state around the cloud client and orders its answers into a cycle of
 * open, read and commit. A successful ReadSaveData leaves the opened metadata in the state, and
 * WriteSaveData needs that metadata to commit. After each commit the same file is read again, and
 * a waiting write starts only when that read has answered. Callbacks carry the generation they
 * began under, so answers from a client that Install has replaced leave the new state alone.
 */
#include "state/AndroidGPS.h"

#include "core/Culture.h"
#include "state/SaveNotices.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

namespace VeskoLibrary::GPS {
namespace {

using Status = SavedGameRequestStatus;

struct PendingWrite {
    std::string fileName;
    std::vector<std::uint8_t> data;
};

struct WrapperState {
    std::unique_ptr<ICloudClient> client;
    Engine::WallClock* clock = nullptr;
    std::optional<SavedGameMetadata> currentMetadata; // the saved game opened last
    Engine::MonotonicTime startTime;                  // start of the play time not yet committed
    bool isInitialized = false;
    std::uint64_t generation = 0; // changes with every Install, so late answers can be told apart
    bool writing = false;
    // One slot, not a queue: when B and then C arrive while A is committing, only C follows A.
    std::optional<PendingWrite> waiting;
    bool toldWriteFailure = false; // a cloud copy that cannot be written is told once per run
};

WrapperState& State() {
    static WrapperState state;
    return state;
}

bool IsCurrent(std::uint64_t generation) {
    return State().generation == generation;
}

Engine::WallClock& Clock() {
    return State().clock != nullptr ? *State().clock : Engine::WallClock::Current();
}

// std::tm counts years from 1900 and months from 0, so March 2024 becomes tm_year 124 and tm_mon
// 2.
std::string Description(Engine::DateTime now) {
    std::tm local{};
    local.tm_year = now.Year() - 1900;
    local.tm_mon = now.Month() - 1;
    local.tm_mday = now.Day();
    local.tm_hour = now.Hour();
    local.tm_min = now.Minute();
    local.tm_sec = now.Second();
    return "Saved game at " + Idle::Culture::Current().FormatDateTime(local);
}

std::chrono::milliseconds PlayedSince(Engine::MonotonicTime start, Engine::MonotonicTime now) {
    // On the monotonic clock, so that setting the wall clock neither shrinks nor stretches it; still
    // never negative, as the client refuses negative times.
    const std::int64_t ticks = std::max<std::int64_t>((now - start).Ticks(), 0);
    // Divides by the ticks of one millisecond and drops the fraction, so 2.9 ms count as 2.
    return std::chrono::milliseconds(ticks / (Engine::TimeSpan::TicksPerSecond / 1000));
}

// The played time of a commit: what the client reported plus the time since the last one, held
// at the largest span rather than overflowing (a cloud file may claim any played time).
std::chrono::milliseconds PlayedTotal(std::chrono::milliseconds reported, std::chrono::milliseconds since) {
    constexpr auto Max = std::chrono::milliseconds::max();
    if (reported < std::chrono::milliseconds::zero()) reported = std::chrono::milliseconds::zero();
    // Compares by subtraction because reported + since could itself overflow; since comes from
    // PlayedSince and is not negative, so Max - since cannot.
    return reported > Max - since ? Max : reported + since;
}

// Only Install clears the flag, so a later failure stays silent even when its reason differs.
void TellWriteFailure(const std::string& why) {
    auto& state = State();
    if (state.toldWriteFailure) return;
    state.toldWriteFailure = true;
    Idle::Game::SaveNotices::Report(
        "the cloud copy of the saved game could not be written (" + why +
            "); the local save is complete, and every later save tries the cloud again",
        {Idle::Game::SaveNoticeKey::CloudWriteFailed});
}

void FinishWrite() {
    auto& state = State();
    // Cleared before the call below, as WriteSaveData would otherwise put the bytes straight back
    // into the waiting slot.
    state.writing = false;
    if (!state.waiting) return;
    PendingWrite next = std::move(*state.waiting);
    // A moved-from optional still has a value; without the reset the next FinishWrite would take
    // the emptied slot for another write.
    state.waiting.reset();
    // Goes through WriteSaveData rather than StartWrite so that sign-in and metadata are checked
    // again: either may have been lost while the bytes waited.
    AndroidGPS::WriteSaveData(next.fileName, std::move(next.data));
}

// Expects an installed client and opened metadata; WriteSaveData has checked both before it calls
// this.
void StartWrite(std::string fileName, std::vector<std::uint8_t> data) {
    auto& state = State();
    // Set before Commit: if the client answers inside that call, FinishWrite clears the flag, and
    // setting it afterwards would leave it true for good.
    state.writing = true;
    const Engine::MonotonicTime now = Engine::MonotonicClock::Current().Now();
    SavedGameMetadataUpdate update;
    update.totalTimePlayed = PlayedTotal(state.client->TotalTimePlayed(*state.currentMetadata),
                                         PlayedSince(state.startTime, now));
    update.description = Description(Clock().Now());
    const std::uint64_t generation = state.generation;
    state.client->Commit(*state.currentMetadata, update, std::move(data),
                         [generation, fileName](Status status, std::optional<SavedGameMetadata> metadata) {
                             if (!IsCurrent(generation)) return;
                             if (status != Status::Success)
                                 TellWriteFailure(std::string(Enums::NameOf(status)));
                             // When this is empty and the read below cannot open the game either,
                             // the next write stops at the metadata check in WriteSaveData.
                             State().currentMetadata = std::move(metadata); // whatever the client returned
                             // Re-open, so that the next commit starts from fresh metadata.
                             AndroidGPS::ReadSaveData(fileName, [generation](Status, auto) {
                                 // The read's status is ignored on purpose of ending the write
                                 // either way; a failed re-open must not keep IsWriting true.
                                 if (IsCurrent(generation)) FinishWrite();
                             });
                         });
    // The same moment as counted into this commit, so time spent inside the call falls into the
    // next one's span.
    state.startTime = now;
}

} // namespace

void AndroidGPS::Install(std::unique_ptr<ICloudClient> client, Engine::WallClock* clock) {
    auto& state = State();
    state.client = std::move(client);
    state.clock = clock;
    state.currentMetadata.reset();
    state.startTime = Engine::MonotonicClock::Current().Now();
    state.isInitialized = false;
    state.writing = false;
    state.waiting.reset();
    state.toldWriteFailure = false;
    // From here on IsCurrent is false for every callback that captured an earlier generation.
    ++state.generation;
}

bool AndroidGPS::IsAuthenticated() {
    return State().client && State().client->IsAuthenticated();
}

void AndroidGPS::Init() {
    auto& state = State();
    if (state.isInitialized) return;
    state.isInitialized = true;
    if (state.client) state.client->Initialize({.savedGames = true, .debugLogging = true});
    // Restarts the play time, leaving out what passed between Install and this first call.
    state.startTime = Engine::MonotonicClock::Current().Now();
}

void AndroidGPS::Authorization(AuthenticateCallback callback) {
    auto& state = State();
    if (!state.client) {
        if (callback) callback(false);
        return;
    }
    state.client->Authenticate(std::move(callback));
}

void AndroidGPS::ReadSaveData(std::string_view fileName, ReadCallback onDataRead) {
    if (!IsAuthenticated()) {
        if (onDataRead) onDataRead(Status::AuthenticationError, std::nullopt);
        return;
    }
    const std::uint64_t generation = State().generation;
    OpenSaveData(fileName, [generation, onDataRead = std::move(onDataRead)](
                               Status status, std::optional<SavedGameMetadata> metadata) mutable {
        auto& state = State();
        if (status == Status::Success && (!metadata || !IsCurrent(generation) || !state.client))
            status = Status::InternalError; // the client broke its promise, or was replaced meanwhile
        // A failed open leaves currentMetadata untouched, so what an earlier open or commit left
        // there stays in use.
        if (status != Status::Success) {
            if (onDataRead) onDataRead(status, std::nullopt);
            return;
        }
        // Read uses *metadata, so it has to come before the move on the next line.
        state.client->Read(*metadata, std::move(onDataRead));
        state.currentMetadata = std::move(metadata);
    });
}

void AndroidGPS::OpenSaveData(std::string_view fileName, OpenCallback onDataOpen) {
    if (!IsAuthenticated()) {
        if (onDataOpen) onDataOpen(Status::AuthenticationError, std::nullopt);
        return;
    }
    State().client->Open(fileName, ConflictPolicy::LongestPlayedTime, std::move(onDataOpen));
}

void AndroidGPS::WriteSaveData(std::string_view fileName, std::vector<std::uint8_t> data) {
    auto& state = State();
    if (data.empty() || !IsAuthenticated()) return;
    // Tested before the metadata, which can be empty between a failed commit and its re-open; a
    // write made then waits instead of being reported as failed.
    if (state.writing) {
        state.waiting = PendingWrite{std::string(fileName), std::move(data)}; // supersedes older bytes
        return;
    }
    if (!state.currentMetadata) {
        TellWriteFailure("the cloud saved game could not be opened at start");
        return;
    }
    StartWrite(std::string(fileName), std::move(data));
}

bool AndroidGPS::IsWriting() {
    // The waiting slot is filled only while this flag is set, and FinishWrite empties it when
    // clearing the flag, so the flag answers for both.
    return State().writing;
}

} // namespace VeskoLibrary::GPS
