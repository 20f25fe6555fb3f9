/*
 * The due time advances by whole periods while the reported time is measured between actual frame
 * starts, so pacing and game time stay separate.
 */
#include "engine/backend/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace Engine {

void FramePacer::Reset() {
    _frameStart = Clock::now();
    _due = _frameStart;
}

double FramePacer::Wait(double period) {
    Clock::time_point now = Clock::now();
    if (period > 0) {
        const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
        _due += step;
        // With a 10 ms period, a frame 4 ms late keeps its schedule, while one 12 ms late restarts
        // from now.
        if (_due + step < now) _due = now;
        if (now < _due) {
            std::this_thread::sleep_until(_due);
            now = Clock::now();
        }
    } else {
        _due = now;
    }
    const double elapsed = std::chrono::duration<double>(now - _frameStart).count();
    _frameStart = now;
    return std::min(elapsed, MaxFrameSeconds);
}

} // namespace Engine
