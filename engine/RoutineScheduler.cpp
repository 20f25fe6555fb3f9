/*
 * Keeps coroutines in a list of entries and resumes each one whose wait is over. Start takes over
 * a coroutine and runs it to its first suspension; from then on ResumeDue, called with the frame
 * number and game time, checks the wait stored in each promise and hands due entries to Resume.
 * Stopping marks an entry, Finish destroys its coroutine, and Compact erases dead entries, but
 * only while no resume or walk is in progress, because both hold indices into the list.
 */
#include "engine/RoutineScheduler.h"

#include "engine/Time.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

RoutineScheduler* installedScheduler = nullptr;

// Game time adds up frame durations in floating point; a wait that is due up to rounding is due.
constexpr double TimeTolerance = 1e-9;

} // namespace

// Stores an absolute time: waiting 2 seconds at game time 10 sets resumeAt to 12.
void WaitSeconds::await_suspend(Routine::Coroutine routine) const noexcept {
    routine.promise().wait = RoutineWait::GameTime;
    routine.promise().resumeAt = Time::GameTime() + seconds;
}

bool RoutineHandle::IsRunning() const {
    return installedScheduler && installedScheduler->IsRunning(*this);
}

// Finished entries hold an empty handle, so only coroutines still suspended are destroyed here.
RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : _entries) {
        if (e.coroutine) e.coroutine.destroy();
    }
}

RoutineScheduler& RoutineScheduler::Current() {
    if (!installedScheduler) throw std::logic_error("no engine application is running");
    return *installedScheduler;
}

// Ownership stays with the caller; the returned pointer lets it put the previous scheduler back.
RoutineScheduler* RoutineScheduler::Install(RoutineScheduler* scheduler) {
    RoutineScheduler* previous = installedScheduler;
    installedScheduler = scheduler;
    return previous;
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    if (!installedScheduler) return;
    RoutineScheduler& self = *installedScheduler;
    for (Entry& e : self._entries) {
        if (e.owner == &owner && !e.stopped) {
            e.stopped = true;
            // A running routine is still on the stack: it is destroyed when it suspends.
            if (!e.running) self.Finish(e);
        }
    }
    self.Compact();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const Routine::Coroutine coroutine = routine.Release();
    // An empty routine gets the unset handle, id 0, which no entry matches because ids start at 1.
    if (!coroutine) return {};
    const std::uint64_t id = _nextId++;
    _entries.push_back({id, &owner, coroutine, Time::FrameCount(), false, false});
    Resume(_entries.size() - 1);
    Compact();
    return RoutineHandle(id);
}

// Both id and owner must match, so a component cannot stop another's routine. One that is running
// is only marked; Resume destroys it once it suspends.
void RoutineScheduler::Stop(const Component& owner, RoutineHandle routine) {
    for (Entry& e : _entries) {
        if (e.id != routine.Id() || e.owner != &owner || e.stopped) continue;
        e.stopped = true;
        if (!e.running) Finish(e);
    }
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&routine](const Entry& e) { return e.id == routine.Id() && !e.stopped; });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::ResumeDue(std::uint64_t frame, double gameTime) {
    // Hold compaction off for the whole walk: a condition may stop routines, and indices must stay.
    struct Depth {
        // A routine's exception can leave the walk early; the destructor still lowers the depth,
        // without which Compact would stay blocked.
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    };
    {
        const Depth hold(_resumeDepth);
        ResumeWalk(frame, gameTime);
    }
    Compact();
}

void RoutineScheduler::ResumeWalk(std::uint64_t frame, double gameTime) {
    // Routines started during the walk are appended beyond this count and are not visited.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& e = _entries[i];
        // A routine that suspended in frame 7 is skipped for frame 7 and looked at again from
        // frame 8.
        if (e.stopped || e.running || e.suspendedInFrame >= frame) continue;
        const Routine::promise_type& promise = e.coroutine.promise();
        bool due = true;
        if (promise.wait == RoutineWait::GameTime) due = gameTime + TimeTolerance >= promise.resumeAt;
        if (promise.wait == RoutineWait::Condition) due = !promise.condition || promise.condition();
        if (due) Resume(i);
    }
}

void RoutineScheduler::Resume(std::size_t index) {
    const Routine::Coroutine coroutine = _entries[index].coroutine;
    _entries[index].running = true;
    ++_resumeDepth;
    coroutine.resume();
    --_resumeDepth;
    // The routine may have started others: the vector may have moved, the index has not.
    Entry& e = _entries[index];
    e.running = false;
    e.suspendedInFrame = Time::FrameCount();
    if (!coroutine.done() && !e.stopped) return;
    // Copied out first, since Finish destroys the promise that holds it.
    const std::exception_ptr error = coroutine.promise().error;
    e.stopped = true;
    Finish(e);
    if (error) std::rethrow_exception(error);
}

void RoutineScheduler::Finish(Entry& entry) {
    if (!entry.coroutine) return;
    const Routine::Coroutine coroutine = entry.coroutine;
    // Cleared before destroy, so the entry no longer names the coroutine while destructors of its
    // locals run.
    entry.coroutine = {};
    coroutine.destroy();
}

void RoutineScheduler::Compact() {
    if (_resumeDepth > 0) return;
    std::erase_if(_entries, [](const Entry& e) { return e.stopped && !e.coroutine; });
}

} // namespace Engine
