#pragma once

#include "core/ScientificNotation.h"

#include <array>
#include <cstddef>

namespace Idle::Game {

// What a balance earned per second over the last Window seconds of game time, kept in one-second
// slots so that old earnings drop out as time passes. Main thread only.
class IncomeMeter final {
public:
    // Seconds of game time the income is measured over.
    static constexpr std::size_t Window = 30;

    // Lets seconds of play pass; a negative or broken length moves nothing.
    void Advance(double seconds);
    // Counts an amount earned now.
    void Earn(ScientificNotation amount);
    // The earnings of the window divided by the seconds measured (at least one, so that a first
    // reward does not read as a huge rate).
    [[nodiscard]] ScientificNotation PerSecond() const;

private:
    std::array<ScientificNotation, Window> _slots{};
    std::size_t _current = 0;
    double _inCurrent = 0; // seconds into the current slot
    double _measured = 0;  // seconds since the meter started, up to the window
};

} // namespace Idle::Game
