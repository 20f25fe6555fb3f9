/*
 * Checks where interface rectangles end up on the screen and which object receives the pointer.
 * The tests build a small canvas tree, read back world rectangles in pixels, and feed presses and
 * moves straight into the input state without running a frame. Sizes are set in canvas units and
 * shrink by half on the way to pixels, so the expected numbers mix both. Pointer events must be
 * processed after the input is set and before the next input frame begins.
 */
#include "EngineFixture.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Screen.h"

using Engine::GameObject;
using Engine::Rect;
using Engine::Vector2;

namespace {

// The canvas used by these tests: reference 1080 x 1920 on the 540 x 960 screen, so one canvas
// unit is half a pixel.
GameObject& MakeCanvas() {
    GameObject& canvas = GameObject::CreateUi("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    return canvas;
}

GameObject& MakeButton(const std::string& name, Engine::Transform& parent, Vector2 position, Vector2 size) {
    GameObject& o = GameObject::CreateUi(name, &parent);
    o.GetRectTransform()->SetAnchoredPosition(position);
    o.GetRectTransform()->SetSizeDelta(size);
    o.AddComponent<Engine::Image>();
    o.AddComponent<Engine::Button>();
    return o;
}

} // namespace

class Interface : public EngineTest {
protected:
    // Initialised after the base class is constructed, so the application already runs when the
    // canvas is created.
    GameObject& canvas = MakeCanvas();

