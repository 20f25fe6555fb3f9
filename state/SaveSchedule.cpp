/*
 * Adds up play time in two counters, local and cloud, and tells the caller which save is due.
 * Advance resets neither counter nor the request, so a save stays due on each call until Saved is
 * called.
 */
#include "state/SaveSchedule.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Idle::Game {
namespace {

double& RunIntervalSetting() {
    static double interval = SaveSchedule::DefaultInterval;
    return interval;
}

double Checked(double seconds) {
    // NaN compares false with any minimum, so only the isfinite test stops it.
    if (!std::isfinite(seconds) || seconds < SaveSchedule::MinInterval)
        throw std::invalid_argument("the autosave interval must be a number of seconds from " +
                                    std::to_string(SaveSchedule::MinInterval));
    return seconds;
}

} // namespace

SaveSchedule::SaveSchedule() : SaveSchedule(RunIntervalSetting()) {}

SaveSchedule::SaveSchedule(double interval) : _interval(Checked(interval)) {}

SaveSchedule::Due SaveSchedule::Advance(double seconds) {
    // A frame of negative or broken length moves nothing.
    if (std::isfinite(seconds) && seconds > 0) {
        _sinceLocal += seconds;
        _sinceCloud += seconds;
    }
    if (!_requested && _sinceLocal < _interval) return Due::Nothing;
    // The cloud counter never makes a save due by itself: at 300 seconds it only widens a local
    // save that is.
    return _sinceCloud >= CloudInterval ? Due::LocalAndCloud : Due::Local;
}

void SaveSchedule::Saved(bool withCloud) {
    _requested = false;
    _sinceLocal = 0;
    if (withCloud) _sinceCloud = 0;
}

void SaveSchedule::SetRunInterval(double seconds) {
    RunIntervalSetting() = Checked(seconds);
}

} // namespace Idle::Game
