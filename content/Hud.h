#pragma once

#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/TapDamageDealer.h"
#include "content/Widgets.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "state/GameInfo.h"
#include "ui/CurrencyDisplay.h"
#include "ui/CurrencyScnDisplay.h"
#include "ui/DamageDealerDisplay.h"
#include "ui/EnemyHealthDisplay.h"
#include "ui/GameLevelDisplay.h"
#include "ui/RetractableDisplayingWindow.h"
#include "ui/SaveNoticeDisplay.h"
#include "ui/TapDamageDealerDisplay.h"
#include "ui/Window.h"

namespace Idle::Content {

// Names of the heads-up display's objects, for input scripts and tests that look them up.
inline constexpr const char* HudCanvasName = "Hud Canvas";
inline constexpr const char* HudTopName = "Hud Top";
inline constexpr const char* HudBottomName = "Hud Bottom";
inline constexpr const char* SaveNoticeName = "Save Notice"; // what the save storage told the player
inline constexpr const char* PreviousLevelButtonName = "Previous Level Button";
inline constexpr const char* NextLevelButtonName = "Next Level Button";
inline constexpr const char* BossCountdownName = "Boss Countdown"; // "Boss in 12 levels" under the level

// The bar of window buttons along the bottom edge, and the damage row just above it (canvas units).
inline constexpr float WindowBarHeight = 156;
inline constexpr float HudBottomY = WindowBarHeight + 12;
// The reward button above the damage row: its lower edge and its height, its left edge and its width.
inline constexpr float RewardButtonY = HudBottomY + 130;
inline constexpr float RewardButtonHeight = 140;
inline constexpr float RewardButtonX = 30;
inline constexpr float RewardButtonWidth = 480;
// The rest of the reward button's row, right of it: under the field at every window shape, where
// the save notices and the achievement toast show (a place stretching with the screen's width, a
// little lower than the button so that it stays under the enemy's band on a square screen).
inline constexpr float BesideRewardLeft = RewardButtonX + RewardButtonWidth + 20;
inline constexpr float BesideRewardRight = 30; // from the right edge
inline constexpr float BesideRewardHeight = RewardButtonHeight - 12;
[[nodiscard]] inline Place BesideRewardButton() {
    return {{0, 0},
            {1, 0},
            {0.5f, 0},
            {(BesideRewardLeft - BesideRewardRight) / 2, RewardButtonY},
            {-(BesideRewardLeft + BesideRewardRight), BesideRewardHeight}};
}

// The band of the screen height (fractions from the bottom) in which the battle field's camera shows
// the enemy; the heads-up display keeps out of it at every screen size.
inline constexpr float EnemyBandBottom = 0.30f;
inline constexpr float EnemyBandTop = 0.76f;

// What the heads-up display follows, all scene components built beside it.
struct HudSources {
    Engine::Handle<Idle::Game::DamageDealer> damageDealer;       // damage per second
    Engine::Handle<Idle::Game::TapDamageDealer> tapDamageDealer; // damage of one tap
    Engine::Handle<Idle::Game::EnemyHealth> enemyHealth;         // health text and bar
    // The level numbers: a component that implements VeskoLibrary::IObserverBase<SecureInt>
    // (GameLevel). Left empty, it must be set on Hud::levelDisplay before the scene is created.
    Engine::Handle<Engine::Component> gameLevel;
};

// The parts of a built heads-up display that the game scene wires to the game state and the level.
struct Hud {
    Engine::Handle<Engine::GameObject> top;    // the safe-area container of the top bar, level and health
    Engine::Handle<Engine::GameObject> bottom; // the damage and tap damage row along the bottom edge
    Engine::Handle<Idle::Game::UI::CurrencyScnDisplay> coinsDisplay; // GameSceneInitializer's _coinsDisplay
    Engine::Handle<Idle::Game::UI::CurrencyScnDisplay> grolsDisplay; // its _grolsDisplay
    Engine::Handle<Idle::Game::UI::CurrencyDisplay> gemsDisplay;     // its _gemsDisplay
    Engine::Handle<Idle::Game::UI::GameLevelDisplay> levelDisplay;   // follows HudSources::gameLevel
    Engine::Handle<Engine::Button> previousLevelButton;              // for GameLevel's _previousLevelButton
    Engine::Handle<Engine::Button> nextLevelButton;                  // for GameLevel's _nextLevelButton
    Engine::Handle<Idle::Game::UI::EnemyHealthDisplay> enemyHealthDisplay;   // with the bar's ProgressBarScn
    Engine::Handle<Engine::Image> healthFrame;                               // the bar's frame
    Engine::Handle<Engine::Image> healthFill;                                // and its fill
    Engine::Handle<Engine::Image> coinsIcon;                                 // the top bar's coin icon
    Engine::Handle<Engine::Image> grolsIcon;                                 // and its grol icon
    Engine::Handle<Engine::RectTransform> buttonRow; // the band of the save, level and settings buttons
    Engine::Handle<Idle::Game::UI::DamageDealerDisplay> damageDisplay;       // the "DPS" value
    Engine::Handle<Idle::Game::UI::TapDamageDealerDisplay> tapDamageDisplay; // the "Tap" value
    Engine::Handle<Idle::Game::UI::SaveNoticeDisplay> saveNoticeDisplay;     // kept copies, held saves

    // Attaches the coin, grol and gem displays to the game state, in that order (the start-up step
    // that hands GameInfo to the displays). Throws the null-reference error when a display is gone.
    void InitCurrencyDisplays(Idle::Game::GameInfo& gameInfo) const;
};

// Makes the canvas the heads-up display is laid out on: portrait reference 1080 x 1920, matching
// width and height equally, so that it scales with the window. Higher sorting orders draw on top.
Engine::GameObject& CreateHudCanvas(int sortingOrder = 0, const char* name = HudCanvasName);

// Builds the heads-up display under a canvas, during a scene build: the top bar with coins, grols and
// gems, the level with its two arrow buttons, the enemy's health bar with its text, and the damage per
// second and tap damage just above the window bar (BuildGameWindows). Everything hangs from the top or bottom
// edge by anchors and the middle of the screen stays free for the enemy; only the buttons and the top bar
// take presses.
Hud BuildHud(Engine::Transform& canvas, const HudSources& sources);

// A look of a button that follows some state: shown at once, then brought up to date every frame.
class ButtonLook : public Engine::Component {
public:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

protected:
    virtual void Apply() = 0;
};

// Dims a button's image while the button is not interactable, as phone interfaces do.
class ButtonStateTint final : public ButtonLook {
public:
    struct Fields {
        Engine::Handle<Engine::Button> button; // the button whose state is shown
        Engine::Handle<Engine::Image> image;   // the image that is tinted
        Engine::Color interactableColor{1, 1, 1, 1};
        Engine::Color disabledColor{0.55f, 0.55f, 0.6f, 0.45f};
    };
    Fields fields;

protected:
    void Apply() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

// Lights a window bar's button while the window it toggles is open.
class ToggleButtonMark final : public ButtonLook {
public:
    struct Fields {
        Engine::Handle<Idle::Game::UI::RetractableDisplayingWindow> bar;
        Engine::Handle<Idle::Game::UI::Window> window; // the button's window
        Engine::Handle<Engine::Image> image;           // the button's face
        Engine::Sprite open;
        Engine::Sprite closed;
    };
    Fields fields;

protected:
    void Apply() override;
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Idle::Content
