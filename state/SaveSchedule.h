#pragma once

namespace Idle::Game {

// When the running game saves by itself, on game time: the local copy every interval and soon
// after a request (an expensive purchase), the cloud copy along with one of these at most once per
// CloudInterval, so that the cloud client is not flooded. Saves made for other reasons (pause,
// quit) count too. Main thread only.
class SaveSchedule final {
public:
    // Seconds of play between local saves, unless the run sets another interval.
    static constexpr double DefaultInterval = 30;
    // The least seconds of play between two cloud copies the schedule asks for.
    static constexpr double CloudInterval = 300;
    // The shortest interval a run may set.
    static constexpr double MinInterval = 0.001;

    // What is due now.
    enum class Due { Nothing, Local, LocalAndCloud };

    // A schedule on the interval the run set (DefaultInterval unless SetRunInterval changed it).
    SaveSchedule();
    // A schedule on its own interval (seconds of game time, at least MinInterval).
    explicit SaveSchedule(double interval);

    // Lets seconds of play pass and says what is due.
    Due Advance(double seconds);
    // Asks for a local save at the next Advance.
    void Request() { _requested = true; }
    // A save was made: the local copy, and the cloud one too when withCloud.
    void Saved(bool withCloud);

    [[nodiscard]] double Interval() const { return _interval; }

    // The interval of schedules made from now on (--autosave); throws std::invalid_argument
    // below MinInterval or when not finite.
    static void SetRunInterval(double seconds);

private:
    double _interval;
    double _sinceLocal = 0;
    double _sinceCloud = 0;
    bool _requested = false;
};

} // namespace Idle::Game
