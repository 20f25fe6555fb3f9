#pragma once

#include "battle/DamageDealer.h"
#include "battle/EnemyHealth.h"
#include "battle/EnemySpawner.h"
#include "battle/TapOnField.h"
#include "battle/GameLevel.h"
#include "battle/LevelInformation.h"
#include "battle/LevelProgressAnalytics.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "game/AchievementWatch.h"
#include "game/PlayRecorder.h"
#include "state/GameInfo.h"
#include "ui/CurrencyDisplay.h"
#include "ui/CurrencyScnDisplay.h"
#include "upgrades/ArmamentWindow.h"
#include "upgrades/CatalystsWindow.h"
#include "upgrades/ModulesWindow.h"
#include "ui/SaveResultDisplay.h"
#include "upgrades/AdsRewardCoins.h"
#include "upgrades/BoosterActivator.h"
#include "upgrades/ReturnWindow.h"
#include "upgrades/ShopWindow.h"

#include <memory>

namespace Idle::Game {

// The composition root of the game scene: its creation step builds the game state from the local
// save and hands it to the battle in a fixed order, which shows the first enemy; it saves the state
// when the application goes to the background, when it quits and when the player presses the save
// button, which then shows whether the save reached the disk and the cloud; while the game plays,
// the state also saves itself on its schedule (GameInfo::Autosave).
class GameSceneInitializer final : public Engine::Component {
public:
    struct Fields {
        Engine::Handle<GameLevel> level;
        Engine::Handle<EnemySpawner> enemySpawner;
        Engine::Handle<LevelInformation> levelInformation;
        Engine::Handle<UI::ArmamentWindow> armamentWindow; // hands its rows to the passive damage
        Engine::Handle<UI::ModulesWindow> modulesWindow;
        Engine::Handle<UI::CatalystsWindow> catalystsWindow; // applies the saved boosts
        Engine::Handle<UI::CurrencyScnDisplay> coinsDisplay;
        Engine::Handle<UI::CurrencyScnDisplay> grolsDisplay;
        Engine::Handle<UI::CurrencyDisplay> gemsDisplay;
        Engine::Handle<Engine::Button> _saveButton;              // saves when pressed
        Engine::Handle<UI::SaveResultDisplay> saveResultDisplay; // tells the player how that went
        // Boosters and the shop.
        Engine::Handle<UI::ShopWindow> shopWindow;
        Engine::Handle<UI::AdsRewardCoins> adsRewardCoins;
        Engine::Handle<BoosterActivator> boosterActivator;
        // The statistics count taps and kills; cores and achievements multiply the turret damage.
        Engine::Handle<TapOnField> tapOnField;
        Engine::Handle<EnemyHealth> enemyHealth;
        Engine::Handle<DamageDealer> damageDealer;
        Engine::Handle<UI::ReturnWindow> returnWindow; // what time away earned, shown on return
    };
    Fields fields;

    // The game state (nullptr before the start-up has made it).
    [[nodiscard]] Idle::Game::GameInfo* GameInfo() const { return _gameInfo.get(); }
    // The numbers of relaunching, read at the start-up.
    [[nodiscard]] const RelaunchRules& Rules() const { return _rules; }
    // The achievements and their progress (nullptr before the start-up has made them).
    [[nodiscard]] const AchievementWatch* Achievements() const { return _achievements.get(); }
    // The ids of the achievements that the start-up itself earned, in order (for the toast).
    [[nodiscard]] const std::vector<std::string>& EarnedAtStart() const { return _earnedAtStart; }

    // The start-up. It catches nothing: a failing step stops it, and the later steps do not run.
    void Awake() override;
    // Counts the frame's play time toward the autosave; not while in the background.
    void Update() override;
    // Saves when sent to the background; coming back measures the time away and shows what it earned.
    void OnApplicationPause(bool paused) override;
    // Saves.
    void OnApplicationQuit() override;
    // What the save button does: saves locally and to the cloud, and shows the result.
    UI::SaveResult SaveByPlayer();

private:
    // False when the local store could not be written.
    bool Save();

    // The rewarded-ads front, before any ad button can ask for a video.
    static void StartAdvertisements();
    // The statistics, the achievements and the permanent damage factor follow the play.
    void InitCareer();
    void ApplyDamageFactor();
    // The shop's offers receive the game state.
    void InitShopWindow();
    // The reward button finds its running booster; the activator starts removing expired ones.
    void InitBoosters();

    std::unique_ptr<Idle::Game::GameInfo> _gameInfo;
    Engine::ScopedConnection _saveClick; // lets go of the save button with this component
    // Declared after the state it follows, so that it lets go of the level record first.
    std::unique_ptr<Analytics::LevelProgressAnalytics> _levelProgressAnalytics;
    RelaunchRules _rules;
    std::unique_ptr<PlayRecorder> _playRecorder;
    std::unique_ptr<AchievementWatch> _achievements;
    Engine::ScopedConnection _achievementEarned;
    std::vector<std::string> _earnedAtStart;
    bool _started = false;
};

} // namespace Idle::Game