    // Presses at a point in one frame and releases at another in the next.
    void Press(Vector2 down, Vector2 up) {
        // A new input frame before each half keeps the press and the release from falling into the
        // same frame; each is then processed on its own.
        Engine::Input::BeginFrame();
        Engine::Input::PressPointer(down);
        Engine::EventSystem::ProcessPointer();
        Engine::Input::BeginFrame();
        Engine::Input::ReleasePointer(up);
        Engine::EventSystem::ProcessPointer();
    }
};

TEST_F(Interface, RectanglesFollowAnchorsPivotAndCanvasScale) {
    EXPECT_FLOAT_EQ(canvas.GetComponent<Engine::Canvas>()->ScaleFactor(), 0.5f);
    // The local rectangle is in canvas units around the pivot at the centre: half of 1080 to the
    // left and half of 1920 down.
    EXPECT_EQ(canvas.GetRectTransform()->GetRect(), (Rect{-540, -960, 1080, 1920}));
    GameObject& bar = GameObject::CreateUi("TopBar", &canvas.GetTransform());
    Engine::RectTransform& r = *bar.GetRectTransform();
    // Stretched across the top, 200 units high, hanging from the top edge.
    r.SetAnchorMin({0, 1});
    r.SetAnchorMax({1, 1});
    r.SetPivot({0.5f, 1});
    // The delta is added to the span between the anchors. They lie apart in x, so 0 means the full
    // width; they coincide in y, so 200 is the height itself.
    r.SetSizeDelta({0, 200});
    // 200 units are 100 pixels, and hanging from the top edge at 960 they begin at 860.
    EXPECT_EQ(r.WorldRect(), (Rect{0, 860, 540, 100}));
    EXPECT_EQ(r.GetRect().height, 200);
    // Taking 50 units off the top edge, as the safe-area fit does.
    r.SetOffsetMax({r.OffsetMax().x, r.OffsetMax().y - 50});
    // 50 units are 25 pixels. Only the top edge moves: the height falls from 100 to 75 while the
    // lower edge stays at 860.
    EXPECT_EQ(r.WorldRect(), (Rect{0, 860, 540, 75}));
    EXPECT_EQ(r.OffsetMin(), (Vector2{0, -200}));
    // A centred child scaled to half shrinks about its pivot.
    GameObject& icon = GameObject::CreateUi("Icon", &bar.GetTransform());
    icon.GetRectTransform()->SetSizeDelta({100, 100});
    icon.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    const Rect iconRect = icon.GetRectTransform()->WorldRect();
    // Both scales apply: 100 units times 0.5 of its own times 0.5 of the canvas make 25 pixels.
    EXPECT_FLOAT_EQ(iconRect.width, 25);
    // The centre follows the shortened bar, which starts at 860 and is 75 pixels high, so half of
    // that is 37.5.
    EXPECT_EQ(iconRect.Center(), (Vector2{270, 860 + 37.5f}));
}

TEST_F(Interface, ClickNeedsPressAndReleaseOverTheSamePressableButton) {
    GameObject& ok = MakeButton("Ok", canvas.GetTransform(), {0, 0}, {200, 100}); // 100 x 50 px at the centre
    auto& button = *ok.GetComponent<Engine::Button>();
    int clicks = 0;
    button.OnClick.Add([&] { ++clicks; });
    const Vector2 centre{270, 480};
    Press(centre, centre);
    EXPECT_EQ(clicks, 1);
    Press(centre, {10, 10}); // released elsewhere
    Press({10, 10}, centre); // pressed elsewhere
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Press(centre, centre);
    EXPECT_EQ(clicks, 1);
    // Switched on again so that the group added next is the only thing that can hold the click
    // back.
    button.SetInteractable(true);
    ok.AddComponent<Engine::CanvasGroup>().fields.interactable = false;
    Press(centre, centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, PanelOnTopBlocksButtonsAndCountsAsPointerOverWidget) {
    GameObject& ok = MakeButton("Ok", canvas.GetTransform(), {0, 0}, {200, 100});
    int clicks = 0;
    ok.GetComponent<Engine::Button>()->OnClick.Add([&] { ++clicks; });
    // Created after the button under the same parent, which places it on top.
    GameObject& block = GameObject::CreateUi("Block", &canvas.GetTransform());
    // Anchored to the corners with no extra size, it covers the whole canvas.
    block.GetRectTransform()->SetAnchorMin({0, 0});
    block.GetRectTransform()->SetAnchorMax({1, 1});
    block.GetRectTransform()->SetSizeDelta({0, 0});
    auto& blocker = block.AddComponent<Engine::Image>();
    blocker.SetAlpha(0); // invisible, still in the way
    const Vector2 centre{270, 480};
    Press(centre, centre);
    EXPECT_EQ(clicks, 0);
    // Far from the button, so only the panel can make the next check true.
    Engine::Input::MovePointer({5, 5});
    EXPECT_TRUE(Engine::EventSystem::IsPointerOverWidget());
    block.SetActive(false);
    EXPECT_FALSE(Engine::EventSystem::IsPointerOverWidget());
    Press(centre, centre);
    EXPECT_EQ(clicks, 1);
    // The button itself was clicked here a moment ago; with its group no longer blocking raycasts,
    // the pointer passes through and no widget is found under it.
    ok.AddComponent<Engine::CanvasGroup>().fields.blocksRaycasts = false;
    Engine::Input::MovePointer(centre);
    EXPECT_FALSE(Engine::EventSystem::IsPointerOverWidget());
}

TEST_F(Interface, ImageFillAndGroupAlpha) {
    GameObject& panel = GameObject::CreateUi("Panel", &canvas.GetTransform());
    panel.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    GameObject& bar = GameObject::CreateUi("Bar", &panel.GetTransform());
    auto& image = bar.AddComponent<Engine::Image>();
    // The fill amount is held between 0 and 1: 1.5 becomes 1, and -0.1 below becomes 0.
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1);
    image.SetFillAmount(-0.1f);
    EXPECT_EQ(image.FillAmount(), 0);
    bar.AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    // The alphas of the object's own group and its parent's are multiplied: 0.5 times 0.5.
    EXPECT_FLOAT_EQ(Engine::EventSystem::GroupAlpha(bar), 0.25f);
}

TEST_F(Interface, SafeAreaDefaultsToTheWholeScreen) {
    EXPECT_EQ(Engine::Screen::Width(), 540);
    EXPECT_EQ(Engine::Screen::Height(), 960);
    EXPECT_EQ(Engine::Screen::SafeArea(), (Rect{0, 0, 540, 960}));
}
