/*
 * Plays the window system in frames of 0.05 s: toggle buttons on a bar, the storage behind it, and
 * windows that slide or grow. After a press, the bar and its storage close the open window, wait
 * for the end of its animation and then open the next, while a block panel stays up. Both remember
 * the active window and are checked together. Side windows report a close at its start and centred
 * ones at its end, and many expectations follow from that. DisplayingWindows opens its windows
 * past the storage, and BackgroundWindow is tested on its own.
 */
#include "UiFixture.h"

#include "engine/Canvas.h"
#include "engine/World.h"
#include "services/Localization.h"
#include "tests/services/ServicesFixture.h"
#include "ui/BackgroundWindow.h"
#include "ui/CenteredWindow.h"
#include "ui/DisplayingWindows.h"
#include "ui/MovableSideUiAxisY.h"
#include "ui/RetractableDisplayingWindow.h"
#include "ui/SettingsWindow.h"
#include "ui/SlidingWindow.h"
#include "ui/WindowsStorage.h"

using Engine::GameObject;
using Idle::Game::UI::CenteredWindow;
using Idle::Game::UI::DisplayingWindows;
using Idle::Game::UI::RetractableDisplayingWindow;
using Idle::Game::UI::SettingsWindow;
using Idle::Game::UI::SlidingWindow;
using Idle::Game::UI::Window;
using Idle::Game::UI::WindowFields;
using Idle::Game::UI::WindowsStorage;

