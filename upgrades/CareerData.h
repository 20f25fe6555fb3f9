#pragma once

#include "state/Achievement.h"
#include "state/Career.h"

#include <string>

namespace Idle::Game::Data {

// The data assets of relaunching and of the achievements.
inline constexpr const char* RelaunchRulesPath = "Data/Relaunch/Relaunch.json";
inline constexpr const char* AchievementsPath = "Data/Achievements/Achievements.json";

// The numbers of relaunching; a missing or broken asset throws DataAssetError naming the field.
[[nodiscard]] RelaunchRules LoadRelaunchRules(const std::string& path = RelaunchRulesPath);
// The achievements in the order they are shown; ids are unique and goals above 0.
[[nodiscard]] AchievementList LoadAchievements(const std::string& path = AchievementsPath);

} // namespace Idle::Game::Data
