#pragma once

#include <chrono>

namespace Engine {

// Paces frames on the steady clock: sleeps (never spins) until the next frame is due. Due times
// follow one another by whole periods, so the oversleep of one frame is taken from the next;
// a frame more than a period late starts a fresh schedule instead of rushing to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The longest frame duration reported: a stall (a dragged window, a debugger) does not
    // make game time jump by more than this.
    static constexpr double MaxFrameSeconds = 1.0 / 3;

    FramePacer() { Reset(); }
    // Starts the schedule now.
    void Reset();
    // Waits until the next frame of a schedule with this period (seconds; <= 0: no wait) is due
    // and returns the seconds since the previous frame began, at most MaxFrameSeconds.
    double Wait(double period);

private:
    Clock::time_point _frameStart;
    Clock::time_point _due;
};

} // namespace Engine
