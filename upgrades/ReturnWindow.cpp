/*
 * Works out what an absence earned, shows it and pays it out. ShowIfAway computes the earnings
 * once from level, damage and miner shares; Render and Pay then use that stored result, so changes
 * while the window is open do not alter the amounts. Both buttons lead to Collect, which pays
 * first and closes second, and Close pays the plain amount for an absence still pending. Init must
 * come first, since without a game state nothing is shown or paid.
 */
#include "upgrades/ReturnWindow.h"

#include "battle/EnemySpawner.h"
#include "engine/GameObject.h"
#include "services/Audio.h"
#include "services/Localization.h"
#include "ui/Reference.h"
#include "upgrades/CatalystData.h"
#include "upgrades/RewardVideo.h"
#include "upgrades/RowText.h"

#include <algorithm>
#include <cmath>

namespace Idle::Game::UI {
namespace {

using VeskoLibrary::UI::Require;

// The localised text of key with {0} and {1} filled in.
std::string Filled(const std::string& key, const std::string& first, const std::string& second = {}) {
    // Replaces the first occurrence of each mark, three characters long; a mark the translation
    // lacks is skipped.
    std::string text = GameSpace::LocalizedText(key);
    for (const auto& [mark, value] : {std::pair{"{0}", first}, std::pair{"{1}", second}}) {
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, 3, value);
    }
    return text;
}

} // namespace

std::string ReturnWindow::DurationText(double seconds) {
    // Negative time counts as zero and part minutes are dropped: 25950 s gives 432 minutes, shown
    // as 7 h 12 m, and 59 s gives 0 m.
    const auto minutes = static_cast<long long>(std::max(seconds, 0.0) / 60);
    const std::string hours = Joined({std::to_string(minutes / 60), " ", GameSpace::LocalizedText("Away_HourUnit")});
    const std::string rest = Joined({std::to_string(minutes % 60), " ", GameSpace::LocalizedText("Away_MinuteUnit")});
    if (minutes < 60) return rest;
    return minutes % 60 == 0 ? hours : Joined({hours, " ", rest});
}

void ReturnWindow::Init(Game::GameInfo& gameInfo) {
    _gameInfo = &gameInfo;
    _enemies = Data::SharedEnemyDataFolder(EnemySpawner::_pathItemsEnemy);
    // The coin miner's StartValue serves as points per level for both miners. Without that asset
    // it stays 0 and the shares stay at their base.
    for (const auto& asset : Data::LoadCatalystDataFolder())
        if (asset->CatalystType == CatalystType::CoinMiner) _minerPoints = asset->StartValue;
    _collectClick = Require(away._collectButton).OnClick.Connect([this] { Collect(1); });
    _doubleClick = Require(away._collectDoubleButton).OnClick.Connect([this] {
        ShowRewardVideo(*this, &ReturnWindow::CollectDouble);
    });
}

void ReturnWindow::OnEnable() {
    CenteredWindow::OnEnable();
    // Not counted in the daily limit on videos: only whether one is ready matters here.
    _readiness = FollowRewardVideoReadiness([this](bool ready) {
        if (Engine::Button* button = away._collectDoubleButton.Get()) button->SetInteractable(ready);
    });
}

void ReturnWindow::OnDisable() {
    _readiness.Disconnect();
    CenteredWindow::OnDisable();
}

OfflineFarm ReturnWindow::Farm() const {
    const GameLevel& level = Require(away._gameLevel);
    const bool boss = Require(away._levelInformation).IsBoss();
    // A boss level counts as the one before it, so a boss on 10 gives 9; the lower bound keeps a
    // boss on level 1 at 1.
    return {std::max(1, level.Value() - (boss ? 1 : 0)), Require(away._damageDealer).GrossValue(), _enemies};
}

OfflineShares ReturnWindow::Shares() const {
    auto& catalysts = _gameInfo->Catalysts();
    return OfflineShares::Of(catalysts.FindOrCreate(CatalystType::CoinMiner).UpgradeNumber(),
                             catalysts.FindOrCreate(CatalystType::GrolMiner).UpgradeNumber(), _minerPoints);
}

