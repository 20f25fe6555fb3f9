#include "upgrades/RewardedVideoData.h"

#include "battle/DataAsset.h"
#include "engine/Resources.h"

namespace Idle::Game::Data {

RewardedVideoLimit LoadRewardedVideoLimit(const std::string& path) {
    const auto text = Engine::Resources::LoadText(path);
    if (!text) throw DataAssetError(path, "", "the file cannot be read");
    return ReadRewardedVideoLimit(*text, path);
}

RewardedVideoLimit ReadRewardedVideoLimit(const std::string& text, const std::string& path) {
    const nlohmann::json asset = ParseDataAsset(text, path); // the fields refer to it
    const DataAssetFields fields(asset, path);
    RewardedVideoLimit limit;
    limit.maxVideos = fields.Int("MaxVideos");
    if (limit.maxVideos < 1) fields.Fail("MaxVideos", "must be 1 or more");
    const double hours = fields.Double("PeriodHours");
    // Up to a year: beyond it the period would be no limit but a ban.
    if (!(hours > 0 && hours <= 24 * 366)) fields.Fail("PeriodHours", "must be above 0 and at most a year");
    limit.period = Engine::TimeSpan::FromSeconds(hours * 3600);
    fields.Finish();
    return limit;
}

} // namespace Idle::Game::Data