namespace {

// Parts of one window: its title, close button and the panel that is shown.
struct WindowParts {
    Engine::TextLabel* title = nullptr;
    Engine::Button* close = nullptr;
    GameObject* panel = nullptr;
};

// Title and close button are children of the panel, so hiding the panel hides them while the
// window object above it can stay active. The localization key is made from the name: "Turrets"
// gives "Turrets Title", which is a key in the test's tables.
WindowParts AddWindowParts(GameObject& window, const std::string& name, WindowFields& fields) {
    WindowParts parts;
    parts.panel = &GameObject::CreateUi(name + " Panel", &window.GetTransform());
    parts.panel->GetRectTransform()->SetSizeDelta({400, 300});
    parts.title = &GameObject::CreateUi(name + " Title", &parts.panel->GetTransform())
                       .AddComponent<Engine::TextLabel>();
    parts.close =
        &GameObject::CreateUi("Close Button", &parts.panel->GetTransform()).AddComponent<Engine::Button>();
    fields._tmpNameWindow = parts.title;
    fields._keyLocalizationNameWindow = name + " Title";
    fields._closeWindowButton = parts.close;
    return parts;
}

// A side window: its panel rests 300 units below its shown place, inactive.
SlidingWindow& AddSlidingWindow(const std::string& name, WindowParts& parts) {
    GameObject& object = GameObject::CreateUi(name);
    // The object is active, yet the fields can be filled after the component is added: this runs
    // in the BuildScene callback, before any Awake.
    auto& window = object.AddComponent<SlidingWindow>();
    parts = AddWindowParts(object, name, window.fields);
    // Only the panel is off. The window object stays active and so keeps its title up to date.
    parts.panel->SetActive(false);
    auto& slide = object.AddComponent<Idle::Game::UI::MovableSideUiAxisY>();
    slide.fields._sideUI = parts.panel->GetRectTransform();
    return window;
}

// Centred windows are hidden as whole objects, unlike the side windows. The panel carries the
// scale of the animation and the group on the window object carries the alpha, so both have to be
// wired before the window opens.
template <class Kind>
Kind& AddCenteredWindow(const std::string& name, WindowParts& parts, Engine::Transform* parent = nullptr) {
    GameObject& object = GameObject::CreateUi(name, parent);
    object.AddComponent<Engine::CanvasGroup>();
    auto& window = object.AddComponent<Kind>();
    parts = AddWindowParts(object, name, window.fields);
    window.fields._mainPanel = &parts.panel->GetTransform();
    window.fields._canvasGroup = object.GetComponent<Engine::CanvasGroup>();
    object.SetActive(false);
    return window;
}

// Two side windows and a centred one on a toggle bar with its storage; 0.05 s frames.
class WindowsTest : public UiTest {
protected:
    WindowsTest() {
        // The tables and the stored language have to be in place before BuildScene, since the
        // windows read their titles as they wake.
        environment.WriteResource("Localization/English.json",
                                  R"({"Data": [{"Key": "Turrets Title", "Value": "Turrets"},
                                               {"Key": "Shop Title", "Value": "Shop"}]})");
        environment.WriteResource("Localization/Russian.json",
                                  R"({"Data": [{"Key": "Turrets Title", "Value": "Турели"},
                                               {"Key": "Shop Title", "Value": "Магазин"}]})");
        environment.preferences->SetInt("language", 10);
        BuildScene([this] {
            GameObject::CreateUi("Canvas").AddComponent<Engine::Canvas>();
            turrets = &AddSlidingWindow("Turrets", turretParts);
            modules = &AddSlidingWindow("Modules", moduleParts);
            shop = &AddCenteredWindow<CenteredWindow>("Shop", shopParts);
            block = &GameObject::CreateUi("Block Panel");
            block->SetActive(false);
            storage = &GameObject::Create("Storage").AddComponent<WindowsStorage>();
            storage->fields._blockPanel = block;
            GameObject& barObject = GameObject::CreateUi("Bar");
            bar = &barObject.AddComponent<RetractableDisplayingWindow>();
            bar->fields._windowsStorage = storage;
            // A braced list in a range-for needs a single element type, hence the casts. The order
            // fixes the indexes the tests use: buttons[0] is turrets, [1] modules and [2] shop.
            for (Window* w :
                 {static_cast<Window*>(turrets), static_cast<Window*>(modules), static_cast<Window*>(shop)}) {
                auto& button =
                    GameObject::CreateUi(w->GetGameObject().Name() + " Button", &barObject.GetTransform())
                        .AddComponent<Engine::Button>();
                buttons.push_back(&button);
                bar->fields._listWindows.push_back({w, &button});
            }
        });
        // Listens on the windows themselves, so a close is logged whether it was asked for through
        // the bar, the storage or the window's own button.
        for (Window* w :
             {static_cast<Window*>(turrets), static_cast<Window*>(modules), static_cast<Window*>(shop)})
            w->OnCloseWindow.Add([this, w] { closes.push_back(w->GetGameObject().Name()); });
    }

    ~WindowsTest() override { app.reset(); } // quits inside the service environment

    // Whether the block panel was up in each of the next n frames.
    std::vector<bool> BlockedOver(int frames) {
        // One sample per frame, so a gap of a single frame between two animations shows as a false
        // in the list.
        std::vector<bool> up;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            up.push_back(block->ActiveSelf());
        }
        return up;
    }
    // This function does not hide the namespace of the same name: functions are skipped when a
    // name before :: is looked up, so Idle::GameSpace still works inside the tests.
    [[nodiscard]] bool Idle() const { return !bar->ActiveWindow() && !storage->ActiveWindow(); }
    [[nodiscard]] bool Open(Window* w) const {
        return bar->ActiveWindow() == w && storage->ActiveWindow() == w;
    }
    static std::vector<bool> Same(int n, bool value) {
        return std::vector<bool>(static_cast<std::size_t>(n), value);
    }

    // Destroyed before the base destructor runs, which is why ~WindowsTest resets the application
    // itself.
    ServiceEnvironment environment;
    SlidingWindow* turrets = nullptr;
    SlidingWindow* modules = nullptr;
    CenteredWindow* shop = nullptr;
    WindowParts turretParts, moduleParts, shopParts;
    GameObject* block = nullptr;
    WindowsStorage* storage = nullptr;
    RetractableDisplayingWindow* bar = nullptr;
    std::vector<Engine::Button*> buttons; // turrets, modules, shop
    std::vector<std::string> closes;      // OnCloseWindow, in order
};

// Every animation here lasts 0.35 s: 4 frames of 0.05 s are well inside it, 9 well past its end
// (tweens step from the frame after they start).
constexpr int MidFrames = 4;
// Nine frames hold at least eight steps, 8 * 0.05 = 0.40 s, which is past 0.35 s. Two animations
// in a row take 0.70 s, so one MoveFrames does not cover them.
constexpr int MoveFrames = 9;

