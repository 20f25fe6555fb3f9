/*
 * Drives the running game with scripted keys and clicks, direct taps and direct damage, then
 * compares what the world shows with the game's state. Tests that need a certain level or turrets
 * store a save before starting the game; the others start from the fixture's own state. After
 * that, time moves only as frames are run, so a check straight after a call sees its immediate
 * effect and a check after a wait sees the animation's end. Screen size and safe area outlive a
 * test, so the tests that change them put them back at their end.
 */
#include "tests/game/GameFixture.h"

#include "battle/TapOnField.h"
#include "content/BoosterContent.h"
#include "content/Feedback.h"
#include "content/GameWindows.h"
#include "content/Hud.h"
#include "content/SaveButton.h"
#include "game/AchievementToast.h"
#include "engine/Camera.h"
#include "engine/Graphic.h"
#include "engine/InputScript.h"
#include "engine/Screen.h"
#include "state/SavedGame.h"
#include "tests/content/Overlap.h"
#include "tests/content/TextFit.h"
#include "ui/BossBanner.h"
#include "ui/BossHealthBarLook.h"
#include "ui/DamageNumbers.h"
#include "ui/FlyingLabel.h"
#include "ui/KeyboardShortcuts.h"
#include "ui/KillFeedback.h"
#include "ui/RewardPopups.h"
#include "ui/SettingsWindow.h"
#include "ui/TurretsOnField.h"
#include "ui/WindowsStorage.h"
#include "upgrades/ArmamentWindow.h"
#include "upgrades/Multiplier.h"

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

using Engine::World;
using Idle::Game::ScientificNotation;
namespace GameUI = Idle::Game::UI;

namespace {

// The shipped game scene, its feedback layer and its keys, driven as a player would.
class FeedbackAndKeys : public GameFixture {
protected:
    // The cap of 10000 frames keeps a script that never finishes from hanging the run. The extra
    // frame at the end lets the effect of the last input show before the caller checks anything.
    void Play(const std::string& script) {
        backend->SetScript(Engine::InputScript::Parse(script, "keys.input"));
        for (int i = 0; i < 10000 && !backend->ScriptFinished(); ++i) app->Frame();
        app->Frame();
    }

    // Gives the window the storage holds as active, or an empty string for none. The settings
    // window is not counted here: it can lie open over the turrets while this still says "Turrets
    // Window", so the tests look for it by type.
    static std::string OpenWindowName() {
        const GameUI::Window* open = Find<GameUI::WindowsStorage>().ActiveWindow();
        return open ? open->GetGameObject().Name() : "";
    }

    // Projects the enemy's world position through the main camera into the screen coordinates that
    // TapAt takes. An enemy must be shown when this is called.
    static Engine::Vector2 EnemyOnScreen() {
        const Engine::Vector3 screen =
            Engine::Camera::Main()->WorldToScreenPoint(Flow().ShownEnemy()->GetTransform().Position());
        return {screen.x, screen.y};
    }

