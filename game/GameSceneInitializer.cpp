#include "game/GameSceneInitializer.h"

#include "battle/AnalyticsSerivce.h"
#include "battle/SceneReference.h"
#include "upgrades/CareerData.h"
#include "upgrades/RewardedVideoData.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "state/SessionSnapshots.h"
#include "services/Advertisements.h"
#include "state/AndroidGPS.h"

namespace Idle::Game {

void GameSceneInitializer::Awake() {
    StartAdvertisements();

    // The save this session starts from is kept aside first, so that the player can go back to it.
    const Data::JsonSavedData saved = SavedGame().GetData();
    SessionSnapshots::Keep(saved);
    _gameInfo = std::make_unique<Idle::Game::GameInfo>(saved);

    // The turret window builds one row per turret and hands the rows to the passive damage before
    // filling them, so the damage per second is known before the first enemy is shown; the catalyst
    // window then applies the saved tap and turret boosts.
    Require(fields.armamentWindow, *this, "armamentWindow").Init(*_gameInfo);
    Require(fields.modulesWindow, *this, "modulesWindow").Init(*_gameInfo);
    Require(fields.catalystsWindow, *this, "catalystsWindow").Init(*_gameInfo);

    InitShopWindow();

    Require(fields.coinsDisplay, *this, "coinsDisplay").Init(_gameInfo->Coins());
    Require(fields.grolsDisplay, *this, "grolsDisplay").Init(_gameInfo->Grols());
    Require(fields.gemsDisplay, *this, "gemsDisplay").Init(_gameInfo->Gems());

    // The level flow listens before the level is announced, and the enemy groups are loaded before
    // the first spawn, which announcing the level makes.
    Require(fields.levelInformation, *this, "levelInformation").Init(*_gameInfo);
    Require(fields.enemySpawner, *this, "enemySpawner").Init();
    Require(fields.level, *this, "level").Init(_gameInfo->Level());

    InitBoosters();

    // Subscribes only now, so that the start-up itself sends no level event.
    _levelProgressAnalytics = std::make_unique<Analytics::LevelProgressAnalytics>(_gameInfo->Level());

    InitCareer();

    if (Engine::Button* saveButton = fields._saveButton.Get())
        _saveClick = saveButton->OnClick.Connect([this] { (void)SaveByPlayer(); });

    // Last: what the time away earned depends on the turrets' damage and the level shown.
    if (UI::ReturnWindow* away = fields.returnWindow.Get()) {
        away->Init(*_gameInfo);
        away->ShowIfAway();
    }
}

void GameSceneInitializer::Update() {
    if (_gameInfo && !Engine::Application::Current().IsPaused()) {
        _gameInfo->Statistics().AddPlayTime(Engine::Time::DeltaTime());
        _gameInfo->Autosave(Engine::Time::DeltaTime());
    }
}

void GameSceneInitializer::InitCareer() {
    _rules = Data::LoadRelaunchRules();
    _playRecorder = std::make_unique<PlayRecorder>(
        *_gameInfo, Require(fields.tapOnField, *this, "tapOnField"), Require(fields.enemyHealth, *this, "enemyHealth"),
        *Require(fields.levelInformation, *this, "levelInformation").IssuingReward());
    _achievementEarned = _gameInfo->Career().OnAchievementEarned.Connect([this](const std::string& id) {
        const std::string name = "Achievement_" + id;
        AnalyticsSerivce::Track(name, AnalyticsData(1, name));
        if (!_started) _earnedAtStart.push_back(id);
        ApplyDamageFactor();
    });
    ApplyDamageFactor();
    // Last: what the saved counts already reach is earned now, with its event and its factor.
    _achievements = std::make_unique<AchievementWatch>(*_gameInfo, Data::LoadAchievements());
    _started = true;
}

void GameSceneInitializer::ApplyDamageFactor() {
    Require(fields.damageDealer, *this, "damageDealer").SetPermanentFactor(_gameInfo->Career().DamageFactor(_rules));
}

void GameSceneInitializer::StartAdvertisements() {
    if (auto* ads = VeskoLibrary::Ads::Advertisements::Instance()) ads->Init();
}

void GameSceneInitializer::InitShopWindow() {
    Require(fields.shopWindow, *this, "shopWindow").Init(*_gameInfo);
}

void GameSceneInitializer::InitBoosters() {
    _gameInfo->Boosters().Videos().SetLimit(Data::LoadRewardedVideoLimit());
    Require(fields.adsRewardCoins, *this, "adsRewardCoins").Init(_gameInfo->Boosters());
    Require(fields.boosterActivator, *this, "boosterActivator").Init(_gameInfo->Boosters());
}

void GameSceneInitializer::OnApplicationPause(bool paused) {
    if (paused) {
        Save();
    } else if (_gameInfo) {
        _gameInfo->Return();
        if (UI::ReturnWindow* away = fields.returnWindow.Get()) away->ShowIfAway();
    }
}

void GameSceneInitializer::OnApplicationQuit() {
    Save();
}

bool GameSceneInitializer::Save() {
    return _gameInfo && _gameInfo->SaveData();
}

UI::SaveResult GameSceneInitializer::SaveByPlayer() {
    // The cloud copy is sent in the background and answers nothing; what can be told is whether
    // it was sent at all.
    const UI::SaveResult result = !Save() ? UI::SaveResult::Failed
                                  : VeskoLibrary::GPS::AndroidGPS::IsAuthenticated()
                                      ? UI::SaveResult::Saved
                                      : UI::SaveResult::SavedOnDevice;
    if (UI::SaveResultDisplay* display = fields.saveResultDisplay.Get()) display->Show(result);
    return result;
}

} // namespace Idle::Game
