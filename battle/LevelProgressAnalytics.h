#pragma once

#include "engine/Event.h"
#include "state/Level.h"

#include <string>

namespace Idle::Analytics {

// Reports progress through the levels: whenever the saved highest passed level grows, it tracks
// "Level_Up_<level>" for the levels 1 to 9, the tens below 100 and every multiple of 100.
class LevelProgressAnalytics final {
public:
    // The base name of the event.
    static constexpr const char* levelCompletedEventName = "Level_Up";

    // Follows the record from now on; nothing is sent for the
    // level it holds already.
    explicit LevelProgressAnalytics(Game::Level& level);
    LevelProgressAnalytics(const LevelProgressAnalytics&) = delete;
    LevelProgressAnalytics& operator=(const LevelProgressAnalytics&) = delete;

private:
    // Handler of Level.OnChangeLevel.
    void ChangeMaxPassedLevel(int value);
    void TrySendEvent(int value, const std::string& nameEvent);

    Engine::ScopedConnection _levelUp;
};

} // namespace Idle::Analytics