TEST_F(WindowsTest, PressingTheSameToggleTwiceOpensTheWindowAndClosesIt) {
    buttons[0]->Click();
    EXPECT_TRUE(Open(turrets));
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_TRUE(turretParts.panel->ActiveSelf());
    EXPECT_EQ(BlockedOver(MidFrames), Same(MidFrames, true));
    // Completes nine frames, so the opening has ended and the panel is down before the second
    // press.
    Frames(MoveFrames - MidFrames);
    EXPECT_FALSE(block->ActiveSelf());

    buttons[0]->Click();
    // A side window tells of its close at the start: bar and storage are idle at once.
    EXPECT_TRUE(Idle());
    EXPECT_EQ(closes, std::vector<std::string>{"Turrets"});
    // Being idle does not mean that the animation is over: the panel stays up until the slide out
    // ends.
    EXPECT_TRUE(block->ActiveSelf());
    Frames(MoveFrames);
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_FALSE(turretParts.panel->ActiveSelf());
}

// The close and the opening run one after the other, about 0.70 s in all. After 4 frames the close
// is still running, after 9 the opening has begun, and 9 more frames end it.
TEST_F(WindowsTest, AnotherToggleClosesTheOpenWindowCompletelyThenOpensItsOwnBehindOnePanel) {
    buttons[0]->Click();
    Frames(MoveFrames);
    buttons[1]->Click();
    EXPECT_EQ(closes, std::vector<std::string>{"Turrets"});
    EXPECT_FALSE(moduleParts.panel->ActiveSelf()); // waits for the close
    EXPECT_EQ(BlockedOver(MidFrames), Same(MidFrames, true));
    EXPECT_FALSE(moduleParts.panel->ActiveSelf());
    // The close has ended and the other window started, with the panel up all along.
    EXPECT_EQ(BlockedOver(MidFrames + 1), Same(MidFrames + 1, true));
    EXPECT_FALSE(turretParts.panel->ActiveSelf());
    EXPECT_TRUE(moduleParts.panel->ActiveSelf());
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_TRUE(Open(modules));
    Frames(MoveFrames);
    EXPECT_FALSE(block->ActiveSelf());
}

TEST_F(WindowsTest, TheWindowsOwnCloseButtonClosesWithoutTheBlockPanel) {
    buttons[0]->Click();
    Frames(MoveFrames);
    turretParts.close->Click();
    EXPECT_TRUE(Idle());
    // False in each of the nine frames, so the panel does not even flash up; a close by the toggle
    // would raise it.
    EXPECT_EQ(BlockedOver(MoveFrames), Same(MoveFrames, false));
    EXPECT_FALSE(turretParts.panel->ActiveSelf());
}

TEST_F(WindowsTest, AWindowReopenedWhileStillClosingEndsOpenWithThePanelDown) {
    buttons[0]->Click();
    Frames(MoveFrames);
    turretParts.close->Click();
    // Three frames are 0.15 s, less than half of the slide out.
    Frames(3);
    buttons[0]->Click(); // the open replaces the slide out, whose end never comes
    EXPECT_TRUE(Open(turrets));
    Frames(MoveFrames);
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_TRUE(turretParts.panel->ActiveSelf());
    EXPECT_TRUE(Open(turrets));

    // The same through the storage: its close callback is overtaken by its own open.
    storage->CloseWindow(*turrets, nullptr);
    // The close is now under way but not over. If it still ended after the next call, it would
    // hide the panel of a window that has just been opened.
    Frames(2);
    storage->AddWindow(*turrets);
    Frames(MoveFrames);
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_TRUE(turretParts.panel->ActiveSelf());
}

TEST_F(WindowsTest, ACentredWindowOnTheBarIsForgottenAtTheEndOfItsClose) {
    buttons[2]->Click();
    EXPECT_TRUE(shop->GetGameObject().ActiveSelf());
    Frames(MoveFrames);
    EXPECT_FALSE(block->ActiveSelf());
    buttons[0]->Click(); // closes the shop first
    // The shop reports its close only at the end, so the bar and the storage still hold it
    // although turrets has been asked for.
    EXPECT_TRUE(Open(shop));
    Frames(MidFrames);
    EXPECT_TRUE(closes.empty());
    EXPECT_FALSE(turretParts.panel->ActiveSelf());
    // Nine frames since the press: the shop's close has ended and the opening of turrets has just
    // begun.
    Frames(MidFrames + 1);
    EXPECT_EQ(closes, std::vector<std::string>{"Shop"});
    EXPECT_TRUE(Open(turrets));
    EXPECT_TRUE(shop->GetGameObject().ActiveSelf()); // a plain centred window stays active
    Frames(MoveFrames);
    EXPECT_FALSE(block->ActiveSelf());

    // Closed by its own button and pressed again mid-close: it closes once, and all goes idle.
    buttons[2]->Click();
    // These 0.45 s cover the close of turrets and only the start of the shop's opening, as both
    // together need 0.70 s. The close button is thus pressed while the shop is still growing.
    Frames(MoveFrames);
    shopParts.close->Click();
    Frames(2);
    // The bar still holds the shop, so this press asks for a close again and not for an opening. A
    // side window, already forgotten at this point, would open again.
    buttons[2]->Click();
    Frames(MoveFrames);
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_EQ(closes, (std::vector<std::string>{"Shop", "Turrets", "Shop"}));
}

