/*
 * Checks the closed form for time away against the simulated game and turns the results into a
 * Markdown report with one verdict. RunOfflineCheck gathers the numbers in three parts: farms left
 * running beside the formula for the same game, the ratio that shows the cap, and one
 * policy-driven game for each player profile. WriteOfflineReport only reads that result, so
 * playing and judging stay apart. Formula and CoinsEarned look up components in the current world,
 * so they need a living SimGame.
 */
#include "sim/OfflineCheck.h"

#include "battle/EnemySpawner.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "sim/BalanceLog.h"
#include "sim/BalancePolicy.h"
#include "sim/DataFolder.h"
#include "sim/PlayerProfile.h"
#include "sim/SimGame.h"
#include "state/AesEncryption.h"
#include "state/CipherSettings.h"
#include "state/SavedGame.h"
#include "state/Statistics.h"
#include "upgrades/OfflineEarnings.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace Idle::Sim {
namespace {

using Game::ScientificNotation;

constexpr int Frontier = 60; // the farm stands one level below it, so that kills do not move it
constexpr int TurretUpgrades = 90; // a small enemy takes 2 ticks there, a medium one 3, a large one 6
constexpr double AwayHours = 8;
constexpr double ProfileHours = 2; // online play before the player leaves

double Number(ScientificNotation value) {
    return value.Mantissa() * std::pow(10.0, value.Order());
}

// Stores the farm's game in the folder: the frontier, one turret, nothing else.
void StoreFarmGame(const std::filesystem::path& folder) {
    // SimGame configures the cipher from this same file, so the save is written and read back with
    // one set of settings.
    AesEncryption::Configure(Engine::Resources::Root() / CipherSettings::RelativePath);
    Engine::Preferences preferences(folder / Engine::Preferences::FileName);
    // The installed pointer refers to a local object, so it has to be taken out again before this
    // function ends.
    Engine::Preferences::Install(&preferences);
    auto document = Game::SavedGame::CreateStartSavedData();
    document.Level = {Frontier - 1, Frontier};
    document.Armament.ListItemWeapon = {{"Turret1", TurretUpgrades, 0}};
    const bool saved = Game::SavedGame().Save(document, false);
    // The write runs in the background; waiting lets it finish before the preferences go away and
    // SimGame opens the same file.
    preferences.WaitForBackgroundSave();
    Engine::Preferences::Install(nullptr);
    // Thrown only after the uninstall, so that a failure leaves no dangling preferences pointer
    // behind.
    if (!saved) throw std::runtime_error("the farm's game could not be stored");
}

// Both durations get the same value, so no time is cut off here. CappedRatio goes through
// Absence::Measure instead, because there the cap itself is under test.
Game::Absence Away(double seconds) {
    Game::Absence absence;
    absence.awaySeconds = absence.countedSeconds = seconds;
    return absence;
}

// What the closed form says the game on the field earns, for an absence.
Game::OfflineEarnings Formula(const Game::Absence& absence, Game::OfflineShares shares) {
    // Reads the level and damage as they are at this moment, so callers must take it at the point
    // they want to compare from. A boss is not farmed: with one on the field at level 100 the farm
    // is level 99, and the result never drops below 1.
    const auto& level = SimGame::Find<Game::GameLevel>();
    const bool boss = SimGame::Find<Game::LevelInformation>().IsBoss();
    const Game::OfflineFarm farm{std::max(1, level.Value() - (boss ? 1 : 0)),
                                 SimGame::Find<Game::DamageDealer>().GrossValue(),
                                 Game::Data::LoadEnemyDataFolder(Game::EnemySpawner::_pathItemsEnemy)};
    return Game::OfflineEarnings::Compute(farm, absence, shares);
}

// Sums kills and coins over all runs, so the errors are those of the totals and not averages of
// each run's error. Every run gets a fresh folder and its own seed, 1000, 1001 and so on, which
// keeps the result repeatable.
FarmComparison CompareFarm(double step, double hours, int seeds) {
    FarmComparison comparison{hours, seeds};
    for (int run = 0; run < seeds; ++run) {
        // Declared before the game, so the folder is still there while the game's destructor shuts
        // it down.
        const DataFolder folder;
        StoreFarmGame(folder.Path());
        SimGame game(step, 1000 + static_cast<unsigned long long>(run), folder.Path());
        if (!game.Press("Previous Level Button")) throw std::runtime_error("the farm could not step down");
        game.Wait(1); // the enemy of the level below is on the field
        int kills = 0;
        // The handler writes to kills by reference; kills is declared first and so outlives the
        // connection object.
        auto counted = SimGame::Find<Game::EnemyHealth>().OnDestroy.Connect([&kills] { ++kills; });
        const double coins = Number(SimGame::State().Coins().Value());
        // Taken before the long wait, so the formula starts from the same state as the played
        // hours.
        const auto formula = Formula(Away(hours * 3600), {100, 100});
        game.Wait(hours * 3600);
        comparison.killsPlayed += kills;
        comparison.coinsPlayed += Number(SimGame::State().Coins().Value()) - coins;
        comparison.killsFormula += formula.kills;
        comparison.coinsFormula += Number(formula.coins);
    }
    return comparison;
}

// Uses the running total of coins earned and not the balance, which falls whenever the policy buys
// something. CompareFarm can use the balance because nothing is bought there.
double CoinsEarned() {
    return Number(Game::FromJson(SimGame::State().Statistics().Total().CoinsEarned)); // across relaunches
}

OnlineComparison CompareOnline(double step, unsigned long long seed, const PlayerProfile& profile) {
    const DataFolder folder;
    SimGame game(step, seed, folder.Path());
    BalanceLog log;
    PolicySettings settings;
    settings.profile = profile;
    BalancePolicy policy(game, log, settings);
    // The mark is absolute game time, not a duration. Rounds are not cut short, so play can run
    // past the mark by part of a round.
    const auto playUntil = [&](double hours) {
        while (game.Time() < hours * 3600) policy.PlayRound();
    };
    playUntil(ProfileHours);
    OnlineComparison comparison{profile.name, ProfileHours};
    // Both absences are valued at the moment of leaving; after more play the level and damage
    // would be different.
    comparison.awayBase = Number(Formula(Away(AwayHours * 3600), {}).coins);
    comparison.awayTop = Number(Formula(Away(AwayHours * 3600), {100, 100}).coins);
    // What staying would have earned instead: the player's own next 1.5 and 3 hours of play.
    const double start = CoinsEarned();
    // Both spans count from the same start: play goes on to hour 3.5 and then to hour 5, so the 3
    // hour figure includes the first 1.5 hours.
    playUntil(ProfileHours + 1.5);
    comparison.online90 = CoinsEarned() - start;
    playUntil(ProfileHours + 3);
    comparison.online180 = CoinsEarned() - start;
    return comparison;
}

// The cap, on the shipped enemies: a day away pays what 8 hours pay.
double CappedRatio() {
    const Game::OfflineFarm farm{Frontier - 1, ScientificNotation(90),
                                 Game::Data::LoadEnemyDataFolder(Game::EnemySpawner::_pathItemsEnemy)};
    // One hour in units of 100 ns: 3600 s times 10,000,000.
    const std::int64_t hour = 36'000'000'000;
    const auto day = Game::Absence::Measure(hour, hour + 24 * hour, {});
    const auto eight = Game::Absence::Measure(hour, hour + 8 * hour, {});
    // The farm is the same on both sides, so only the counted time can differ. The ratio is 1 with
    // the cap, and would be about 3 if all 24 hours counted.
    return Number(Game::OfflineEarnings::Compute(farm, *day, {}).coins) /
           Number(Game::OfflineEarnings::Compute(farm, *eight, {}).coins);
}

std::string Percent(double share) {
    std::ostringstream text;
    text << std::showpos << std::fixed << std::setprecision(2) << share * 100 << " %";
    return text.str();
}

} // namespace

