#pragma once

#include "state/JsonSavedData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Idle::Game {

// One booster that ran while the player was away: its own coin multiplier and the seconds of the
// counted absence during which it ran.
struct BoosterRun {
    int multiplier = 0;
    double seconds = 0;
};

// A time away that waits to be paid: how long it was, how much of it counts (at most the cap) and
// the boosters that ran during the part that counts.
struct Absence {
    static constexpr double CapSeconds = 8 * 3600.0;  // an absence pays at most this much
    static constexpr double MinimumSeconds = 60;      // a shorter one pays nothing and shows nothing

    std::int64_t creditedUntil = 0; // the credit it starts from, kept in saves until it is paid
    double awaySeconds = 0;
    double countedSeconds = 0; // min(awaySeconds, CapSeconds)
    std::vector<BoosterRun> boosters;

    // The absence from the credit to now, with the boosters (type name and end as a file time) that
    // were running at the credit; none when shorter than a minute, or when now is not after the
    // credit (a clock set back gives no absence).
    static std::optional<Absence> Measure(std::int64_t creditedUntil, std::int64_t now,
                                          const std::vector<Data::JsonSavedItemBooster>& boosters);
};

// The instant up to which play has been credited: started from a UTC instant, it runs on game time
// (which only passes while the game runs, and which no change of the wall clock moves), so time
// played is never counted as time away and the credit never goes back.
class PlayClock {
public:
    // Starts at a file time, from the game time of now.
    void Start(std::int64_t from);
    // The credit now, as a file time (held within what a save may hold).
    [[nodiscard]] std::int64_t Now() const;

private:
    std::int64_t _from = 0;
    double _startGameTime = 0;
};

// Now on the game's wall clock, as a file time.
[[nodiscard]] std::int64_t FileTimeNow();

} // namespace Idle::Game