    // How many damage numbers the pool has made, flying or not.
    static int DamageNumbersMade() {
        // Goes by the children's name under the feedback layer, so a label that has landed still
        // counts while it stays there. That lets a test tell reused labels from newly made ones.
        int made = 0;
        for (const Engine::Transform* child :
             World::Current().FindActiveObject(Idle::Content::FeedbackLayerName)->GetTransform().Children())
            made += child->GetGameObject().Name() == "Damage Number" ? 1 : 0;
        return made;
    }
};

TEST_F(FeedbackAndKeys, SpaceAndEnterTapTheEnemyAndEachTapShowsItsDamage) {
    StartGame();
    const ScientificNotation full = Health().Value();
    // The wait between the keys puts the two taps in separate frames, since a second tap in the
    // same frame is refused.
    Play("wait 0.5\nkey space\nwait 0.1\nkey return\n");
    EXPECT_EQ(Health().Value().ToString(), (full - ScientificNotation(2)).ToString()); // two taps of 1
    EXPECT_EQ(Find<GameUI::DamageNumbers>().AliveCount(), 2u);
    for (const auto* label : World::Current().FindObjectsOfType<GameUI::FlyingLabel>())
        EXPECT_EQ(label->fields.label->Text(), "1");
}

TEST_F(FeedbackAndKeys, TheArrowKeysStepThroughTheLevelsAsTheButtonsDo) {
    StartGame();
    // Each kill at the frontier moves the game on by one level, so two kills lead from level 1 to
    // 3. The keys then go 3, 2, 1, 1 and back 1, 2, 3, 3, and the highest level must still be 3
    // after that.
    KillEnemy();
    KillEnemy();
    ASSERT_EQ(Level().Value(), 3);
    Play("key left\nwait 0.3\nkey left\nwait 0.3\nkey left\n"); // the last one at level 1 does nothing
    EXPECT_EQ(Level().Value(), 1);
    Play("key right\nwait 0.3\nkey right\nwait 0.3\nkey right\n"); // nor the last one at the frontier
    EXPECT_EQ(Level().Value(), 3);
    EXPECT_EQ(Level().MaxLevelPassed(), 3);
}

TEST_F(FeedbackAndKeys, LetterKeysOpenTheirWindowsAndEscapeClosesTheOneOnTopOrOpensTheSettings) {
    StartGame();
    const struct {
        const char* key;
        const char* window;
    } cases[] = {
        {"t", "Turrets Window"}, {"m", "Modules Window"}, {"c", "Catalysts Window"}, {"s", "Shop Window"}};
    for (const auto& c : cases) {
        // The wait has to cover both animations of a swap, the old window closing and the new one
        // opening; a key that lands in between is ignored.
        Play(std::string("key ") + c.key + "\nwait 0.9\n"); // closes the one open, then opens its own
        EXPECT_EQ(OpenWindowName(), c.window) << c.key;
    }
    Play("key escape\nwait 0.6\n");
    EXPECT_EQ(OpenWindowName(), "");
    // No window open: Escape opens the settings (a fresh copy), and Escape again closes it.
    Play("key t\nkey m\nwait 0.9\n"); // m lands while the block panel is up, so it does nothing
    EXPECT_EQ(OpenWindowName(), "Turrets Window");
    // With the settings open, the s key must not reach the shop, so the storage's active window
    // stays the one opened before.
    Play(std::string("click ") + Idle::Content::SettingsButtonName + "\nwait 0.5\nkey s\nwait 0.9\n");
    EXPECT_EQ(OpenWindowName(), "Turrets Window"); // the settings cover the bar's buttons
    Play("key escape\nwait 0.6\n");
    EXPECT_TRUE(World::Current().FindObjectsOfType<GameUI::SettingsWindow>().empty());
    EXPECT_EQ(OpenWindowName(), "Turrets Window"); // the settings were on top
    // The first Escape closes the turrets; the second finds nothing open and so brings up the
    // settings. The storage then names no window, while exactly one settings window exists.
    Play("key escape\nwait 0.6\nkey escape\nwait 0.5\n");
    EXPECT_EQ(OpenWindowName(), "");
    ASSERT_EQ(World::Current().FindObjectsOfType<GameUI::SettingsWindow>().size(), 1u);
    Play("key escape\nwait 0.6\n");
    EXPECT_TRUE(World::Current().FindObjectsOfType<GameUI::SettingsWindow>().empty());
}

TEST_F(FeedbackAndKeys, NumberKeysOneToSixChooseTheMultipliersQuantityByItsPlaceInTheCycle) {
    StartGame();
    std::vector<std::size_t> chosen;
    // Records the zero-based place that each key sends: 3, 1 and 6 arrive as 2, 0 and 5, while 7
    // lies past the last place and sends nothing.
    auto connection = Find<GameUI::KeyboardShortcuts>().OnChooseMultiplier.Connect(
        [&](std::size_t i) { chosen.push_back(i); });
    // Taken from the window while it is closed, because the quantity must change whether or not
    // the player can see it.
    const GameUI::Multiplier& multiplier = *Find<GameUI::ArmamentWindow>().fields._multiplier;
    Play("key 3\n"); // with the turret window closed too
    EXPECT_EQ(multiplier.Value(), 10);
    Play("key 1\nkey 6\nkey 7\n");
    EXPECT_EQ(chosen, (std::vector<std::size_t>{2, 0, 5}));
    EXPECT_EQ(multiplier.Value(), 100);
    // The window has to be open here, since the value's label is looked up among active objects
    // only.
    Play("key t\nwait 0.9\n");
    EXPECT_EQ(
        World::Current().FindActiveObject("Multiplier Value")->GetComponent<Engine::TextLabel>()->Text(),
        "x100");
    Play("click Multiplier Button\n"); // the button steps on from the quantity chosen
    EXPECT_EQ(multiplier.Value(), GameUI::Multiplier::Max);
}

TEST_F(FeedbackAndKeys, NoMoreThanTheLimitOfDamageNumbersFlyHoweverFastThePlayerTaps) {
    // The enemy must outlive all 90 taps: a kill would interrupt the stream of damage numbers, and
    // the check on IsDeath below guards that.
    StoreLocalGame(60); // an enemy of a few hundred points
    StartGame();
    Seconds(0.5);
    auto& taps = Find<Idle::Game::TapOnField>();
    for (int i = 0; i < 90; ++i) { // a tap in every frame: 1.5 s of them
        // Only the first tap in a frame is accepted, so the loop makes exactly one hit per frame,
        // the fastest pace a player could reach.
        EXPECT_TRUE(taps.TapAt(EnemyOnScreen()));
        EXPECT_FALSE(taps.TapAt(EnemyOnScreen())) << "a second tap in one frame";
        app->Frame();
    }
    EXPECT_FALSE(Health().IsDeath());
    // The count must equal the limit, which shows that the taps really filled it. The number of
    // labels made may not pass it either, so later hits have to reuse labels instead of adding
    // more.
    EXPECT_EQ(Find<GameUI::DamageNumbers>().AliveCount(), GameUI::DamageNumbers::MaxAlive);
    EXPECT_LE(DamageNumbersMade(), static_cast<int>(GameUI::DamageNumbers::MaxAlive));
    Seconds(1);
    EXPECT_EQ(Find<GameUI::DamageNumbers>().AliveCount(), 0u);
}

TEST_F(FeedbackAndKeys, EveryKillsPopUpsShowTheCoinsAndGrolsItPaid) {
    StartGame();
    auto& popups = Find<GameUI::RewardPopups>();
    bool grolsSeen = false;
    // Not every kill pays grols, so the loop goes on until one does, with 150 kills as the bound.
    // Coins are checked on each kill along the way.
    for (int kill = 0; kill < 150 && !grolsSeen; ++kill) {
        Seconds(0.3);
        const ScientificNotation coins = State().Coins().Value();
        const ScientificNotation grols = State().Grols().Value();
        // A blow this large kills in one hit. The reward is credited within the call, so the
        // balances can be compared right after it without running a frame.
        Health().GetDamage(ScientificNotation(1, 300));
        // The expected text is built from the growth of the balance, not from a reward formula, so
        // a pop-up that disagrees with the sum really paid fails. Coins come first, then grols if
        // there were any.
        std::vector<std::string> paid = {GameUI::RewardPopups::TextOf(State().Coins().Value() - coins)};
        if (State().Grols().Value() > grols) {
            paid.push_back(GameUI::RewardPopups::TextOf(State().Grols().Value() - grols));
            grolsSeen = true;
        }
        ASSERT_EQ(popups.LastKillTexts(), paid) << "kill " << kill;
        Seconds(0.3);
    }
    EXPECT_TRUE(grolsSeen);
    EXPECT_LE(popups.AliveCount(), GameUI::RewardPopups::MaxAlive);
}

// Every flying label's rectangle in screen pixels, damage numbers and pop-ups alike.
std::vector<Engine::Rect> FlyingRects() {
    std::vector<Engine::Rect> rects;
    for (const auto* label : World::Current().FindObjectsOfType<GameUI::FlyingLabel>())
        if (label->IsFlying()) rects.push_back(label->GetGameObject().GetRectTransform()->WorldRect());
    return rects;
}

TEST_F(FeedbackAndKeys, PopUpsAndDamageNumbersStayWholeInsideTheSafeAreaAndBelowTheTopButtons) {
    StartGame();
    // A rectangle is x, y, width and height, so {24, 40, 516, 920} on a 540x960 screen is inset by
    // 24 at the left and 40 at the bottom, and reaches the right and top edges (24 + 516 = 540, 40
    // + 920 = 960).
    const struct {
        int width, height;
        Engine::Rect safeArea; // empty: the whole screen
    } screens[] = {{540, 960, {}}, {540, 960, {24, 40, 516, 920}}, {960, 960, {}}, {540, 1200, {}}};
    for (const auto& screen : screens) {
        Engine::Screen::SetSize(screen.width, screen.height);
        // The reset matters after the second case, whose inset would otherwise carry over to the
        // screens that follow.
        if (screen.safeArea.IsEmpty())
            Engine::Screen::ResetSafeArea();
        else
            Engine::Screen::SetSafeArea(screen.safeArea);
        const Engine::Rect safe = Engine::Screen::SafeArea();
        // With y growing upwards, a button's y is its lower edge. The lower of the two edges is
        // the ceiling for the labels, in place of the safe area's top.
        const float buttonsBottom = std::min(
            World::Current().FindActiveObject("Save Button")->GetRectTransform()->WorldRect().y,
            World::Current().FindActiveObject(Idle::Content::SettingsButtonName)->GetRectTransform()->WorldRect().y);
        int seen = 0;
        for (int kill = 0; kill < 4; ++kill) {
            Seconds(0.3);
            // A tap before the deadly blow puts damage numbers and reward pop-ups in the air
            // together, so both kinds are measured.
            Play("key space\n");
            Health().GetDamage(ScientificNotation(1, 300));
            for (int frame = 0; frame < 60; ++frame) {
                for (const Engine::Rect& rect : FlyingRects()) {
                    ++seen;
                    const std::string where = std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                                              " frame " + std::to_string(frame);
                    // Half a pixel of slack absorbs rounding without letting a label visibly leave
                    // the area.
                    EXPECT_GE(rect.x, safe.x - 0.5f) << where;
                    EXPECT_GE(rect.y, safe.y - 0.5f) << where;
                    EXPECT_LE(rect.x + rect.width, safe.x + safe.width + 0.5f) << where;
                    EXPECT_LE(rect.y + rect.height, buttonsBottom + 0.5f) << where;
                }
                app->Frame();
            }
        }
        // Without this the test would pass if no label ever flew, because the checks above run
        // only for rectangles found.
        EXPECT_GT(seen, 0);
    }
    Engine::Screen::SetSize(540, 960); // the screen is process-wide
    Engine::Screen::ResetSafeArea();
}

TEST_F(FeedbackAndKeys, AKillShakesTheCameraAndFlashesAndThenEverythingIsBackAtRest) {
    StartGame();
    Seconds(0.3);
    // Taken before the kill, because the shake moves this same transform. The comparison at the
    // end is exact: a small remainder after each shake would add up and let the camera drift over
    // many kills.
    const Engine::Vector3 rest = Engine::Camera::Main()->GetTransform().Position();
    Health().GetDamage(ScientificNotation(1, 300));
    Frames(3);
    auto& feedback = Find<GameUI::KillFeedback>();
    EXPECT_TRUE(feedback.IsPlaying());
    EXPECT_NE(Engine::Camera::Main()->GetTransform().Position(), rest);
    EXPECT_NE(World::Current().FindActiveObject(Idle::Content::KillFlashName), nullptr);
    Seconds(0.5);
    EXPECT_FALSE(feedback.IsPlaying());
    EXPECT_EQ(Engine::Camera::Main()->GetTransform().Position(), rest);
    EXPECT_EQ(World::Current().FindActiveObject(Idle::Content::KillFlashName), nullptr);
}

TEST_F(FeedbackAndKeys, ABossArrivesWithItsBannerAndItsOwnHealthBarWhichLeaveWithIt) {
    // Level 100 is a boss level, so the banner has to appear from the start of the game, with no
    // kill leading up to it.
    StoreLocalGame(100);
    StartGame();
    Frames(2);
    const auto* banner = World::Current().FindActiveObject("Boss Banner Text");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetComponent<Engine::TextLabel>()->Text(), "BOSS \u00b7 LEVEL 100");
    auto& look = Find<GameUI::BossHealthBarLook>();
    EXPECT_TRUE(look.ShowsBoss());
    EXPECT_EQ(
        World::Current().FindActiveObject("Health Bar Fill")->GetComponent<Engine::Image>()->GetSprite().path,
        "Sprites/HealthBarFillBoss.svg");
    EXPECT_NE(World::Current().FindActiveObject("Boss Tag"), nullptr);
    Seconds(2.5);
    EXPECT_EQ(World::Current().FindActiveObject(Idle::Content::BossBannerName), nullptr);
    // Stepping away must take the boss look off although the boss was never killed.
    Play("key left\n");
    ASSERT_EQ(Level().Value(), 99);
    EXPECT_FALSE(look.ShowsBoss());
    EXPECT_EQ(World::Current().FindActiveObject("Boss Tag"), nullptr);
    Play("key right\n"); // the boss again, announced again
    EXPECT_NE(World::Current().FindActiveObject(Idle::Content::BossBannerName), nullptr);
    EXPECT_TRUE(look.ShowsBoss());
}

