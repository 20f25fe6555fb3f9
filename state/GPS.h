#pragma once

// Identifiers of settings of the game-services account.
class GPS final {
public:
    GPS() = delete;

    // The leaderboard of the highest level reached; the account defines it, no code posts to it yet.
    static constexpr const char* leaderboard_maximum_level = "leaderboard_maximum_level";
};
