/*
 * Drives a ScrollView with scripted pointer input and checks the offset, the places of the rows
 * and which buttons were clicked. The y axis points up, and a larger offset moves the rows up to
 * show later ones. Input passes through the test backend and whole frames, so drags, clicks and
 * layout meet as they do in a running game. Offsets stay between 0 and the part of the content
 * that does not fit.
 */
#include "InterfaceFixture.h"

#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/InputScript.h"
#include "engine/LayoutGroup.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"

#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Rect;
using Engine::Vector2;

// A 500 x 500 viewport (x 20 to 520, y 100 to 600) over ten rows of 100, each with a button on its
// right half: rows 0 to 4 show at first, the list scrolls 500 at most.
class ScrollViewTest : public InterfaceTest {
protected:
    ScrollViewTest() {
        GameObject& viewport = Place("Viewport", {20, 100, 500, 500});
        viewport.AddComponent<Engine::RectMask>();
        viewport.AddComponent<Engine::Image>();
        GameObject& list = Place("Content", {20, 600, 500, 0}, &viewport);
        // With the pivot on the top edge, the list grows downwards as rows are added. Position 500
        // is the top of the 500-high viewport, so row 0 starts there.
        list.GetRectTransform()->SetPivot({0, 1});
        list.GetRectTransform()->SetAnchoredPosition({0, 500});
        list.AddComponent<Engine::VerticalLayoutGroup>();
        for (int i = 0; i < 10; ++i) {
            GameObject& row = Place("Row " + std::to_string(i), {0, 0, 500, 100}, &list);
            row.AddComponent<Engine::Image>();
            GameObject& button = Place("Row " + std::to_string(i) + " Button", {270, 0, 250, 100}, &row);
            // The anchors span the right half of the row, and the zero position and size delta
            // below make the button fill exactly that: x 270 to 520 on screen.
            button.GetRectTransform()->SetAnchorMin({0.5f, 0});
            button.GetRectTransform()->SetAnchorMax({1, 1});
            button.GetRectTransform()->SetAnchoredPosition({0, 0});
            button.GetRectTransform()->SetSizeDelta({0, 0});
            button.AddComponent<Engine::Image>();
            // The row number is captured by value, since i is gone by the time a click arrives.
            button.AddComponent<Engine::Button>().OnClick.Add([this, i] { clicks.push_back(i); });
            rows.push_back(&row);
        }
        view = &viewport.AddComponent<Engine::ScrollView>();
        view->fields.content = list.GetRectTransform();
        // One frame lets the layout group place the rows before a test reads them.
        Frames(1);
    }

    // The limit of 200 frames keeps a script that does not finish from hanging the test. The extra
    // frame lets the effects of the last input reach the layout.
    void Play(const std::string& script) {
        Backend().SetScript(Engine::InputScript::Parse(script, "scroll"));
        for (int i = 0; i < 200 && !Backend().ScriptFinished(); ++i) app->Frame();
        app->Frame();
    }

    [[nodiscard]] float Offset() const { return view->Offset().y; }

    Engine::ScrollView* view = nullptr;
    std::vector<GameObject*> rows;
    std::vector<int> clicks;
};

TEST_F(ScrollViewTest, ADragScrollsWithThePointerAndDoesNotClickTheButtonItBeganOn) {
    // Ten rows of 100 less the viewport's 500 leave 500 to scroll.
    EXPECT_FLOAT_EQ(view->MaxOffset().y, 500);
    Play("drag 400 550 400 750 0.5\n"); // begins on row 0's button
    EXPECT_FLOAT_EQ(Offset(), 200);
    // Row 2 starts with its bottom at 600 - 300 = 300, and the offset of 200 lifts it to 500.
    EXPECT_EQ(RectOf(*rows[2]), (Rect{20, 500, 500, 100}));
    EXPECT_TRUE(clicks.empty());
    // Moving down by 50 takes the offset from 200 to 150. With a duration of 0 there are no small
    // steps to add up.
    Play("drag 100 300 100 250 0\n"); // in one step, between the buttons
    EXPECT_FLOAT_EQ(Offset(), 150);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollViewTest, ATapAndAPressThatMovesLessThanTheThresholdClick) {
    // The tap hits row 0. The drag begins on row 1 and moves 5 across and 7 up, about 8.6 in all,
    // so it still counts as a click.
    Play("tap 400 550\ndrag 400 450 405 457 0.2\n");
    EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, TheWheelTurnsByStepsAndStopsAtTheEnds) {
    // Negative steps scroll towards the end of the list, positive ones back to its start.
    Play("wheel 300 300 -2\n");
    EXPECT_FLOAT_EQ(Offset(), 2 * view->fields.wheelStep);
    Play("wheel 300 300 5\n");
    EXPECT_FLOAT_EQ(Offset(), 0);
    Play("wheel 300 300 -100\n");
    EXPECT_FLOAT_EQ(Offset(), 500);
    Play("wheel 300 700 5\n"); // outside the viewport
    EXPECT_FLOAT_EQ(Offset(), 500);
}

