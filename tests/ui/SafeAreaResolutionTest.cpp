/*
 * Checks that a rectangle anchored to the top edge is lowered by the height the safe area lacks,
 * and that an object without a rectangle is rejected as the component is added.
 */
#include "UiFixture.h"

#include "ui/SafeAreaResolution.h"

using VeskoLibrary::Common::SafeAreaResolution;

class SafeArea : public UiTest {};

TEST_F(SafeArea, TopEdgeIsLoweredByTheWholeUnsafeHeight) {
    const struct {
        Engine::Rect safeArea;
        float topOffset;
    } cases[] = {
        {{0, 0, 540, 960}, 0},    // no cut-outs: unchanged
        {{0, 0, 540, 920}, -40},  // a notch at the top
        {{0, 30, 540, 890}, -70}, // top and bottom insets both come off the top
        {{0, 0, 540, 900.5f}, -59.5f},
    };
    for (const auto& c : cases) {
        Engine::Screen::SetSafeArea(c.safeArea);
        Engine::GameObject& bar = Engine::GameObject::CreateUi("TopBar");
        Engine::RectTransform& rect = *bar.GetRectTransform();
        // Inactive while it is laid out, so that the component wakes on SetActive(true) and reads
        // the finished rectangle and the safe area set above.
        bar.SetActive(false);
        rect.SetAnchorMin({0, 1}); // stretched along the top edge, 150 high
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({-20, 150});
        rect.SetAnchoredPosition({0, -5});
        bar.AddComponent<SafeAreaResolution>();
        bar.SetActive(true);
        // With the pivot at the top, the upper corner starts at x = -20 * 0.5 = -10 and y = -5; a
        // safe height of 920 out of 960 lowers y to -45.
        EXPECT_EQ(rect.OffsetMax(), (Engine::Vector2{-10, -5 + c.topOffset})) << c.safeArea.height;
        EXPECT_EQ(rect.OffsetMin(), (Engine::Vector2{10, -155})) << c.safeArea.height; // bottom stays
    }
}

TEST_F(SafeArea, ObjectWithoutRectangleIsRefused) {
    Engine::Screen::SetSafeArea({0, 0, 540, 920});
    EXPECT_THROW(Engine::GameObject::Create("Plain").AddComponent<SafeAreaResolution>(), std::runtime_error);
}
