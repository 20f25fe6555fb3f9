#include "ui/SaveNoticeDisplay.h"

#include "state/SaveNotices.h"

#include "UiFixture.h"

using Idle::Game::SaveNotices;
using Idle::Game::UI::SaveNoticeDisplay;

class SaveNoticeDisplayTest : public UiTest {
protected:
    SaveNoticeDisplayTest() : UiTest(0.5) { SaveNotices::Clear(); }
    ~SaveNoticeDisplayTest() override { SaveNotices::Clear(); }

    Engine::TextLabel* label = nullptr;

    void Build() {
        BuildScene([this] {
            Engine::GameObject& object = Engine::GameObject::CreateUi("Save Notice");
            label = &object.AddComponent<Engine::TextLabel>();
            auto& display = object.AddComponent<SaveNoticeDisplay>();
            display.fields = {label, 2, 2};
        });
    }
};

// A damaged save kept aside at start used to go unmentioned: the game scene shows what start said.
TEST_F(SaveNoticeDisplayTest, ShowsTheLatestNoticesForAWhile) {
    SaveNotices::Report("full one", "one");
    SaveNotices::Report("full two", "two");
    Build();
    Frames(1);
    EXPECT_EQ(label->Text(), "one\ntwo");
    SaveNotices::Report("full three", "three");
    Frames(1);
    EXPECT_EQ(label->Text(), "two\nthree") << "only the latest lines";
    Frames(6);
    EXPECT_EQ(label->Text(), "") << "gone after its time on screen";
}
