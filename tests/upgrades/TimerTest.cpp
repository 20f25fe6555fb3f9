/*
 * Runs a Timer in a headless application and checks the texts it reports, the moment it ends and
 * that it ends once. The fixture opens the application, whose scene creates the timer, and then
 * attaches handlers that collect ticks and count ends. A test starts a countdown to a monotonic
 * time and moves the clock only by running frames, so ten frames are one second.
 */
#include "upgrades/Timer.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "services/Localization.h"
#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::TimeSpan;
using Idle::Game::Timer;

// A timer on a live object of a running application with 0.1 s frames (the clocks move with them),
// and what it has reported.
class TimerTest : public ::testing::Test {
protected:
    TimerTest() : services(false) {
        auto headless = std::make_unique<Engine::HeadlessBackend>(0.1);
        // The application takes ownership of the backend in the next line, so this plain pointer
        // is kept to reach its clock; it is valid only while the application lives.
        backend = headless.get();
        app = std::make_unique<Engine::Application>(std::move(headless));
        app->SetBuildList({{"Test", [this](Engine::Scene&) {
                                timer = &Engine::GameObject::Create("Timer").AddComponent<Timer>();
                            }}});
        std::string error;
        if (!app->Open(error)) throw std::runtime_error(error);
        timer->OnTickTimer.Add([this](const std::string& text) { ticks.push_back(text); });
        timer->OnEndTime.Add([this] { ++ends; });
    }

    [[nodiscard]] Engine::MonotonicTime In(double seconds) const {
        return Engine::MonotonicClock::Current().Now() + TimeSpan::FromSeconds(seconds);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame();
    }

    // Members declared after the application are destroyed before it, so resetting it here also
    // keeps ticks and ends alive for the handlers until it is gone.
    ~TimerTest() override { app.reset(); } // the quit notification runs inside the environment

    ServiceEnvironment services; // the shipped tables
    std::unique_ptr<Engine::Application> app;
    Engine::HeadlessBackend* backend = nullptr;
    Timer* timer = nullptr;
    std::vector<std::string> ticks;
    int ends = 0;
};

TEST_F(TimerTest, TheTextHasHoursFromAnHourOnElseMinutesWithTwoDigitsAfterThemInEitherLanguage) {
    // The smaller unit is cut, not rounded: 7325 s is 2 h 2 min 5 s and shows 2h 02m. Hours do not
    // wrap into days.
    const struct {
        int seconds;
        const char* english;
        const char* russian;
    } cases[] = {{7325, "2h 02m", "2ч 02м"},   {7140, "1h 59m", "1ч 59м"},      {3600, "1h 00m", "1ч 00м"},
                 {3599, "59m 59s", "59м 59с"}, {598, "9m 58s", "9м 58с"},       {65, "1m 05s", "1м 05с"},
                 {1, "0m 01s", "0м 01с"},      {360000, "100h 00m", "100ч 00м"}};
    auto& localization = *Idle::GameSpace::Localization::Instance();
    for (const auto& c : cases) EXPECT_EQ(Timer::ToString(c.seconds), c.english) << c.seconds;
    localization.SetLanguage(Engine::SystemLanguage::Russian);
    for (const auto& c : cases) EXPECT_EQ(Timer::ToString(c.seconds), c.russian) << c.seconds;
    localization.SetLanguage(Engine::SystemLanguage::English);
}

TEST_F(TimerTest, AnEndTimeInThePastEndsInsideStartTimerWithoutATick) {
    timer->StartTimer(In(-60));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ticks.empty());
    timer->Stop(); // the countdown has finished: nothing to stop
    Frames(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, LessThanOneWholeSecondLeftCountsAsTheEnd) {
    timer->StartTimer(In(0.9));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerTest, TicksEveryFrameAndEndsOnceWhenTheLastSecondRunsOut) {
    timer->StartTimer(In(1.25));
    // Whole seconds are cut down, so 1.25 s reads as one. After three frames 0.95 s is left, which
    // counts as the end, and no text with zero seconds is reported.
    EXPECT_EQ(ticks, std::vector<std::string>{"0m 01s"}); // the first step runs at once
    Frames(2);
    EXPECT_GE(ticks.size(), 2u);
    Frames(5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ticks.back(), "0m 01s");
    Frames(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, ASecondStartReplacesTheCountdownAndOnlyOneEndFollows) {
    timer->StartTimer(In(1.5));
    timer->StartTimer(In(3.5));
    // Five seconds pass both end times, so a first countdown still running would report a second
    // end.
    Frames(50);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ticks.front(), "0m 01s");
    EXPECT_EQ(ticks[1], "0m 03s");
}

TEST_F(TimerTest, AnEndBeyondTheRangeOfAnIntCountsAsTheLargestCount) {
    // The count stops at 2,147,483,647 seconds, which is 596523 h 14 min and 7 s.
    timer->StartTimer(In(250e9)); // a save may hold an end in the year 9999
    EXPECT_EQ(ticks, std::vector<std::string>{"596523h 14m"});
    EXPECT_EQ(ends, 0);
}

TEST_F(TimerTest, StopThenStartRestartsCleanly) {
    timer->StartTimer(In(2.5));
    timer->Stop();
    // Three seconds pass the stopped end at 2.5 s, so a countdown that survived Stop would show
    // here.
    Frames(30);
    EXPECT_EQ(ends, 0);
    ticks.clear();
    timer->StartTimer(In(1.5));
    EXPECT_EQ(ticks, std::vector<std::string>{"0m 01s"});
    Frames(20);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimerTest, ACountdownStartedBeforeTheTimerIsEnabledStartsWhenItIs) {
    timer->SetEnabled(false);
    timer->StartTimer(In(600));
    EXPECT_TRUE(ticks.empty());
    timer->SetEnabled(true);
    EXPECT_EQ(ticks, std::vector<std::string>{"10m 00s"});
}

} // namespace

TEST_F(TimerTest, AWallClockSetBackOrAnotherTimeZoneLeavesTheCountdownAsItWas) {
    timer->StartTimer(In(600));
    backend->GetClock().Advance(-TimeSpan::FromSeconds(3600));
    backend->GetClock().SetUtcOffset(TimeSpan::FromSeconds(-5 * 3600));
    Frames(10); // one second
    // 600 s less one is 9m 59s. A countdown tied to the wall clock would have gained an hour.
    EXPECT_EQ(ticks.back(), "9m 59s");
}
