#pragma once

#include <string>
#include <vector>

namespace Idle::Game {

// What an achievement counts.
enum class AchievementCounter {
    Kills,         // enemies destroyed, all time
    Taps,          // taps on the enemy, all time
    BossLevel,     // the highest boss beaten (100, 200, ...), all time
    TurretsBought, // turrets of this run bought at least once
    ModulesFitted, // modules fitted now
    CatalystLevel, // the highest level of a catalyst now
    Relaunches,
    Cores,
    VideosWatched, // rewarded videos watched to their end, all time
    HoursPlayed,   // all time
    OfflineHours,  // hours of time away whose earnings were collected, all time
};

// One achievement: earned once its counter reaches the goal.
struct AchievementData {
    std::string Id; // also the analytics event "Achievement_<Id>"
    std::string NameKeyLoc;
    AchievementCounter Counter = AchievementCounter::Kills;
    double Goal = 1;
};

using AchievementList = std::vector<AchievementData>;

} // namespace Idle::Game
