/*
 * Checks components that slide a panel between its resting place and its shown place, sideways or
 * vertically. The fixture builds a panel and a separate mover, and the tests then start moves and
 * run frames until they end. They cover the distance and direction of a move, when its callback
 * runs, when a vertical panel is inactive, and what happens to a running move when another one
 * starts.
 */
#include "UiFixture.h"

#include "ui/MovableSideUIAxisX.h"
#include "ui/MovableSideUiAxisY.h"

using Idle::Game::UI::MovableSideUI;
using Idle::Game::UI::MovableSideUIAxisX;
using Idle::Game::UI::MovableSideUiAxisY;
using MoveType = MovableSideUiAxisY::MoveType;

namespace {

class SlidingPanel : public UiTest {
protected:
    // A 300 x 80.5 panel at (10, -200), moved by a component on another object that is created
    // only after its fields are set.
    template <class Kind>
    Kind& MakePanel(int offset = 0, MoveType type = MoveType::Up) {
        Engine::GameObject& panelObject = Engine::GameObject::CreateUi("Panel");
        panel = panelObject.GetRectTransform();
        panel->SetSizeDelta({300, 80.5f});
        panel->SetAnchoredPosition({10, -200});
        Engine::GameObject& mover = Engine::GameObject::CreateUi("Mover");
        // Keeps AddComponent from creating the component at once, which would find no panel and
        // throw. Activating the object below triggers the creation with the fields in place.
        mover.SetActive(false);
        Kind& kind = mover.AddComponent<Kind>();
        kind.fields._sideUI = panel;
        kind.fields._offset = offset;
        kind.fields._moveType = type;
        mover.SetActive(true);
        return kind;
    }
    // Runs past the 0.35 s of a move (frames of 0.05 s).
    void FinishMove() { Frames(9); }

    Engine::RectTransform* panel = nullptr;
    int arrivals = 0;
    std::function<void()> arrived = [this] { ++arrivals; };
};

} // namespace

TEST_F(SlidingPanel, HorizontalMovesRightByItsWidthAndBack) {
    MovableSideUI& mover = MakePanel<MovableSideUIAxisX>(25, MoveType::Down); // both ignored
    // The pair is not a point: it holds the resting and the shown coordinate on the moving axis,
    // here 10 and 10 + 300.
    EXPECT_EQ(mover.PositionMoving(), (Engine::Vector2{10, 310}));
    mover.Move(arrived);
    // After 0.2 s of the 0.35 s the panel must be between its two places, with the callback still
    // pending.
    Frames(4);
    EXPECT_GT(panel->AnchoredPosition().x, 10);
    EXPECT_LT(panel->AnchoredPosition().x, 310);
    EXPECT_EQ(arrivals, 0);
    FinishMove();
    EXPECT_EQ(panel->AnchoredPosition(), (Engine::Vector2{310, -200}));
    EXPECT_EQ(arrivals, 1);
    mover.MoveToStart(arrived);
    FinishMove();
    EXPECT_EQ(panel->AnchoredPosition(), (Engine::Vector2{10, -200}));
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
}

TEST_F(SlidingPanel, VerticalMovesByItsOffsetInItsDirection) {
    // An offset of 0 stands for the panel's height, and other values are used as they are: 30
    // upwards gives -200 + 30 = -170.
    const struct {
        int offset;
        MoveType type;
        float shownY;
    } cases[] = {
        {0, MoveType::Up, -120},   // the height 80.5 truncated to 80
        {0, MoveType::Down, -280}, //
        {30, MoveType::Up, -170},  {30, MoveType::Down, -230},
        {-30, MoveType::Up, -230}, // a negative offset reverses the direction
    };
    for (const auto& c : cases) {
        MovableSideUI& mover = MakePanel<MovableSideUiAxisY>(c.offset, c.type);
        EXPECT_EQ(mover.PositionMoving(), (Engine::Vector2{-200, c.shownY})) << c.offset;
        // For an offset of 0, the height used instead must not be written back to the field.
        EXPECT_EQ(mover.fields._offset, c.offset); // authored value kept
        mover.Move(nullptr);
        FinishMove();
        EXPECT_EQ(panel->AnchoredPosition(), (Engine::Vector2{10, c.shownY})) << c.offset;
    }
}

TEST_F(SlidingPanel, VerticalPanelIsInactiveOnlyAtRest) {
    MovableSideUI& mover = MakePanel<MovableSideUiAxisY>();
    Engine::GameObject& panelObject = panel->GetGameObject();
    bool activeAtArrival = true;
    // The panel is already at its resting place, yet the move still has to deactivate it and
    // report its arrival.
    mover.MoveToStart([&] {
        activeAtArrival = panelObject.ActiveSelf();
        ++arrivals;
    });
    FinishMove();
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(activeAtArrival); // deactivated before the callback runs
    EXPECT_FALSE(panelObject.ActiveSelf());
    mover.Move(arrived);
    EXPECT_TRUE(panelObject.ActiveSelf()); // before the move has begun
    FinishMove();
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(panel->AnchoredPosition().y, -120);
    EXPECT_TRUE(panelObject.ActiveSelf());
}

TEST_F(SlidingPanel, PlacesAreFixedWhenCreated) {
    MovableSideUI& mover = MakePanel<MovableSideUiAxisY>();
    // Places worked out again from these values would be 0 and 500, so the old -200 and -120 below
    // show that they were taken at creation.
    panel->SetSizeDelta({300, 500});
    panel->SetAnchoredPosition({10, 0});
    mover.MoveToStart(nullptr);
    FinishMove();
    EXPECT_EQ(panel->AnchoredPosition().y, -200);
    mover.Move(nullptr);
    FinishMove();
    EXPECT_EQ(panel->AnchoredPosition().y, -120);
}

// Closing and at once reopening a window must not let the close's deactivation land afterwards.
TEST_F(SlidingPanel, NewMoveReplacesTheRunningOne) {
    MovableSideUI& mover = MakePanel<MovableSideUiAxisY>();
    mover.Move(nullptr);
    FinishMove();
    int closed = 0;
    mover.MoveToStart([&] { ++closed; });
    // At 0.15 s the closing move is still under way, so the next call interrupts it.
    Frames(3);
    const float midway = panel->AnchoredPosition().y;
    EXPECT_LT(midway, -120);
    mover.Move(arrived);
    FinishMove();
    // The replaced move's callback is dropped, not postponed: the frames run since then would have
    // been enough for the old move to finish too.
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(panel->AnchoredPosition().y, -120);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
}

TEST_F(SlidingPanel, MissingPanelIsRefusedAtCreation) {
    // This object is active, so the component is created inside AddComponent and the exception
    // reaches the caller from there.
    Engine::GameObject& mover = Engine::GameObject::CreateUi("Mover");
    EXPECT_THROW(mover.AddComponent<MovableSideUiAxisY>(), std::runtime_error);
}