TEST_F(FeedbackAndKeys, TheHealthBarTakesAndLeavesTheBossLookInTheFrameTheBossComesOrGoes) {
    StoreLocalGame(99);
    StartGame();
    auto& look = Find<GameUI::BossHealthBarLook>();
    const auto fillSprite = [] {
        return World::Current().FindActiveObject("Health Bar Fill")->GetComponent<Engine::Image>()->GetSprite().path;
    };
    Seconds(0.3);
    Health().GetDamage(ScientificNotation(1, 300)); // the frontier kill: the boss of level 100 comes
    // The 40 frames span the old enemy's leaving and the boss's arrival. Comparing the bar with
    // the flow after every frame catches a look that changes even one frame early or late.
    for (int frame = 0; frame < 40; ++frame) {
        app->Frame(); // each frame is drawn as it ends
        ASSERT_EQ(look.ShowsBoss(), Flow().IsBoss()) << "frame " << frame;
        EXPECT_EQ(fillSprite(), Flow().IsBoss() ? "Sprites/HealthBarFillBoss.svg" : "Sprites/HealthBarFill.svg");
    }
    // Makes sure that the boss did arrive within those frames; otherwise the loop would have
    // compared only ordinary enemies.
    ASSERT_TRUE(Flow().IsBoss());
    // The button is clicked directly, so that a single frame lies between the step and the check.
    // A script would run more frames and could hide a late change.
    Level().fields.previousLevelButton->Click();
    app->Frame();
    EXPECT_FALSE(Flow().IsBoss());
    EXPECT_FALSE(look.ShowsBoss());
}

