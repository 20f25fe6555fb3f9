/*
 * Presses the multiplier button in the running game and compares the stored value, the OnChange
 * reports and the label's text. Both tests open the turrets window first, as the label follows the
 * value only while that window is open.
 */
#include "tests/upgrades/UpgradesFixture.h"

#include "upgrades/Multiplier.h"

TEST_F(UpgradesTest, SevenPressesOfTheMultiplierCycleThroughItsQuantitiesAndMaxWithOneChangeEach) {
    StartGame();
    Toggle(Idle::Content::TurretsButtonName);
    auto& multiplier = Find<Idle::Game::UI::Multiplier>();
    const Engine::TextLabel& label =
        *Engine::GameObject::Find("Multiplier Value")->GetComponent<Engine::TextLabel>();
    EXPECT_EQ(multiplier.Value(), 1);
    EXPECT_EQ(label.Text(), "x1");
    std::vector<int> seen;
    multiplier.OnChange.Add([&seen](int value) { seen.push_back(value); });
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(Press(Idle::Content::MultiplierButtonName));
        // The index starts at 0, so 4 is the fifth press: from 1 through 5, 10, 25 and 50 to 100.
        if (i == 4) {
            EXPECT_EQ(label.Text(), "x100");
        }
        if (i == 5) {
            EXPECT_EQ(label.Text(), "Max");
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 10, 25, 50, 100, Idle::Game::UI::Multiplier::Max, 1}));
    EXPECT_EQ(label.Text(), "x1");
}

TEST_F(UpgradesTest, TheMultiplierLabelShowsTheQuantityChosenWhileTheWindowWasClosed) {
    StartGame();
    Toggle(Idle::Content::TurretsButtonName);
    ASSERT_TRUE(Press(Idle::Content::MultiplierButtonName));
    Toggle(Idle::Content::TurretsButtonName); // closed: the label stops following
    Toggle(Idle::Content::TurretsButtonName);
    EXPECT_EQ(Engine::GameObject::Find("Multiplier Value")->GetComponent<Engine::TextLabel>()->Text(), "x5");
}
