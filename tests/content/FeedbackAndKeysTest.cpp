#include "tests/game/GameFixture.h"

#include "battle/TapOnField.h"
#include "content/Feedback.h"
#include "content/GameWindows.h"
#include "engine/Camera.h"
#include "engine/Graphic.h"
#include "engine/InputScript.h"
#include "engine/Screen.h"
#include "ui/BossBanner.h"
#include "ui/BossHealthBarLook.h"
#include "ui/DamageNumbers.h"
#include "ui/FlyingLabel.h"
#include "ui/KeyboardShortcuts.h"
#include "ui/KillFeedback.h"
#include "ui/RewardPopups.h"
#include "ui/SettingsWindow.h"
#include "ui/WindowsStorage.h"
#include "upgrades/ArmamentWindow.h"
#include "upgrades/Multiplier.h"

#include <algorithm>
#include <string>
#include <vector>

using Engine::World;
using Idle::Game::ScientificNotation;
namespace GameUI = Idle::Game::UI;

namespace {

// The shipped game scene, its feedback layer and its keys, driven as a player would.
class FeedbackAndKeys : public GameFixture {
protected:
    void Play(const std::string& script) {
        backend->SetScript(Engine::InputScript::Parse(script, "keys.input"));
        for (int i = 0; i < 10000 && !backend->ScriptFinished(); ++i) app->Frame();
        app->Frame();
    }

    static std::string OpenWindowName() {
        const GameUI::Window* open = Find<GameUI::WindowsStorage>().ActiveWindow();
        return open ? open->GetGameObject().Name() : "";
    }

    static Engine::Vector2 EnemyOnScreen() {
        const Engine::Vector3 screen =
            Engine::Camera::Main()->WorldToScreenPoint(Flow().ShownEnemy()->GetTransform().Position());
        return {screen.x, screen.y};
    }