OfflineCheckResult RunOfflineCheck(double step, unsigned long long seed) {
    OfflineCheckResult result;
    // The farm runs use their own fixed seeds, so the seed argument only affects the online
    // comparisons below.
    result.farms.push_back(CompareFarm(step, 1, 8));
    result.farms.push_back(CompareFarm(step, 8, 2));
    result.cappedRatio = CappedRatio();
    for (const PlayerProfile& profile : PlayerProfiles()) result.online.push_back(CompareOnline(step, seed, profile));
    return result;
}

bool WriteOfflineReport(std::ostream& out, const OfflineCheckResult& result) {
    bool met = true;
    out << "## Time away: the closed form against the game left open on level " << Frontier - 1 << "\n\n"
        << "| hours | runs | kills played | kills by the formula | error | coins played | coins by the formula | error |\n"
        << "|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const FarmComparison& farm : result.farms) {
        out << "| " << farm.hours << " | " << farm.seeds << " | " << std::fixed << std::setprecision(0)
            << farm.killsPlayed << " | " << farm.killsFormula << " | " << Percent(farm.KillsError()) << " | "
            << farm.coinsPlayed << " | " << farm.coinsFormula << " | " << Percent(farm.CoinsError()) << " |\n"
            << std::defaultfloat;
        // A farm without played kills or coins divides by zero; the resulting infinity or NaN
        // fails these comparisons, so the target counts as missed.
        met = met && std::abs(farm.KillsError()) <= 0.01 && std::abs(farm.CoinsError()) <= 0.02;
    }
    // The tolerance only absorbs floating-point rounding in the division.
    const bool capped = std::abs(result.cappedRatio - 1) < 1e-9;
    met = met && capped;
    out << "\n24 hours away pay " << result.cappedRatio << " times what 8 hours pay: "
        << (capped ? "the cap holds" : "THE CAP DOES NOT HOLD") << ".\n\n"
        << "## Time away against online play (8 h away after " << ProfileHours
        << " h of play, against what the next 1.5 and 3 hours of that play earn)\n\n"
        << "| player | 8 h away, base shares | in hours of play | 8 h away, miners at the top | in hours of play |\n"
        << "|---|---:|---:|---:|---:|\n";
    for (const OnlineComparison& online : result.online) {
        // Hours of the player's own play that earn as much, from its next 1.5 and 3 hours.
        const double base = online.online90 > 0 ? 1.5 * online.awayBase / online.online90 : INFINITY;
        const double top = online.online180 > 0 ? 3 * online.awayTop / online.online180 : INFINITY;
        // Comparing coins is the same test as at most 1.5 h and 3 h, without a division. If 8 h
        // away pay 400 and the next 1.5 h earn 600, the table shows 1.5 * 400 / 600 = 1 h, which
        // passes.
        const bool ok = online.awayBase <= online.online90 && online.awayTop <= online.online180;
        met = met && ok;
        out << "| " << online.profile << " | " << std::setprecision(3) << online.awayBase << " | " << base << " h"
            << " | " << online.awayTop << " | " << top << " h" << (ok ? "" : " (too much)") << " |\n";
    }
    out << "\nTargets: kills within 1 % and coins within 2 %; 8 h away worth at most 1.5 h of play (3 h with "
           "both miners at the top): "
        << (met ? "met" : "MISSED") << ".\n";
    return met;
}

} // namespace Idle::Sim