TEST_F(ScrollViewTest, DragsStopAtTheEnds) {
    // Each drag moves 800 up, more than the whole 500, so the second one starts at the end and
    // must not go past it.
    Play("drag 300 150 300 950 0.2\ndrag 300 150 300 950 0.2\n");
    EXPECT_FLOAT_EQ(Offset(), 500);
    EXPECT_FLOAT_EQ(RectOf(*rows[9]).y, 100); // the last row's bottom at the viewport's
    Play("drag 300 590 300 5 0.2\n");
    EXPECT_FLOAT_EQ(Offset(), 0);
    EXPECT_FLOAT_EQ(RectOf(*rows[0]).y, 500);
}

TEST_F(ScrollViewTest, AButtonCutAwayByTheViewportCannotBeClicked) {
    view->SetOffset({0, 50}); // row 5 half shown: y 50 to 150, the viewport's edge at 100
    app->Frame();
    // Row 8 lies wholly below the viewport, so a click by name does nothing. The tap at 75 falls
    // on the hidden half of row 5 and the one at 125 on the visible half, which gives the single
    // click.
    Play("click Row 8 Button\ntap 400 75\ntap 400 125\n");
    EXPECT_EQ(clicks, (std::vector<int>{5}));
}

TEST_F(ScrollViewTest, ScrollIntoViewShowsARowWholeWithTheLeastMove) {
    view->ScrollIntoView(*rows[7]->GetRectTransform());
    // Row 7 covers 700 to 800 of the content, so its bottom meets the viewport's at 800 - 500 =
    // 300.
    EXPECT_FLOAT_EQ(Offset(), 300);
    view->ScrollIntoView(*rows[5]->GetRectTransform()); // already shown
    EXPECT_FLOAT_EQ(Offset(), 300);
    view->ScrollIntoView(*rows[1]->GetRectTransform());
    // Row 1 lies above the view, so this time its top edge decides: the offset is 100.
    EXPECT_FLOAT_EQ(Offset(), 100);
}

TEST_F(ScrollViewTest, ContentThatShrinksKeepsTheViewWithinItsEnds) {
    view->SetOffset({0, 500});
    for (int i = 6; i < 10; ++i) rows[static_cast<std::size_t>(i)]->SetActive(false);
    app->Frame();
    // Six rows remain: 600 - 500 = 100. The offset of 500 is pulled back to that without any
    // input.
    EXPECT_FLOAT_EQ(view->MaxOffset().y, 100);
    EXPECT_FLOAT_EQ(Offset(), 100);
}

TEST_F(ScrollViewTest, AClonedViewScrollsItsOwnContent) {
    Engine::ScrollView& copy = Engine::Clone(*view);
    Frames(1);
    // The clone's content reference must lead to the cloned list. Had it kept the original's,
    // scrolling the copy would move the first view.
    ASSERT_NE(copy.fields.content.Get(), view->fields.content.Get());
    EXPECT_TRUE(copy.fields.content->IsChildOf(copy.GetTransform()));
    copy.SetOffset({0, 200});
    EXPECT_FLOAT_EQ(copy.Offset().y, 200);
    EXPECT_FLOAT_EQ(Offset(), 0); // the original stays where it was
}