    // How many damage numbers the pool has made, flying or not.
    static int DamageNumbersMade() {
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
    Play("wait 0.5\nkey space\nwait 0.1\nkey return\n");
    EXPECT_EQ(Health().Value().ToString(), (full - ScientificNotation(2)).ToString()); // two taps of 1
    EXPECT_EQ(Find<GameUI::DamageNumbers>().AliveCount(), 2u);
    for (const auto* label : World::Current().FindObjectsOfType<GameUI::FlyingLabel>())
        EXPECT_EQ(label->fields.label->Text(), "1");
}

TEST_F(FeedbackAndKeys, TheArrowKeysStepThroughTheLevelsAsTheButtonsDo) {
    StartGame();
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
        Play(std::string("key ") + c.key + "\nwait 0.9\n"); // closes the one open, then opens its own
        EXPECT_EQ(OpenWindowName(), c.window) << c.key;
    }
    Play("key escape\nwait 0.6\n");
    EXPECT_EQ(OpenWindowName(), "");
    // No window open: Escape opens the settings (a fresh copy), and Escape again closes it.
    Play("key t\nkey m\nwait 0.9\n"); // m lands while the block panel is up, so it does nothing
    EXPECT_EQ(OpenWindowName(), "Turrets Window");
    Play(std::string("click ") + Idle::Content::SettingsButtonName + "\nwait 0.5\nkey s\nwait 0.9\n");
    EXPECT_EQ(OpenWindowName(), "Turrets Window"); // the settings cover the bar's buttons
    Play("key escape\nwait 0.6\n");
    EXPECT_TRUE(World::Current().FindObjectsOfType<GameUI::SettingsWindow>().empty());
    EXPECT_EQ(OpenWindowName(), "Turrets Window"); // the settings were on top
    Play("key escape\nwait 0.6\nkey escape\nwait 0.5\n");
    EXPECT_EQ(OpenWindowName(), "");
    ASSERT_EQ(World::Current().FindObjectsOfType<GameUI::SettingsWindow>().size(), 1u);
    Play("key escape\nwait 0.6\n");
    EXPECT_TRUE(World::Current().FindObjectsOfType<GameUI::SettingsWindow>().empty());
}

TEST_F(FeedbackAndKeys, NumberKeysOneToSixChooseTheMultipliersQuantityByItsPlaceInTheCycle) {
    StartGame();
    std::vector<std::size_t> chosen;
    auto connection = Find<GameUI::KeyboardShortcuts>().OnChooseMultiplier.Connect(
        [&](std::size_t i) { chosen.push_back(i); });
    const GameUI::Multiplier& multiplier = *Find<GameUI::ArmamentWindow>().fields._multiplier;
    Play("key 3\n"); // with the turret window closed too
    EXPECT_EQ(multiplier.Value(), 10);
    Play("key 1\nkey 6\nkey 7\n");
    EXPECT_EQ(chosen, (std::vector<std::size_t>{2, 0, 5}));
    EXPECT_EQ(multiplier.Value(), 100);
    Play("key t\nwait 0.9\n");
    EXPECT_EQ(
        World::Current().FindActiveObject("Multiplier Value")->GetComponent<Engine::TextLabel>()->Text(),
        "x100");
    Play("click Multiplier Button\n"); // the button steps on from the quantity chosen
    EXPECT_EQ(multiplier.Value(), GameUI::Multiplier::Max);
}

TEST_F(FeedbackAndKeys, NoMoreThanTheLimitOfDamageNumbersFlyHoweverFastThePlayerTaps) {
    StoreLocalGame(60); // an enemy of a few hundred points
    StartGame();
    Seconds(0.5);
    auto& taps = Find<Idle::Game::TapOnField>();
    for (int i = 0; i < 90; ++i) { // a tap in every frame: 1.5 s of them
        EXPECT_TRUE(taps.TapAt(EnemyOnScreen()));
        EXPECT_FALSE(taps.TapAt(EnemyOnScreen())) << "a second tap in one frame";
        app->Frame();
    }
    EXPECT_FALSE(Health().IsDeath());
    EXPECT_EQ(Find<GameUI::DamageNumbers>().AliveCount(), GameUI::DamageNumbers::MaxAlive);
    EXPECT_LE(DamageNumbersMade(), static_cast<int>(GameUI::DamageNumbers::MaxAlive));
    Seconds(1);
    EXPECT_EQ(Find<GameUI::DamageNumbers>().AliveCount(), 0u);
}

TEST_F(FeedbackAndKeys, EveryKillsPopUpsShowTheCoinsAndGrolsItPaid) {
    StartGame();
    auto& popups = Find<GameUI::RewardPopups>();
    bool grolsSeen = false;
    for (int kill = 0; kill < 150 && !grolsSeen; ++kill) {
        Seconds(0.3);
        const ScientificNotation coins = State().Coins().Value();
        const ScientificNotation grols = State().Grols().Value();
        Health().GetDamage(ScientificNotation(1, 300));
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
    const struct {
        int width, height;
        Engine::Rect safeArea; // empty: the whole screen
    } screens[] = {{540, 960, {}}, {540, 960, {24, 40, 516, 920}}, {960, 960, {}}, {540, 1200, {}}};
    for (const auto& screen : screens) {
        Engine::Screen::SetSize(screen.width, screen.height);
        if (screen.safeArea.IsEmpty())
            Engine::Screen::ResetSafeArea();
        else
            Engine::Screen::SetSafeArea(screen.safeArea);
        const Engine::Rect safe = Engine::Screen::SafeArea();
        const float buttonsBottom = std::min(
            World::Current().FindActiveObject("Save Button")->GetRectTransform()->WorldRect().y,
            World::Current().FindActiveObject(Idle::Content::SettingsButtonName)->GetRectTransform()->WorldRect().y);
        int seen = 0;
        for (int kill = 0; kill < 4; ++kill) {
            Seconds(0.3);
            Play("key space\n");
            Health().GetDamage(ScientificNotation(1, 300));
            for (int frame = 0; frame < 60; ++frame) {
                for (const Engine::Rect& rect : FlyingRects()) {
                    ++seen;
                    const std::string where = std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                                              " frame " + std::to_string(frame);
                    EXPECT_GE(rect.x, safe.x - 0.5f) << where;
                    EXPECT_GE(rect.y, safe.y - 0.5f) << where;
                    EXPECT_LE(rect.x + rect.width, safe.x + safe.width + 0.5f) << where;
                    EXPECT_LE(rect.y + rect.height, buttonsBottom + 0.5f) << where;
                }
                app->Frame();
            }
        }
        EXPECT_GT(seen, 0);
    }
    Engine::Screen::SetSize(540, 960); // the screen is process-wide
    Engine::Screen::ResetSafeArea();
}

TEST_F(FeedbackAndKeys, AKillShakesTheCameraAndFlashesAndThenEverythingIsBackAtRest) {
    StartGame();
    Seconds(0.3);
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
    Play("key left\n");
    ASSERT_EQ(Level().Value(), 99);
    EXPECT_FALSE(look.ShowsBoss());
    EXPECT_EQ(World::Current().FindActiveObject("Boss Tag"), nullptr);
    Play("key right\n"); // the boss again, announced again
    EXPECT_NE(World::Current().FindActiveObject(Idle::Content::BossBannerName), nullptr);
    EXPECT_TRUE(look.ShowsBoss());
}

} // namespace