TEST_F(FeedbackAndKeys, TheBossBannerStaysClearOfTheRewardButtonAtEveryWindowShape) {
    StoreLocalGame(100);
    StartGame();
    Frames(2);
    const Engine::GameObject* banner = World::Current().FindActiveObject(Idle::Content::BossBannerName);
    const Engine::GameObject* reward = World::Current().FindActiveObject(Idle::Content::AdsRewardButtonName);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(reward, nullptr);
    // No frame runs inside this loop, so the banner cannot time out and its pointer stays good.
    // The rectangles follow the new size at once.
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 1280}, {540, 1200}, {960, 960}, {1080, 2400}}) {
        Engine::Screen::SetSize(width, height);
        const Engine::Rect bannerRect = banner->GetRectTransform()->WorldRect();
        const Engine::Rect rewardRect = reward->GetRectTransform()->WorldRect();
        // The banner's lower edge must lie above the reward button's upper edge.
        EXPECT_GT(bannerRect.y, rewardRect.y + rewardRect.height) << width << "x" << height;
    }
    Engine::Screen::SetSize(540, 960); // the screen is process-wide
}

// A boss with all 25 turrets on the field: the boss tag and the achievement toast (the start-up
// earns the turret achievements) hide neither a turret, the enemy nor a figure of the display, at
// every window shape.
TEST_F(FeedbackAndKeys, TheBossTagAndTheToastKeepClearOfTheTurretsTheEnemyAndTheFigures) {
    auto document = Idle::Game::SavedGame::CreateStartSavedData();
    // This pair starts the game at a boss, which the check after the start confirms. The save must
    // be written before StartGame to have that effect.
    document.Level = {499, 500};
    for (int turret = 1; turret <= 25; ++turret)
        document.Armament.ListItemWeapon.push_back({"Turret" + std::to_string(turret), 1, 0});
    ASSERT_TRUE(Idle::Game::SavedGame().Save(document, false));
    StartGame();
    Frames(2);
    ASSERT_TRUE(Flow().IsBoss());
    // Throws when the object is missing, so a figure that is not shown stops the test by name
    // instead of passing as one that is not covered.
    const auto rectOf = [](const std::string& name) {
        const Engine::GameObject* object = World::Current().FindActiveObject(name);
        if (!object) throw std::logic_error("no active " + name);
        return object->GetRectTransform()->WorldRect();
    };
    const Engine::GameObject& toast = *Find<Idle::Game::AchievementToast>().fields.panel.Get();
    ASSERT_TRUE(toast.ActiveInHierarchy());
    const auto& turrets = Find<GameUI::TurretsOnField>().Turrets();
    ASSERT_EQ(turrets.size(), 25u);
    const std::vector<std::string> figures = {"Coins Value", "Grols Value", "Gems Value", "Level Value",
                                              "Enemy Health", "DPS", "Tap", Idle::Content::AdsRewardButtonName,
                                              Idle::Content::SaveButtonName, Idle::Content::SettingsButtonName};
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 1280}, {540, 1200}, {960, 960}, {1080, 2400}}) {
        Engine::Screen::SetSize(width, height);
        const std::string at = std::to_string(width) + "x" + std::to_string(height);
        const auto w = static_cast<float>(width);
        const auto h = static_cast<float>(height);
        // The band's limits are fractions of the screen's height, so it scales with each shape. It
        // spans the full width, which keeps the tag and the toast from sitting beside the enemy
        // too.
        const Engine::Rect band{0, Idle::Content::EnemyBandBottom * h, w,
                                (Idle::Content::EnemyBandTop - Idle::Content::EnemyBandBottom) * h};
        for (const std::string& name : {std::string("Boss Tag"), std::string("Achievement Toast Panel")}) {
            const Engine::Rect r = name == "Boss Tag" ? rectOf(name) : toast.GetRectTransform()->WorldRect();
            EXPECT_TRUE(r.x >= -0.01f && r.y >= -0.01f && r.x + r.width <= w + 0.01f && r.y + r.height <= h + 0.01f)
                << name << " leaves the screen at " << at;
            EXPECT_FALSE(Overlap(r, band)) << name << " covers the enemy at " << at;
            for (const auto& turret : turrets)
                EXPECT_FALSE(Overlap(r, turret->GetGameObject().GetRectTransform()->WorldRect()))
                    << name << " covers " << turret->GetGameObject().Name() << " at " << at;
            for (const std::string& figure : figures)
                EXPECT_FALSE(Overlap(r, rectOf(figure))) << name << " covers " << figure << " at " << at;
        }
        // Both languages' tag fits its place.
        const Engine::GameObject& text = *World::Current().FindActiveObject("Boss Tag Text");
        // Ems times font size gives the width in canvas units, and pixels per unit turns that into
        // screen pixels: 3 ems at size 20 and 1.5 pixels per unit take 90 pixels. Measuring the
        // strings directly covers both languages without switching the game between them.
        const float ppu = text.GetRectTransform()->PixelsPerUnit();
        for (const std::string tag : {"BOSS", "БОСС"})
            EXPECT_LE(WidthInEms(tag) * text.GetComponent<Engine::TextLabel>()->fields.fontSize * ppu,
                      text.GetRectTransform()->WorldRect().width)
                << tag << " at " << at;
    }
    Engine::Screen::SetSize(540, 960); // the screen is process-wide
}

