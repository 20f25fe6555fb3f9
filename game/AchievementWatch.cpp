/*
 * Turns changes of the game state into earned achievements. The constructor connects each followed
 * event to Check for one counter, then checks every counter once. Check reads the present value
 * through Progress, compares it with the goals still open and hands the reached ones to the
 * career. Relaunches and Cores have no connection here, so this class checks them by itself only
 * at construction.
 */
#include "game/AchievementWatch.h"

#include <algorithm>
#include <cmath>

namespace Idle::Game {
namespace {

constexpr AchievementCounter AllCounters[] = {
    AchievementCounter::Kills,         AchievementCounter::Taps,          AchievementCounter::BossLevel,
    AchievementCounter::TurretsBought, AchievementCounter::ModulesFitted, AchievementCounter::CatalystLevel,
    AchievementCounter::Relaunches,    AchievementCounter::Cores,         AchievementCounter::VideosWatched,
    AchievementCounter::HoursPlayed,   AchievementCounter::OfflineHours,
};

// Counts turret types with at least one upgrade, not upgrades: levels 5, 0 and 2 count as two.
// FindOrCreate may add a record for a type that has none yet.
int TurretsBought(GameInfo& info) {
    int bought = 0;
    for (int type = 1; type <= 25; ++type)
        if (info.Armament().FindOrCreate(static_cast<ArmamentType>(type)).UpgradeNumber() > 0) ++bought;
    return bought;
}

int HighestCatalyst(GameInfo& info) {
    int highest = 0;
    for (int type = 1; type <= 4; ++type)
        highest = std::max<int>(highest, info.Catalysts().FindOrCreate(static_cast<CatalystType>(type)).UpgradeNumber());
    return highest;
}

} // namespace

AchievementWatch::AchievementWatch(GameInfo& info, AchievementList achievements)
    : _info(info), _achievements(std::move(achievements)) {
    // The handlers hold this object's address, so the connections must not outlive it; that is
    // also why the class cannot be copied.
    _connections.push_back(info.Statistics().OnChange.Connect([this](Statistics::Count c) { CheckStatistic(c); }));
    // Each of the 25 types gets its record here, so that the first purchase of a turret not yet
    // owned is heard too.
    for (int type = 1; type <= 25; ++type)
        _connections.push_back(info.Armament().FindOrCreate(static_cast<ArmamentType>(type))
                                   .OnChangeUpgradeNumber.Connect([this](int, int) { Check(AchievementCounter::TurretsBought); }));
    _connections.push_back(
        info.Armament().Modules.OnChange.Connect([this](int, int) { Check(AchievementCounter::ModulesFitted); }));
    // Income changes this balance as well, so the check runs often; once no catalyst achievement
    // is open, it ends without computing the progress.
    _connections.push_back(
        info.Grols().OnChange.Connect([this](ScientificNotation) { Check(AchievementCounter::CatalystLevel); }));
    // Runs after connecting and covers what the saved state already reaches, including the
    // counters without an event.
    for (const AchievementCounter counter : AllCounters) Check(counter);
}

double AchievementWatch::Progress(AchievementCounter counter) const {
    const Data::JsonSavedCounts& total = _info.Statistics().Total();
    switch (counter) {
    case AchievementCounter::Kills: return static_cast<double>(total.Kills);
    case AchievementCounter::Taps: return static_cast<double>(total.Taps);
    case AchievementCounter::BossLevel: {
        // Boss N has fallen once the highest level reached is above it.
        const int highest = std::max(total.HighestLevel, static_cast<int>(_info.Level().CurrentLevel()));
        // Whole-number division drops the part below a hundred: level 100 gives 99 / 100 = 0,
        // level 101 gives 100 and level 250 gives 200. It must stay in integers until the final
        // multiplication.
        return (highest - 1) / 100 * 100.0;
    }
    case AchievementCounter::TurretsBought: return TurretsBought(_info);
    case AchievementCounter::ModulesFitted: return _info.Armament().Modules.Used();
    case AchievementCounter::CatalystLevel: return HighestCatalyst(_info);
    case AchievementCounter::Relaunches: return _info.Career().Relaunches();
    case AchievementCounter::Cores: {
        const ScientificNotation cores = _info.Career().Cores(); // goals are far below what a double holds
        // The cap keeps the power of ten within the range of a double, so the result stays finite.
        return cores.Order() > 300 ? 1e300 : cores.Mantissa() * std::pow(10.0, cores.Order());
    }
    case AchievementCounter::VideosWatched: return static_cast<double>(total.VideosWatched);
    // The total is in seconds, so 7200 gives 2 hours.
    case AchievementCounter::HoursPlayed: return total.TimePlayed / 3600;
    case AchievementCounter::OfflineHours: return total.OfflineTimeCollected / 3600;
    }
    return 0;
}

void AchievementWatch::Check(AchievementCounter counter) {
    // Minus one means not computed yet, which works because the counts are never below zero.
    double progress = -1; // computed once, and only when an achievement of the counter is open
    for (const AchievementData& achievement : _achievements) {
        // Skipping earned ones here keeps Earn, and the announcement that follows it, to once per
        // achievement.
        if (achievement.Counter != counter || _info.Career().HasAchievement(achievement.Id)) continue;
        if (progress < 0) progress = Progress(counter);
        if (progress >= achievement.Goal) _info.Career().Earn(achievement.Id);
    }
}

// Maps a changed statistic to the one counter that depends on it. Statistics without an
// achievement counter fall to the default and cost nothing.
void AchievementWatch::CheckStatistic(Statistics::Count count) {
    switch (count) {
    case Statistics::Count::Kills: Check(AchievementCounter::Kills); break;
    case Statistics::Count::Taps: Check(AchievementCounter::Taps); break;
    case Statistics::Count::HighestLevel: Check(AchievementCounter::BossLevel); break;
    case Statistics::Count::VideosWatched: Check(AchievementCounter::VideosWatched); break;
    case Statistics::Count::TimePlayed: Check(AchievementCounter::HoursPlayed); break;
    case Statistics::Count::OfflineTimeCollected: Check(AchievementCounter::OfflineHours); break;
    default: break;
    }
}

} // namespace Idle::Game