void ReturnWindow::ShowIfAway() {
    // The _shown flag keeps a second call from recomputing the earnings or opening the window
    // again.
    if (!_gameInfo || _shown || !_gameInfo->PendingAbsence()) return;
    _earnings = OfflineEarnings::Compute(Farm(), *_gameInfo->PendingAbsence(), Shares());
    _shown = true;
    Render();
    if (WindowsStorage* storage = away._windowsStorage.Get()) {
        storage->AddWindow(*this);
    } else {
        Open(nullptr);
    }
}

void ReturnWindow::Render() {
    // The conditional makes a temporary optional, which this reference keeps alive to the end of
    // the method.
    const auto& absence = _gameInfo ? _gameInfo->PendingAbsence() : std::nullopt;
    if (!absence) return;
    Require(away._tmpAway).SetText(
        Filled("Away_Title", DurationText(absence->awaySeconds), DurationText(Absence::CapSeconds)));
    Require(away._tmpCoins).SetText(CaptionedValue("Away_Coins", Joined({"+", _earnings.coins.ToString()})));
    Require(away._tmpGrols).SetText(CaptionedValue("Away_Grols", Joined({"+", _earnings.grols.ToString()})));
    Require(away._tmpModules).SetText(CaptionedValue("Away_Modules", Joined({"+", ScientificNotation(_earnings.moduleRoom).ToString()})));
    double boosted = 0;
    // Takes the longest run, not the sum: runs of 3600 s and 7200 s show as 2 h.
    for (const BoosterRun& run : absence->boosters) boosted = std::max(boosted, run.seconds);
    Require(away._tmpBoosters).SetText(CaptionedValue("Away_Boosters", DurationText(boosted)));
}

void ReturnWindow::ChangeLocalization() {
    CenteredWindow::ChangeLocalization();
    Render();
}

void ReturnWindow::Pay(int times) {
    if (!_gameInfo || !_gameInfo->PendingAbsence()) return;
    // The factor scales coins and grols; module room is passed on unscaled.
    const ScientificNotation factor(times);
    (void)_gameInfo->Collect(_earnings.coins * factor, _earnings.grols * factor, _earnings.moduleRoom);
    GameSpace::Sounds::Play(TypeSound::Purchase);
}

void ReturnWindow::Collect(int times) {
    // Must precede closing: Close pays once for a pending absence, so the double would otherwise
    // be lost.
    Pay(times);
    // Close clears _shown, so a collect that arrives afterwards does not close the window twice.
    if (!_shown) return;
    if (WindowsStorage* storage = away._windowsStorage.Get(); storage && storage->ActiveWindow() == this) {
        storage->CloseWindow(*this, nullptr);
    } else {
        Close(nullptr);
    }
}

void ReturnWindow::Close(std::function<void()> callback) {
    Pay(1); // closed without choosing: the plain amount
    _shown = false;
    // The end of closing may come when the window is gone, and the callback itself may destroy it,
    // so the window is looked up through a handle after the callback has run.
    CenteredWindow::Close([self = Engine::Handle<ReturnWindow>(this), callback = std::move(callback)] {
        if (callback) callback();
        if (ReturnWindow* window = self.Get()) window->GetGameObject().SetActive(false);
    });
}

void ReturnWindow::OnCloned(const Engine::CloneMap& map) {
    CenteredWindow::OnCloned(map);
    // Pointers to the handles, so that the fields themselves are remapped and not copies.
    for (auto* label : {&away._tmpAway, &away._tmpCoins, &away._tmpGrols, &away._tmpModules, &away._tmpBoosters})
        map.Remap(*label);
    map.Remap(away._collectButton);
    map.Remap(away._collectDoubleButton);
    map.Remap(away._damageDealer);
    map.Remap(away._gameLevel);
    map.Remap(away._levelInformation);
    map.Remap(away._windowsStorage);
}

} // namespace Idle::Game::UI