// The kill flash's cover of the screen this frame: its alpha, 0 when it is not shown.
float FlashCover() {
    const Engine::GameObject* flash = World::Current().FindActiveObject(Idle::Content::KillFlashName);
    return flash ? flash->GetComponent<Engine::Image>()->GetColor().a : 0;
}

TEST_F(FeedbackAndKeys, FastFarmingFlashesAtMostThreeTimesASecondAndNeverOverAQuarterOfTheRange) {
    StoreLocalGame(5);
    StartGame();
    // Kill, step a level during the shrink-out, kill again as soon as the next enemy opens: a kill
    // about every 0.27 s.
    std::vector<int> starts; // frames at which a flash lit up
    float cover = 0;
    float strongest = 0;
    bool down = true;
    for (int frame = 0; frame < 240; ++frame) {
        // Damage is dealt only while an enemy can be fought, which makes this the fastest farming
        // the game allows.
        if (Flow().Phase() == Idle::Game::EnemyPhase::Fighting) {
            Health().GetDamage(ScientificNotation(1, 300));
            Engine::Button& step = *(down ? Level().fields.previousLevelButton : Level().fields.nextLevelButton);
            // At either end of the levels the button may not be pressable. The direction flips
            // even then, so the loop cannot get stuck at an end.
            if (step.IsPressable()) step.Click();
            down = !down;
        }
        app->Frame();
        const float now = FlashCover();
        // Only a rise in cover starts a flash; the fade lowers it and adds nothing. The small
        // margin keeps rounding from counting as a rise.
        if (now > cover + 1e-4f) starts.push_back(frame);
        strongest = std::max(strongest, now);
        cover = now;
    }
    // The 240 frames are 4 s, enough for about 15 kills at this pace. Too few flashes would leave
    // the spacing check below with little to compare.
    ASSERT_GE(starts.size(), 6u);
    EXPECT_LE(strongest, 0.25f + 1e-6f);
    // Compares each flash with the third one before it. Starts at frames 0, 20, 40 and 60 pass, as
    // 60 - 0 = 60; starts at 0, 16, 32 and 48 fail, being four within one second.
    for (std::size_t i = 3; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 3], 60) << "four flashes within a second, from frame " << starts[i - 3];
}

