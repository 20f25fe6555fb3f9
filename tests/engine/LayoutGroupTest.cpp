/*
 * Checks how layout groups size and place their children, with a canvas of one unit per pixel so
 * that the sums can be read directly in pixels. Objects are placed with a deliberate starting
 * size, a group and sometimes a layout preference are added, and the rectangles are read after the
 * layout has run, either through a frame or by calling Apply. World y grows upwards, so rows that
 * stack down have falling y values.
 */
#include "InterfaceFixture.h"

#include "engine/LayoutGroup.h"

using Engine::GameObject;
using Engine::LayoutAlignment;
using Engine::Rect;

class LayoutGroupTest : public InterfaceTest {
protected:
    // Returns the element so that a caller can set further fields on it, as the test of ignored
    // children does.
    Engine::LayoutElement& Prefer(GameObject& object, float width, float height, float flexibleWidth = 0) {
        auto& element = object.AddComponent<Engine::LayoutElement>();
        element.fields.preferredWidth = width;
        element.fields.preferredHeight = height;
        element.fields.flexibleWidth = flexibleWidth;
        return element;
    }
};

// A list hanging from the top: rows by their own height, a preferred height, a nested group's
// height; an inactive row takes no room until it is shown.
TEST_F(LayoutGroupTest, RowsOfDifferentHeightsStackDownAndAnInactiveRowTakesNoRoom) {
    // The height of 0 is only a start: the group fits the list to its rows.
    GameObject& list = Place("List", {20, 900, 300, 0});
    list.GetRectTransform()->SetPivot({0, 1});
    // With the pivot moved to the upper-left corner, the position now names that corner. The top
    // stays at 960 and the list grows downwards.
    list.GetRectTransform()->SetAnchoredPosition({20, 960});
    auto& group = list.AddComponent<Engine::VerticalLayoutGroup>();
    // Left, right, top and bottom. The rows get 300 - 10 - 20 = 270 in width and begin at x = 20 +
    // 10 = 30.
    group.fields.padding = {10, 20, 5, 15};
    group.fields.spacing = 4;
    GameObject& own = Place("Own", {0, 0, 50, 30}, &list);
    // 999 would stand out in the result if the preferred height of 50 were not used.
    GameObject& preferred = Place("Preferred", {0, 0, 50, 999}, &list);
    Prefer(preferred, -1, 50);
    GameObject& hidden = Place("Hidden", {0, 0, 50, 40}, &list);
    hidden.SetActive(false);
    GameObject& nested = Place("Nested", {0, 0, 50, 999}, &list);
    auto& row = nested.AddComponent<Engine::HorizontalLayoutGroup>();
    // Two above and two below the cell of 16 make this row 20 high, which replaces its own 999.
    row.fields.padding = {6, 0, 2, 2};
    row.fields.childAlignment = LayoutAlignment::Start;
    row.fields.fitToChildren = false; // as wide as the list makes it
    GameObject& cell = Place("Cell", {0, 0, 40, 16}, &nested);
    Frames(1);

    // 5 + 30 + 4 + 50 + 4 + 20 + 15
    EXPECT_EQ(RectOf(list), (Rect{20, 960 - 128, 300, 128}));
    EXPECT_EQ(RectOf(own), (Rect{30, 960 - 5 - 30, 270, 30}));
    // The row starts 39 below the top: 5 padding, 30 for the first row and 4 spacing. The nested
    // one follows at 39 + 50 + 4 = 93.
    EXPECT_EQ(RectOf(preferred), (Rect{30, 960 - 39 - 50, 270, 50}));
    EXPECT_EQ(RectOf(nested), (Rect{30, 960 - 93 - 20, 270, 20}));
    EXPECT_EQ(RectOf(cell), (Rect{36, 960 - 93 - 2 - 16, 40, 16}));

    hidden.SetActive(true);
    Frames(1);
    // The shown row brings its height of 40 and one more gap of 4.
    EXPECT_FLOAT_EQ(RectOf(list).height, 128 + 44);
    EXPECT_EQ(RectOf(hidden), (Rect{30, 960 - 93 - 40, 270, 40}));
    // Pushed down by the same 44, from 93 to 137 below the top.
    EXPECT_FLOAT_EQ(RectOf(nested).y, 960 - 137 - 20);
}

