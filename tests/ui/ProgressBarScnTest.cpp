#include "UiFixture.h"

#include "ui/ProgressBarScn.h"

#include <cmath>

using Idle::Game::ScientificNotation;
using Idle::Game::UI::ProgressBarScn;

namespace {

// Frames of 0.05 s against the default fall of 0.25 s: each step of a fall is a fifth of it.
class ProgressBar : public UiTest {
protected:
    ProgressBarScn& MakeBar(bool animated, ScientificNotation max = 100) {
        Engine::GameObject& object = Engine::GameObject::CreateUi("Bar");
        image = &object.AddComponent<Engine::Image>();
        ProgressBarScn& bar = object.AddComponent<ProgressBarScn>();
        bar.fields._imgProgressBar = image;
        bar.fields._isAnimated = animated;
        bar.SetMaxValue(max);
        return bar;
    }
    [[nodiscard]] float Fill() const { return image->FillAmount(); }

    Engine::Image* image = nullptr;
};

} // namespace

TEST_F(ProgressBar, NotAnimatedJumpsToTheRatio) {
    const struct {
        ScientificNotation max;
        ScientificNotation value;
        float fill;
    } cases[] = {
        {100, 50, 0.5f},
        {100, 0, 0},
        {ScientificNotation(1, 41), ScientificNotation(2.5, 40), 0.25f},
        {ScientificNotation(3, 120), ScientificNotation(1, 20), 0}, // far below the float range
        {100, 100, 1},
        {100, 250, 1},
    };
    ProgressBarScn& bar = MakeBar(false);
    for (const auto& c : cases) {
        bar.SetMaxValue(c.max);
        bar.ChangeDisplay(c.value);
        EXPECT_NEAR(Fill(), c.fill, 1e-6) << c.value.ToString() << " of " << c.max.ToString();
    }
}

TEST_F(ProgressBar, ZeroOrNegativeMaximumShowsAnEmptyBar) {
    for (const bool animated : {false, true}) {
        ProgressBarScn& bar = MakeBar(animated);
        bar.SetMaxValue(-5);
        EXPECT_TRUE(bar.MaxValue().IsZero());
        for (const ScientificNotation value : {ScientificNotation(0), ScientificNotation(10),
                                               ScientificNotation(1, 50), ScientificNotation(-3)}) {
            image->SetFillAmount(0.7f);
            bar.ChangeDisplay(value);
            EXPECT_EQ(Fill(), 0) << value.ToString() << (animated ? " animated" : "");
        }
    }
}

TEST_F(ProgressBar, AnimatedFallIsLinearAndTakesTheAnimationTime) {
    ProgressBarScn& bar = MakeBar(true);
    bar.ChangeDisplay(50);
    EXPECT_NEAR(Fill(), 0.9f, 1e-6); // the first step runs at once
    Frames(1);                       // frame 0, which the routine was started in, does not resume it
    EXPECT_NEAR(Fill(), 0.9f, 1e-6);
    float previous = Fill();
    for (int step = 2; step <= 4; ++step) {
        Frames(1);
        EXPECT_NEAR(Fill(), 1 - 0.1f * static_cast<float>(step), 1e-5) << step;
        EXPECT_LT(Fill(), previous);
        previous = Fill();
    }
    Frames(4);
    // There is no final step to the end: the last one may pass it by less than one step.
    EXPECT_LE(Fill(), 0.5f + 1e-5f);
    EXPECT_GT(Fill(), 0.4f - 1e-5f);
    EXPECT_FALSE(bar.RoutineAnimationBar().IsRunning());
}

TEST_F(ProgressBar, AnimatedBarOnlyFallsUnlessTheMaximumIsReached) {
    ProgressBarScn& bar = MakeBar(true);
    image->SetFillAmount(0.5f);
    bar.ChangeDisplay(80); // above the fill: the animation ends at once
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_FALSE(bar.RoutineAnimationBar().IsRunning());
    Frames(5);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);

    bar.ChangeDisplay(20);
    Frames(2);
    ASSERT_TRUE(bar.RoutineAnimationBar().IsRunning());
    bar.ChangeDisplay(250); // beyond the maximum: full at once, and the fall stops
    EXPECT_EQ(Fill(), 1);
    EXPECT_FALSE(bar.RoutineAnimationBar().IsRunning());
    EXPECT_TRUE(bar.RoutineAnimationBar().IsSet()); // the stopped handle stays stored
    Frames(5);
    EXPECT_EQ(Fill(), 1);

    image->SetFillAmount(0.3f);
    bar.ChangeDisplay(100); // exactly the maximum
    EXPECT_EQ(Fill(), 1);
}

