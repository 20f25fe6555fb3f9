/*
 * Runs tweens through whole application frames and checks values, timing, completion order and
 * clean-up. Each test starts its tweens before the first frame, which moves no time; every later
 * frame adds 0.1 s, so n frames from the start mean n - 1 steps. Values are read between frames,
 * and the tweener's count shows whether finished or orphaned tweens were dropped. The easing
 * curves are checked on their own, without an application.
 */
#include "EngineFixture.h"

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Tween.h"

#include <cmath>

using Engine::GameObject;
using Engine::Tweens::FadeAlpha;

class Tweening : public EngineTest {
protected:
    // Initialised after the EngineTest base is constructed, and anew for each test, since
    // GoogleTest builds a fresh fixture every time.
    GameObject& ui = GameObject::CreateUi("Panel");
};

TEST_F(Tweening, EachKindReachesItsEndValueOnTime) {
    auto& group = ui.AddComponent<Engine::CanvasGroup>();
    auto& image = ui.AddComponent<Engine::Image>();
    Engine::RectTransform& rect = *ui.GetRectTransform();
    Engine::Transform& spinner = GameObject::Create("Spinner").GetTransform();
    group.SetAlpha(0);
    FadeAlpha(group, 1, 0.5f);
    FadeAlpha(image, 0.25f, 0.5f);
    Engine::Tweens::ScaleTo(rect, 2, 0.5f);
    // The X and Y moves share one target and run together, so each may write only its own axis;
    // the end position {30, -40} shows that neither undid the other.
    Engine::Tweens::MoveAnchoredX(rect, 30, 0.5f);
    Engine::Tweens::MoveAnchoredY(rect, -40, 0.5f);
    Engine::Tweens::RotateLocalAxisAdd(spinner, {0, 0, 90}, 0.5f);
    Frames(3); // started before frame 0; frames 1 and 2 step 0.1 s each
    EXPECT_GT(group.Alpha(), 0);
    EXPECT_LT(group.Alpha(), 1);
    Frames(3);
    // Six frames are five steps, 0.5 s: the exact length of the tweens.
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.25f);
    // A fade changes only alpha and leaves the colour as it was.
    EXPECT_FLOAT_EQ(image.GetColor().r, 1);
    EXPECT_EQ(rect.LocalScale(), (Engine::Vector3{2, 2, 2}));
    EXPECT_EQ(rect.AnchoredPosition(), (Engine::Vector2{30, -40}));
    EXPECT_NEAR(Engine::Quaternion::Angle(spinner.LocalRotation(), Engine::Quaternion::Euler({0, 0, 90})), 0,
                0.1);
    EXPECT_EQ(app->GetTweener().Count(), 0u);
}

TEST_F(Tweening, DelayLinearEaseAndCompletionOrder) {
    auto& group = ui.AddComponent<Engine::CanvasGroup>();
    Engine::Transform& other = GameObject::Create("Other").GetTransform();
    std::string order;
    FadeAlpha(group, 0, 0.2f).SetDelay(0.2f).SetEase(Engine::Ease::Linear).OnComplete([&] { order += 'a'; });
    Engine::Tweens::ScaleTo(other, 0, 0.4f).OnComplete([&] {
        order += 'b';
        // A tween started from a completion steps from the next frame on.
        Engine::Tweens::ScaleTo(other, 3, 0.1f).OnComplete([&] { order += 'c'; });
    });
    Frames(3); // 0.2 s passed: the delay is over, nothing faded yet
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    Frames(1);
    // 0.3 s in all, 0.1 s of it after the delay: half of the linear 0.2 s fade.
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-5);
    Frames(1); // 0.4 s: both end in this frame, in the order they were started
    EXPECT_EQ(order, "ab");
    Frames(1);
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(other.LocalScale(), (Engine::Vector3{3, 3, 3}));
}

TEST_F(Tweening, LoopsRestartAndCompleteOnlyAfterTheLast) {
    Engine::Transform& t = GameObject::Create("Loop").GetTransform();
    int completions = 0;
    t.SetLocalScale({0, 0, 0});
    Engine::Tweens::ScaleTo(t, 1, 0.2f).SetLoops(2).SetEase(Engine::Ease::Linear).OnComplete([&] {
        ++completions;
    });
    Frames(2);
    EXPECT_NEAR(t.LocalScale().x, 0.5f, 1e-5);
    Frames(1);
    // On the boundary between loops the value is already that of the next loop's start, 0, not the
    // end value 1.
    EXPECT_NEAR(t.LocalScale().x, 0.0f, 1e-5); // first loop done, restarted from its start value
    EXPECT_EQ(completions, 0);
    Frames(2);
    EXPECT_EQ(completions, 1);
    // After 0.4 s no loop is left, so the tween rests on its end value and completes once.
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1);
}

TEST_F(Tweening, KillAllStopsWithoutCompletingAndDeadTargetsEndTheirTweens) {
    Engine::Transform& t = GameObject::Create("Spin").GetTransform();
    auto& group = ui.AddComponent<Engine::CanvasGroup>();
    bool completed = false;
    // A loop count of -1 never ends by itself; only the kill below stops this one.
    Engine::Tweens::RotateLocalAxisAdd(t, {720, 720, 720}, 20).SetLoops(-1).SetEase(Engine::Ease::Linear);
    Engine::Tweens::ScaleTo(t, 0, 1).OnComplete([&] { completed = true; });
    Engine::Tween fade = FadeAlpha(group, 0, 1).OnComplete([&] { completed = true; });
    Frames(2);
    // The count covers the tweens on this transform; the fade has another target and keeps
    // running.
    EXPECT_EQ(Engine::Tweens::KillAll(t), 2);
    EXPECT_TRUE(fade.IsActive());
    Engine::Destroy(ui);
    // Two seconds, twice the length of the scale and the fade, so a completion that should not
    // come would have come by now.
    Frames(20);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(app->GetTweener().Count(), 0u);
}

TEST(Easing, EndsAreFixedForEveryCurve) {
    using Engine::Ease;
    for (Ease e : {Ease::Default, Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic,
                   Ease::InOutSine}) {
        EXPECT_NEAR(Engine::Evaluate(e, 0), 0, 1e-6);
        EXPECT_NEAR(Engine::Evaluate(e, 1), 1, 1e-6);
    }
    EXPECT_GT(Engine::Evaluate(Ease::Default, 0.5f), 0.5f); // the default eases out
}
