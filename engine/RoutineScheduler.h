#pragma once

#include "engine/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Component;

// Runs the frame routines of the running application. Each routine belongs to a component and
// ends with it: when the component is disabled or destroyed, its routines are stopped.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler of the running application; throws std::logic_error when none runs.
    static RoutineScheduler& Current();
    // Installs the scheduler the components reach (nullptr removes it); returns the previous one.
    static RoutineScheduler* Install(RoutineScheduler* scheduler);
    // Stops every routine of a component, if a scheduler runs.
    static void StopAllOf(const Component& owner);

    // Starts a routine and runs its first step at once.
    RoutineHandle Start(Component& owner, Routine routine);
    // Stops one routine of owner; unknown or finished ones are ignored.
    void Stop(const Component& owner, RoutineHandle routine);
    // Whether a routine is still running.
    [[nodiscard]] bool IsRunning(RoutineHandle routine) const;
    // Resumes every routine whose wait is over (the routine phase of a frame).
    void ResumeDue(std::uint64_t frame, double gameTime);
    // How many routines are running.
    [[nodiscard]] std::size_t Count() const;

private:
    struct Entry {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        Routine::Coroutine coroutine;
        std::uint64_t suspendedInFrame = 0;
        bool running = false;
        bool stopped = false;
    };

    void ResumeWalk(std::uint64_t frame, double gameTime);
    void Resume(std::size_t index);
    void Finish(Entry& entry);
    void Compact();

    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
    int _resumeDepth = 0;
};

} // namespace Engine
