/*
 * Listens to the level record and lets only milestone levels through to the tracker, each under an
 * event name of its own.
 */
#include "battle/LevelProgressAnalytics.h"

#include "battle/AnalyticsSerivce.h"

namespace Idle::Analytics {
namespace {

bool IsReported(int level) {
    // So 9, 10, 90, 100 and 1200 are reported, while 11, 95 and 150 are not.
    return level <= 9 || (level < 100 && level % 10 == 0) || level % 100 == 0;
}

} // namespace

LevelProgressAnalytics::LevelProgressAnalytics(Game::Level& level)
    : _levelUp(level.OnChangeLevel.Connect(this, &LevelProgressAnalytics::ChangeMaxPassedLevel)) {}

void LevelProgressAnalytics::ChangeMaxPassedLevel(int value) {
    TrySendEvent(value, levelCompletedEventName);
}

void LevelProgressAnalytics::TrySendEvent(int value, const std::string& nameEvent) {
    if (!IsReported(value)) return;
    const std::string eventName = nameEvent + "_" + std::to_string(value);
    // The level travels twice, as a number in the data and as part of the name.
    AnalyticsSerivce::Track(eventName, AnalyticsData(static_cast<double>(value), eventName));
}

} // namespace Idle::Analytics