TEST_F(LayoutGroupTest, SpareRoomGoesToFlexibleChildrenAndIgnoredOnesStayPut) {
    GameObject& bar = Place("Bar", {0, 0, 400, 100});
    auto& group = bar.AddComponent<Engine::HorizontalLayoutGroup>();
    // Padding, spacing, alignment across the axis, and no fitting, so the bar keeps its 400 and
    // has room to share out.
    group.fields = {{10, 10, 0, 0}, 10, LayoutAlignment::Stretch, false};
    GameObject& fixed = Place("Fixed", {0, 0, 100, 10}, &bar);
    GameObject& one = Place("One", {0, 0, 0, 10}, &bar);
    Prefer(one, 0, -1, 1);
    GameObject& loose = Place("Loose", {300, 50, 5, 5}, &bar);
    // Takes part in neither the widths nor the gaps: the three other children have two gaps
    // between them, 20 in total.
    Prefer(loose, 0, 0).fields.ignoreLayout = true;
    GameObject& three = Place("Three", {0, 0, 0, 10}, &bar);
    Prefer(three, 20, -1, 3);
    // Lays out at once, without a frame.
    group.Apply();

    // 400 - 20 padding - 20 spacing - 120 preferred leaves 240: a quarter and three quarters.
    EXPECT_EQ(RectOf(bar).width, 400);
    EXPECT_EQ(RectOf(fixed), (Rect{10, 0, 100, 100}));
    // Begins after the fixed child and a gap, 10 + 100 + 10, and gets 0 preferred plus 240 / 4 =
    // 60.
    EXPECT_EQ(RectOf(one), (Rect{120, 0, 60, 100}));
    // Begins at 120 + 60 + 10 = 190 and gets 20 preferred plus 180. It ends at 390, exactly where
    // the right padding starts.
    EXPECT_EQ(RectOf(three), (Rect{190, 0, 200, 100}));
    EXPECT_EQ(RectOf(loose), (Rect{300, 50, 5, 5}));
}

TEST_F(LayoutGroupTest, ChildrenAlignAcrossTheAxis) {
    const struct {
        LayoutAlignment alignment;
        Rect vertical;   // a 30 x 20 child across a 200-wide column with padding 10 left, 40 right
        Rect horizontal; // a 20 x 30 child across a 100-high row with padding 10 top, 20 bottom
    } cases[] = {
        {LayoutAlignment::Start, {10, 80, 30, 20}, {0, 60, 20, 30}},
        {LayoutAlignment::Center, {70, 80, 30, 20}, {0, 40, 20, 30}},
        {LayoutAlignment::End, {130, 80, 30, 20}, {0, 20, 20, 30}},
        {LayoutAlignment::Stretch, {10, 80, 150, 20}, {0, 20, 20, 70}},
    };
    // The column leaves 200 - 10 - 40 = 150 across, so a centred child of 30 begins at 10 + 60 =
    // 70. The row leaves 70 above its bottom padding of 20, so a centred child of 30 begins at 20
    // + 20 = 40; Start means the top there, 100 - 10 - 30 = 60.
    for (const auto& c : cases) {
        GameObject& column = Place("Column", {0, 0, 200, 100});
        column.AddComponent<Engine::VerticalLayoutGroup>().fields = {{10, 40, 0, 0}, 0, c.alignment, false};
        GameObject& a = Place("A", {0, 0, 30, 20}, &column);
        GameObject& row = Place("Row", {0, 0, 200, 100});
        row.AddComponent<Engine::HorizontalLayoutGroup>().fields = {{0, 0, 10, 20}, 0, c.alignment, false};
        GameObject& b = Place("B", {0, 0, 20, 30}, &row);
        Frames(1);
        EXPECT_EQ(RectOf(a), c.vertical) << static_cast<int>(c.alignment);
        EXPECT_EQ(RectOf(b), c.horizontal) << static_cast<int>(c.alignment);
        // Destruction waits for the end of a frame, so the frame below clears both groups before
        // the next alignment builds its own.
        Engine::Destroy(column);
        Engine::Destroy(row);
        Frames(1);
    }
}