TEST_F(FeedbackAndKeys, TheShakeAndFlashSwitchesTurnOffEachOnItsOwn) {
    const struct {
        int shake, flash;
    } cases[] = {{0, 1}, {1, 0}, {0, 0}, {7, 7}}; // any value but 0 is on
    for (const auto& c : cases) {
        // Both switches are set before the game starts, and each case gets a new application, so
        // no case sees the settings or leftover effects of the one before.
        prefs->SetInt("Shake", c.shake);
        prefs->SetInt("Flash", c.flash);
        StartGame();
        Seconds(0.3);
        const Engine::Vector3 rest = Engine::Camera::Main()->GetTransform().Position();
        Health().GetDamage(ScientificNotation(1, 300));
        bool moved = false;
        bool flashed = false;
        for (int frame = 0; frame < 30; ++frame) {
            app->Frame();
            // Gathered over 30 frames, because a shaking camera may pass through its rest position
            // in any single one.
            moved = moved || Engine::Camera::Main()->GetTransform().Position() != rest;
            flashed = flashed || FlashCover() > 0;
        }
        EXPECT_EQ(moved, c.shake != 0) << c.shake << " " << c.flash;
        EXPECT_EQ(flashed, c.flash != 0) << c.shake << " " << c.flash;
        EXPECT_EQ(Engine::Camera::Main()->GetTransform().Position(), rest);
        Quit();
        // Destroys the application after quitting, so that the next round's StartGame builds a new
        // one.
        app.reset();
    }
}

