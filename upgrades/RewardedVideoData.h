#pragma once

#include "state/RewardedVideoLog.h"

#include <string>

namespace Idle::Game::Data {

// The data asset of the limit on rewarded videos for boosters.
inline constexpr const char* RewardedVideoLimitPath = "Data/Boosters/RewardedVideos.json";

// The limit: MaxVideos (1 or more) in every PeriodHours (above 0); a missing or broken asset throws
// DataAssetError naming the field.
[[nodiscard]] RewardedVideoLimit LoadRewardedVideoLimit(const std::string& path = RewardedVideoLimitPath);
// The same from the asset's text, read from path.
[[nodiscard]] RewardedVideoLimit ReadRewardedVideoLimit(const std::string& text, const std::string& path);

} // namespace Idle::Game::Data