TEST_F(WindowsTest, AWindowDestroyedWhileAnimatingDoesNotLeaveThePanelUp) {
    buttons[1]->Click();
    // Destroyed before its opening ends, so no end of the animation will come to lower the panel.
    Engine::Destroy(modules->GetGameObject());
    Frames(2);
    EXPECT_FALSE(block->ActiveSelf());
    buttons[0]->Click(); // the bar and the storage forget the destroyed window
    // True right after the press: with the destroyed window forgotten there is no close to wait
    // for.
    EXPECT_TRUE(Open(turrets));
}

TEST_F(WindowsTest, CentredWindowGrowsInAndShrinksAwayInItsTimes) {
    int opened = 0;
    int closed = 0;
    auto& panel = *shopParts.panel;
    auto& group = *shop->GetGameObject().GetComponent<Engine::CanvasGroup>();
    // Opened directly, so the bar and the storage play no part in this test.
    shop->Open([&opened] { ++opened; });
    // The starting values are set by the call itself, before a frame runs; otherwise the window
    // could be seen at full size for a moment.
    EXPECT_EQ(panel.GetTransform().LocalScale().x, 0);
    EXPECT_EQ(group.Alpha(), 0);
    Frames(MidFrames);
    EXPECT_GT(panel.GetTransform().LocalScale().x, 0.5f);
    EXPECT_EQ(opened, 0);
    Frames(MoveFrames - MidFrames);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_EQ(opened, 1);

    shop->Close([this, &closed] {
        EXPECT_EQ(closes.size(), 1u); // OnCloseWindow comes before the callback
        ++closed;
    });
    Frames(MidFrames);
    EXPECT_EQ(closed, 0);
    Frames(MoveFrames - MidFrames);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(panel.GetTransform().LocalScale().x, 0);
    EXPECT_EQ(group.Alpha(), 0);

    // Opened again while closing: the close never finishes, so the window stays open.
    shop->Open(nullptr);
    Frames(MoveFrames);
    shop->Close(nullptr);
    // Stops the close at 0.15 s, with about 0.20 s still to run.
    Frames(3);
    shop->Open(nullptr);
    // Eleven frames go well past the point where the old close would have ended. Had it survived,
    // the window would have shrunk and a second close would be in the log.
    Frames(MoveFrames + 2);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().x, 1);
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(WindowsTest, TitlesFollowTheLanguageWhileTheirWindowIsActive) {
    EXPECT_EQ(turretParts.title->Text(), "Turrets");
    buttons[2]->Click();
    Frames(MoveFrames);
    shopParts.close->Click();
    Frames(MoveFrames);
    // A centred window stays active after its close, so it is turned off by hand to make it miss
    // the change of language.
    shop->GetGameObject().SetActive(false);
    Idle::GameSpace::Localization::Instance()->SetLanguage(Engine::SystemLanguage::Russian);
    EXPECT_EQ(turretParts.title->Text(), "Турели"); // hidden panel, active window object
    EXPECT_EQ(shopParts.title->Text(), "Shop");     // inactive window: its old title
    shop->Open(nullptr);
    EXPECT_EQ(shopParts.title->Text(), "Shop"); // set only when created
}