TEST_F(FeedbackAndKeys, TheShopAnswersItsBarButtonAndItsKeyAndGivesWayToAnotherBarButtonAtEveryShape) {
    StartGame();
    // The game is started once for both shapes, so each round has to end with no window open.
    // Otherwise the next round's first click on the shop button would close the shop instead of
    // opening it.
    for (const auto& [width, height] : {std::pair{540, 960}, {960, 960}}) {
        Engine::Screen::SetSize(width, height);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        Play("click Shop Button\nwait 1\n");
        EXPECT_EQ(OpenWindowName(), "Shop Window") << size;
        Play("click Shop Button\nwait 1\n"); // a second press closes it
        EXPECT_EQ(OpenWindowName(), "") << size;
        Play("key s\nwait 1\n");
        EXPECT_EQ(OpenWindowName(), "Shop Window") << size;
        Play("key s\nwait 1\n");
        EXPECT_EQ(OpenWindowName(), "") << size;
        // A swap needs the longer wait of 1.5 s, because one window closes and another opens.
        Play("click Shop Button\nwait 1\nclick Turrets Button\nwait 1.5\n"); // another button swaps
        EXPECT_EQ(OpenWindowName(), "Turrets Window") << size;
        Play("click Shop Button\nwait 1.5\n");
        EXPECT_EQ(OpenWindowName(), "Shop Window") << size;
        Play("key escape\nwait 1\n");
        EXPECT_EQ(OpenWindowName(), "") << size;
    }
    Engine::Screen::SetSize(540, 960); // the screen is process-wide
}

} // namespace
