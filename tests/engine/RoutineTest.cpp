/*
 * Runs coroutines on a component and records each step as text, so a test can compare both the
 * order and the frame number. StartRoutine runs a routine up to its first co_await, and the frame
 * loop then resumes it as frames pass. The tests also cover each way a routine ends: by finishing,
 * being stopped, losing its component or throwing.
 */
#include "EngineFixture.h"

#include "engine/Time.h"

#include <stdexcept>

using Engine::GameObject;
using Engine::Routine;

namespace {

class Runner : public Engine::Component {
public:
    std::vector<std::string> steps;

    // The frame number is read anew after each resume, so the log shows when every step really
    // ran. "done" comes one resume after the last "frame" entry.
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            steps.push_back("frame" + std::to_string(Engine::Time::FrameCount()));
            co_await Engine::NextFrame{};
        }
        steps.push_back("done");
    }
    Routine Seconds(double seconds) {
        steps.push_back("wait@" + std::to_string(Engine::Time::FrameCount()));
        co_await Engine::WaitSeconds{seconds};
        steps.push_back("woke@" + std::to_string(Engine::Time::FrameCount()));
    }
    Routine Immediate() {
        steps.push_back("ran");
        co_return;
    }
    Routine StopsEverything() {
        steps.push_back("before");
        // The coroutine stops itself while it is still running, so its frame must stay alive until
        // the co_await below. It is not resumed from there, and "never" stays out of the log.
        StopAllRoutines();
        co_await Engine::NextFrame{};
        steps.push_back("never");
    }
    Routine Throws() {
        co_await Engine::NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

} // namespace

class Routines : public EngineTest {
protected:
    // The EngineTest base is built before this member, so the engine exists when the object is
    // created.
    Runner& runner = GameObject::Create("R").AddComponent<Runner>();
};

TEST_F(Routines, FirstStepRunsAtOnceAndLaterStepsOncePerFrame) {
    Engine::RoutineHandle handle = runner.StartRoutine(runner.Frames(2));
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"frame0"}));
    EXPECT_TRUE(handle.IsRunning());
    Frames(1); // the routine was suspended in frame 0, so frame 0 does not resume it
    EXPECT_EQ(runner.steps.size(), 1u);
    // The first of these frames logs "frame1". In the second the loop of two has run out, so the
    // routine logs "done" and ends.
    Frames(2);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"frame0", "frame1", "done"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, WaitSecondsCountsGameTime) {
    Frames(1);                                // frame 0 at time 0, frames last 0.1 s
    runner.StartRoutine(runner.Seconds(0.3)); // started after frame 0, at time 0
    Frames(5);
    // 0.3 s at 0.1 s a frame is three frames, so a wait begun in frame 0 ends in frame 3.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"wait@0", "woke@3"}));
}

TEST_F(Routines, RoutineThatEndsAtOnceLeavesAFinishedHandle) {
    Engine::RoutineHandle handle = runner.StartRoutine(runner.Immediate());
    // The handle is set although nothing is left to run, unlike the unset handle of a routine that
    // was refused.
    EXPECT_TRUE(handle.IsSet());
    EXPECT_FALSE(handle.IsRunning());
    runner.StopRoutine(handle); // stopping a finished routine does nothing
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"ran"}));
}

TEST_F(Routines, StopOneOrAll) {
    Engine::RoutineHandle first = runner.StartRoutine(runner.Frames(5));
    Engine::RoutineHandle second = runner.StartRoutine(runner.Frames(5));
    runner.StopRoutine(first);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    runner.StopAllRoutines();
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(app->Routines().Count(), 0u);
}

TEST_F(Routines, RoutineMayStopItselfWhileRunning) {
    Engine::RoutineHandle handle = runner.StartRoutine(runner.StopsEverything());
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"before"}));
}

TEST_F(Routines, EndWhenTheComponentIsDisabledOrDestroyed) {
    Engine::RoutineHandle handle = runner.StartRoutine(runner.Frames(10));
    runner.GetGameObject().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // Switching the object on again does not revive the old routine; a new one has to be started.
    runner.GetGameObject().SetActive(true);
    handle = runner.StartRoutine(runner.Frames(10));
    // Two starts ran their first step at once, and nothing was resumed in between.
    EXPECT_EQ(runner.steps.size(), 2u);
    Engine::Destroy(runner.GetGameObject());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(app->Routines().Count(), 0u);
    Frames(2); // the component is freed; no routine may touch it
}

TEST_F(Routines, InactiveComponentCannotStartOne) {
    runner.SetEnabled(false);
    Engine::RoutineHandle handle = runner.StartRoutine(runner.Frames(1));
    // A refused start does not run even the first step, and its handle stays unset.
    EXPECT_FALSE(handle.IsSet());
    EXPECT_TRUE(runner.steps.empty());
}

TEST_F(Routines, ErrorInsideARoutineReachesTheFrameLoop) {
    runner.StartRoutine(runner.Throws());
    // This frame does not resume the routine, which was suspended in the same frame number. The
    // next one does, and the exception leaves through the frame loop.
    Frames(1);
    EXPECT_THROW(Frames(1), std::runtime_error);
    // The failed routine must be removed as well, or a later frame could resume a coroutine that
    // has ended.
    EXPECT_EQ(app->Routines().Count(), 0u);
}