// Adds buttons that open windows without the bar. A Template entry clones its window on each
// press, while a Link entry opens the very window it names. The base constructor has already built
// the scene, so the shop exists and can be linked.
class DisplayingWindowsTest : public WindowsTest {
protected:
    DisplayingWindowsTest() {
        GameObject& holder = GameObject::CreateUi("Direct Buttons");
        // Inactive until the list is complete, because the component reads it on waking.
        holder.SetActive(false);
        settingsTemplate = &AddCenteredWindow<SettingsWindow>("Settings", settingsParts);
        auto& displaying = holder.AddComponent<DisplayingWindows>();
        displaying.fields._canvasTransform = &GameObject::CreateUi("Copies").GetTransform();
        settingsButton =
            &GameObject::CreateUi("Settings Button", &holder.GetTransform()).AddComponent<Engine::Button>();
        shopLink = &GameObject::CreateUi("Shop Link", &holder.GetTransform()).AddComponent<Engine::Button>();
        displaying.fields._listWindows = {
            {DisplayingWindows::WindowReferenceType::Template, settingsTemplate, settingsButton},
            {DisplayingWindows::WindowReferenceType::Link, shop, shopLink}};
        holder.SetActive(true);
    }

    // The search passes over inactive objects, so the template is not counted and the result is
    // the number of copies on screen.
    static std::size_t LiveSettings() { return Engine::FindObjectsOfType<SettingsWindow>().size(); }

    SettingsWindow* settingsTemplate = nullptr;
    WindowParts settingsParts;
    Engine::Button* settingsButton = nullptr;
    Engine::Button* shopLink = nullptr;
};

TEST_F(DisplayingWindowsTest, EachPressOfATemplateMakesACopyThatIsDestroyedOnceClosed) {
    settingsButton->Click();
    settingsButton->Click();
    EXPECT_EQ(LiveSettings(), 2u); // the template itself stays inactive
    EXPECT_FALSE(settingsTemplate->GetGameObject().ActiveSelf());
    Frames(MoveFrames);
    const auto copies = Engine::FindObjectsOfType<SettingsWindow>();
    ASSERT_EQ(copies.size(), 2u);
    // The first button found below this copy; the click must close this copy and leave the other
    // one open.
    copies[0]->GetGameObject().GetComponentInChildren<Engine::Button>()->Click(); // its own close button
    // One frame more than the animation needs, for the destruction that follows the close.
    Frames(MoveFrames + 1);
    EXPECT_EQ(LiveSettings(), 1u);
    EXPECT_FALSE(block->ActiveSelf()); // not kept by the storage
}

TEST_F(DisplayingWindowsTest, ALinkOpensItsWindowAgainFromTheStartBesideTheBarsWindow) {
    buttons[0]->Click();
    Frames(MoveFrames);
    shopLink->Click();
    Frames(MoveFrames);
    // A link does not toggle: the second press puts scale and alpha back to 0 and plays the
    // opening again, without a close being reported.
    shopLink->Click();
    EXPECT_EQ(shopParts.panel->GetTransform().LocalScale().x, 0);
    EXPECT_EQ(shop->GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
    Frames(MoveFrames);
    // The shop was opened past the storage, so turrets is still the active window there and on the
    // bar.
    EXPECT_TRUE(Open(turrets));
    EXPECT_TRUE(turretParts.panel->ActiveSelf());
    EXPECT_TRUE(closes.empty());
}

TEST_F(WindowsTest, BackgroundHidesToInactiveAndShowsAgainFromNothing) {
    GameObject& overlay = GameObject::CreateUi("Overlay");
    auto& image = overlay.AddComponent<Engine::Image>();
    overlay.SetActive(false);
    GameObject& holder = GameObject::CreateUi("Background");
    auto& background = holder.AddComponent<Idle::Game::UI::BackgroundWindow>();
    // A fade of 0.2 s to an alpha of 0.5; five frames are 0.25 s and cover it.
    background.fields = {&image, 0.2f, 0.5f};
    background.Show();
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_EQ(image.GetColor().a, 0);
    Frames(5);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.5f);
    background.Hide();
    Frames(5);
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_EQ(image.GetColor().a, 0);
    background.Show();
    EXPECT_EQ(image.GetColor().a, 0);
    background.Hide();
    // Two frames leave the fade out unfinished, with the overlay still active.
    Frames(2);
    background.Show(); // the earlier hide no longer ends by hiding it
    // Six frames pass the point where the abandoned hide would have ended and turned the overlay
    // off.
    Frames(6);
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.5f);
}

} // namespace