TEST_F(ProgressBar, NewFallReplacesTheRunningOneFromWhereItReached) {
    ProgressBarScn& bar = MakeBar(true);
    bar.ChangeDisplay(50);
    Frames(2); // 0.8 reached
    const Engine::RoutineHandle first = bar.RoutineAnimationBar();
    bar.ChangeDisplay(0); // speed 0.8 / 0.25 s: a step of 0.16 per frame
    EXPECT_FALSE(first.IsRunning());
    EXPECT_NE(bar.RoutineAnimationBar(), first);
    EXPECT_NEAR(Fill(), 0.64f, 1e-5);
    Frames(1);
    EXPECT_NEAR(Fill(), 0.48f, 1e-5);
    Frames(5);
    EXPECT_EQ(Fill(), 0);
    EXPECT_FALSE(bar.RoutineAnimationBar().IsRunning());
}

TEST_F(ProgressBar, ResetFillsAndStopsTheFall) {
    ProgressBarScn& bar = MakeBar(true);
    bar.ChangeDisplay(10);
    Frames(2);
    bar.ResetProgress();
    EXPECT_EQ(Fill(), 1);
    Frames(6);
    EXPECT_EQ(Fill(), 1);
}

// A fall whose per-frame step is below the float resolution next to its end must still end.
TEST_F(ProgressBar, FallOfLessThanOneStepOfPrecisionEnds) {
    ProgressBarScn& bar = MakeBar(true, 1);
    image->SetFillAmount(0.5f);
    const float end = std::nextafter(0.5f, 0.0f);
    bar.ChangeDisplay(static_cast<double>(end));
    Frames(3);
    EXPECT_LE(Fill(), end);
    EXPECT_FALSE(bar.RoutineAnimationBar().IsRunning());
}

// Such bars cannot animate: they show where the fall would end, and still never rise.
TEST_F(ProgressBar, BarWithoutAnimationTimeOrInactiveFallsAtOnce) {
    for (const bool inactive : {false, true}) {
        ProgressBarScn& bar = MakeBar(true);
        if (inactive) {
            bar.SetEnabled(false);
        } else {
            bar.fields._timeAnimation = 0;
        }
        bar.ChangeDisplay(40);
        EXPECT_NEAR(Fill(), 0.4f, 1e-6) << inactive;
        bar.ChangeDisplay(70);
        EXPECT_NEAR(Fill(), 0.4f, 1e-6) << inactive;
        EXPECT_FALSE(bar.RoutineAnimationBar().IsSet()) << inactive;
    }
}

TEST_F(ProgressBar, MissingImageIsRefused) {
    ProgressBarScn& bar = Engine::GameObject::CreateUi("Bar").AddComponent<ProgressBarScn>();
    bar.SetMaxValue(10);
    EXPECT_THROW(
        {
            try {
                bar.ChangeDisplay(5);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Object reference does not point to an instance of an object");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(ProgressBar, CloneDrivesItsOwnImage) {
    Engine::GameObject& root = Engine::GameObject::CreateUi("Template");
    Engine::GameObject& fill = Engine::GameObject::CreateUi("Fill", &root.GetTransform());
    Engine::Image& templateImage = fill.AddComponent<Engine::Image>();
    ProgressBarScn& original = root.AddComponent<ProgressBarScn>();
    original.fields._imgProgressBar = &templateImage;
    ProgressBarScn& copy = Engine::Clone(original);
    copy.SetMaxValue(4);
    copy.ChangeDisplay(1);
    EXPECT_EQ(templateImage.FillAmount(), 1);
    ASSERT_NE(copy.fields._imgProgressBar.Get(), &templateImage);
    EXPECT_FLOAT_EQ(copy.fields._imgProgressBar->FillAmount(), 0.25f);
}
