#pragma once

#include "engine/MonotonicClock.h"
#include "engine/WallClock.h"
#include "state/ICloudClient.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace VeskoLibrary::GPS {

// The game's front to the cloud game-services client: sign-in and one named saved game. Static,
// main thread only. Install a client at start-up; without one the player is never signed in.
//
// Writes are serialised: a write made while an earlier one is still committing or re-opening
// waits for it, and only the latest waiting bytes are committed then, on the metadata the earlier
// write left. Two saves in one frame (pause, then quit) thus both reach the cloud in order instead
// of the second one committing over stale metadata and losing to the first as a conflict.
class AndroidGPS final {
public:
    AndroidGPS() = delete;

    // Installs the client (nullptr: none) and the clock of the descriptions' "Saved game at" times
    // (nullptr: the wall clock the game reads); played time runs on the monotonic clock. Starts over: not initialised, nothing opened, no write pending. Answers that
    // the previous client still owes reach their callers but change nothing here.
    static void Install(std::unique_ptr<ICloudClient> client, Engine::WallClock* clock = nullptr);

    // Whether a client is installed and reports a signed-in player.
    static bool IsAuthenticated();
    // Initialises the client with saved games and debug logging, once; later calls do nothing.
    static void Init();
    // Signs the player in; callback (if any) hears whether it succeeded.
    static void Authorization(AuthenticateCallback callback);

    // Opens and reads the saved game; onDataRead runs exactly once, at once with
    // AuthenticationError when not signed in, else with the read's answer or the open's failure.
    static void ReadSaveData(std::string_view fileName, ReadCallback onDataRead);
    // Opens the saved game (conflicts resolved to the longest played time); at once with
    // AuthenticationError when not signed in.
    static void OpenSaveData(std::string_view fileName, OpenCallback onDataOpen);
    // Commits the bytes with the played time and a "Saved game at ..." description, then re-opens
    // the game for the next commit. Skipped when empty, not signed in or nothing was opened.
    static void WriteSaveData(std::string_view fileName, std::vector<std::uint8_t> data);

    // Whether a write is still committing, re-opening or waiting; at quit, run frames until false.
    static bool IsWriting();
};

} // namespace VeskoLibrary::GPS
