#include "sim/BalancePolicy.h"

#include "content/CareerWindows.h"
#include "content/GameWindows.h"
#include "game/Relauncher.h"
#include "content/Hud.h"
#include "core/ScientificNotation.h"
#include "upgrades/ArmamentWindow.h"
#include "upgrades/CatalystsWindow.h"
#include "upgrades/ItemModule.h"
#include "upgrades/ModulesWindow.h"
#include "upgrades/RowNames.h"

#include <algorithm>
#include <cmath>

namespace Idle::Sim {

namespace {

using Game::ScientificNotation;
using Game::UI::ItemArmament;

// log10 of a big number; -inf for zero.
double Log10(ScientificNotation value) {
    if (value.IsZero()) return -INFINITY;
    return std::log10(value.Mantissa()) + value.Order();
}

double ToDouble(ScientificNotation value) {
    return std::pow(10.0, Log10(value));
}

// a / b for big numbers, as a double (they may lie far beyond the range of double).
double Ratio(ScientificNotation a, ScientificNotation b) {
    return std::pow(10.0, Log10(a) - Log10(b));
}

struct TurretChoice {
    ItemArmament* row = nullptr;
    double damagePerCoin = 0;
};

// The offered turret whose next single upgrade adds the most damage per coin.
TurretChoice BestTurret() {
    TurretChoice best;
    for (const auto& handle : SimGame::Find<Game::UI::ArmamentWindow>().Rows()) {
        ItemArmament* row = handle.Get();
        if (!row || !row->GetGameObject().ActiveSelf()) continue;
        const double modules = row->SavedData()->CountModules();
        const ScientificNotation added = row->ArmamentData()->Damage * (1.0 + 0.25 * modules);
        const double perCoin = Ratio(added, row->UpgradeCostNextLevel());
        if (!best.row || perCoin > best.damagePerCoin) best = {row, perCoin};
    }
    return best;
}

bool IsBossLevel(int level) {
    return level % Game::LevelInformation::BossEveryLevels == 0;
}

// Seconds a player needs to press a level arrow once.
constexpr double PressSeconds = 0.2;
// A better level or currency must pay this much more before the player changes to it.
constexpr double Hysteresis = 1.2;

} // namespace

BalancePolicy::BalancePolicy(SimGame& game, BalanceLog& log, PolicySettings settings)
    : _game(game), _log(log), _settings(std::move(settings)), _model(FarmingModel::FromGameData()) {}

void BalancePolicy::PlayRound() {
    if (_settings.profile.relaunches) TryRelaunch();
    if (_settings.profile.usesBoosters) UseBoosters();
    WatchBoss();
    BuyTurrets();
    SpendGrols();
    if (_settings.profile.farmsSmart) ChooseLevel();
    _game.Tap(_settings.thinkSeconds, TapsPerSecond());
    const auto& dealer = SimGame::Find<Game::DamageDealer>();
    const auto& state = SimGame::State();
    const int level = SimGame::Find<Game::GameLevel>().MaxLevelPassed();
    const int best = std::max(level, state.Statistics().Total().HighestLevel);
    _log.samples.push_back({_game.Time(), level, Log10(state.Coins().Value()), Log10(dealer.GrossValue()), best});
}

double BalancePolicy::TapsPerSecond() const {
    if (_settings.profile.tapsUntilFirstPurchase && !_log.purchases.empty()) return 0;
    return _settings.profile.tapsPerSecond;
}

Firepower BalancePolicy::Power() const {
    return {ToDouble(SimGame::Find<Game::DamageDealer>().GrossValue()),
            ToDouble(SimGame::Find<Game::TapDamageDealer>().Value()), TapsPerSecond()};
}

double BalancePolicy::EffectiveDamage() const {
    const Firepower power = Power();
    return power.turretDps + power.tapsPerSecond * power.tapDamage;
}

void BalancePolicy::WatchBoss() {
    const auto& level = SimGame::Find<Game::GameLevel>();
    const int max = level.MaxLevelPassed();
    const int current = level.Value();
    const auto& flow = SimGame::Find<Game::LevelInformation>();
    if (_farmingBelow == 0 && flow.IsBoss() && current == max) {
        BalanceLog::Boss& boss = _log.bosses[max];
        boss.level = max;
        if (boss.reached < 0) boss.reached = _game.Time();
        const double health = ToDouble(SimGame::Find<Game::EnemyHealth>().Value());
        _bossHealth = std::max(_bossHealth, health);
        if (health / EffectiveDamage() > _settings.bossPatience) {
            ++boss.retreats;
            _farmingBelow = max;
            if (!_settings.profile.farmsSmart) GoToLevel(max - 1); // the smart player chooses its level
        }
        return;
    }
    if (_farmingBelow != 0 && _bossHealth / EffectiveDamage() < _settings.bossReturn) {
        _farmingBelow = 0;
        GoToLevel(max);
        return;
    }
    // A boss passed: remember when, and forget its health.
    for (auto& [bossLevel, boss] : _log.bosses) {
        if (boss.beaten < 0 && max > bossLevel) {
            boss.beaten = _game.Time();
            _bossHealth = 0;
            _log.Goal(_game.Time());
        }
    }
}

bool BalancePolicy::SavesForGrols() const {
    const auto& state = SimGame::State();
    const double total = ToDouble(SimGame::Find<Game::DamageDealer>().GrossValue());
    const GrolChoice module = BestModule(state.Armament().Modules.IsPlentyRoom());
    const GrolChoice catalyst = BestCatalyst(total);
    const double perGrol = std::max(module.gain, catalyst.gain);
    const TurretChoice turret = BestTurret();
    if (perGrol <= 0 || !turret.row) return false;
    const int max = SimGame::Find<Game::GameLevel>().MaxLevelPassed();
    const int top = _farmingBelow != 0 || IsBossLevel(max) ? max - 1 : max;
    const Firepower power = Power();
    const LevelIncome coins = _model.At(top, max, power);
    const LevelIncome grols = _model.At(_model.Best(false, top, max, power), max, power);
    // Damage per second won per second of farming, either way.
    const double byCoins = turret.damagePerCoin * coins.coinsPerSecond * state.Boosters().Multiplier();
    const double byGrols = perGrol * grols.grolsPerSecond;
    return _savingForGrols ? byGrols * Hysteresis > byCoins : byGrols > byCoins * Hysteresis;
}

void BalancePolicy::ChooseLevel() {
    const auto& level = SimGame::Find<Game::GameLevel>();
    const int max = level.MaxLevelPassed();
    const int current = level.Value();
    if (_farmingBelow == 0 && current == max && SimGame::Find<Game::LevelInformation>().IsBoss()) return;
    _savingForGrols = SavesForGrols();
    const bool blocked = _farmingBelow != 0;
    const int top = blocked || IsBossLevel(max) ? max - 1 : max;
    const Firepower power = Power();
    int target = max;
    if (_savingForGrols) {
        target = _model.Best(false, top, max, power);
        // Where the frontier pays grols nearly as well, playing there also moves the player on (a
        // strong player after a relaunch would otherwise farm level 1 for good); a player who
        // relaunches pushes on for half the grols, and once the relaunch is unlocked for a
        // twentieth, as its cores come only from new levels (for half of them its runs stood at
        // boss 800 for hours, farming below).
        const bool unlocked = _settings.profile.relaunches && SimGame::Find<Game::Relauncher>().IsUnlocked();
        const double push = unlocked ? 20 : _settings.profile.relaunches ? 2 : Hysteresis;
        if (top == max &&
            _model.At(max, max, power).grolsPerSecond * push >= _model.At(target, max, power).grolsPerSecond)
            target = max;
    } else if (blocked)
        target = _model.Best(true, top, max, power);
    if (target == current || target < 1) return;
    if (current <= top) {
        const LevelIncome here = _model.At(current, max, power);
        const LevelIncome there = _model.At(target, max, power);
        const double gain = _savingForGrols ? there.grolsPerSecond / std::max(1e-300, here.grolsPerSecond)
                                            : there.coinsPerSecond / std::max(1e-300, here.coinsPerSecond);
        if (gain < Hysteresis && !(target == max && !blocked)) return;
    }
    GoToLevel(target);
}

void BalancePolicy::GoToLevel(int target) {
    auto& level = SimGame::Find<Game::GameLevel>();
    int presses = 0;
    while (level.Value() > target && _game.Press(Content::PreviousLevelButtonName)) ++presses;
    while (level.Value() < target && _game.Press(Content::NextLevelButtonName)) ++presses;
    if (presses > 0) _game.Wait(presses * PressSeconds);
}

void BalancePolicy::BuyTurrets() {
    TurretChoice best = BestTurret();
    auto& coins = SimGame::State().Coins();
    if (!best.row || coins.Value() < best.row->CurrentUpgradeCost()) return;
    _game.Click(Content::TurretsButtonName);
    _game.Wait(0.4);
    for (int bought = 0; best.row && bought < 200 && coins.Value() >= best.row->CurrentUpgradeCost();
         ++bought) {
        const ArmamentType type = best.row->ArmamentData()->ArmamentType;
        const bool first = best.row->SavedData()->UpgradeNumber() == 0;
        const double before = ToDouble(SimGame::Find<Game::DamageDealer>().GrossValue());
        if (!_game.Press(Game::UI::UpgradeButtonName(type))) break;
        CountGoal(before);
        // The first run's unlocks; a relaunch buys them again.
        if (first) _log.turretUnlocks.emplace(static_cast<int>(type), _game.Time());
        ++_log.turretUpgrades;
        _log.Purchase(_game.Time());
        best = BestTurret();
    }
    _game.Click(Content::TurretsButtonName);
    _game.Wait(0.4);
}

void BalancePolicy::SpendGrols() {
    auto& state = SimGame::State();
    if (state.Grols().Value() < ScientificNotation(Game::UI::ItemModule::Price)) return;
    const double total = ToDouble(SimGame::Find<Game::DamageDealer>().GrossValue());
    if (total <= 0) return;
    const GrolChoice module = BestModule(state.Armament().Modules.IsPlentyRoom());
    const GrolChoice catalyst = BestCatalyst(total);
    if (module.button.empty() && catalyst.button.empty()) return;
    const bool fit = module.gain >= catalyst.gain && !module.button.empty();
    const GrolChoice& choice = fit ? module : catalyst;
    if (!fit && state.Grols().Value() < choice.price) return; // saving up for the catalyst
    const char* window = fit ? Content::ModulesButtonName : Content::CatalystsButtonName;
    _game.Click(window);
    _game.Wait(0.4);
    // Modules go on one after another while room and grols last; a catalyst level at a time.
    for (double before = ToDouble(SimGame::Find<Game::DamageDealer>().GrossValue()); _game.Press(choice.button);
         before = ToDouble(SimGame::Find<Game::DamageDealer>().GrossValue())) {
        CountGoal(before);
        ++(fit ? _log.modulesFitted : _log.catalystLevels);
        _log.Purchase(_game.Time());
        if (!fit) break;
    }
    _game.Click(window);
    _game.Wait(0.4);
}

void BalancePolicy::CountGoal(double damageBefore) {
    const double after = ToDouble(SimGame::Find<Game::DamageDealer>().GrossValue());
    if (after >= damageBefore * 1.01) _log.Goal(_game.Time());
}

void BalancePolicy::TryRelaunch() {
    const auto& relauncher = SimGame::Find<Game::Relauncher>();
    const int highest = relauncher.RunHighestLevel();
    if (highest > _runBest) {
        _runBest = highest;
        _runBestSince = _game.Time();
    }
    if (!relauncher.IsUnlocked()) return;
    const ScientificNotation owned = SimGame::State().Career().Cores();
    const ScientificNotation gained = relauncher.CoresGained();
    const bool stuck = _game.Time() - _runBestSince >= 3600;
    if (gained.IsZero() || (gained < owned && !stuck)) return;
    // As a player does it: the settings, the relaunch window, its button and the confirmation.
    _game.Press(Content::SettingsButtonName);
    _game.Wait(0.6);
    _game.Press(Content::OpenRelaunchButtonName);
    _game.Wait(0.6);
    _game.Press(Content::RelaunchButtonName);
    _game.Wait(0.2);
    if (!_game.Press(Content::ConfirmRelaunchButtonName)) return;
    _game.Wait(1); // the game scene starts again
    _log.relaunches.push_back({_game.Time(), highest, Log10(gained), Log10(SimGame::State().Career().Cores()), stuck});
    _log.Goal(_game.Time());
    _farmingBelow = 0;
    _bossHealth = 0;
    _savingForGrols = false;
    _runBest = 1;
    _runBestSince = _game.Time();
}

BalancePolicy::GrolChoice BalancePolicy::BestModule(bool room) const {
    GrolChoice best;
    if (!room) return best;
    for (const auto& handle : SimGame::Find<Game::UI::ArmamentWindow>().Rows()) {
        const ItemArmament* row = handle.Get();
        if (!row || row->SavedData()->UpgradeNumber() == 0) continue;
        // A module adds a quarter of the turret's damage without modules.
        const double modules = row->SavedData()->CountModules();
        const double gain = ToDouble(row->Damage()) / (1 + 0.25 * modules) * 0.25 / Game::UI::ItemModule::Price;
        if (gain > best.gain)
            best = {Game::UI::FitModuleButtonName(row->ArmamentData()->ArmamentType), gain,
                    ScientificNotation(Game::UI::ItemModule::Price)};
    }
    return best;
}

BalancePolicy::GrolChoice BalancePolicy::BestCatalyst(double turretDamage) const {
    GrolChoice best;
    const double boost = SimGame::Find<Game::DamageDealer>().Boost();
    for (const auto& handle : SimGame::Find<Game::UI::CatalystsWindow>().fields._listCatalysts) {
        const Game::UI::ItemCatalyst* row = handle.Get();
        if (!row || !row->CatalystData()) continue;
        // The miners pay only for time away, which a player who plays on never has.
        const CatalystType type = row->CatalystType();
        if (type != CatalystType::TapDamage && type != CatalystType::MainDamage) continue;
        // The damage per second one more level adds: a share of the unboosted turret damage, or of
        // the turrets' share of the taps.
        const double base = row->CatalystType() == CatalystType::TapDamage
                                ? turretDamage * TapsPerSecond() * Game::TapDamageDealer::TurretShare
                                : turretDamage / boost;
        const double gain = base * row->CatalystData()->StartValue / 100 / ToDouble(row->CurrentUpgradeCost());
        if (gain > best.gain)
            best = {Game::UI::UpgradeButtonName(row->CatalystType()), gain, row->CurrentUpgradeCost()};
    }
    return best;
}

} // namespace Idle::Sim
