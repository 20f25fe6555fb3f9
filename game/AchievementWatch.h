#pragma once

#include "engine/Event.h"
#include "state/Achievement.h"
#include "state/GameInfo.h"

#include <vector>

namespace Idle::Game {

// Earns the achievements as their counts change: it follows the statistics, the turret records,
// the module counters and the grol balance (which every catalyst purchase spends) and checks only
// the achievements of the counter that moved, never every frame. Each achievement is earned once,
// through the career, which announces it.
class AchievementWatch final {
public:
    // Follows the state of info (which must outlive this object) and earns at once what its
    // counts already reach (a save of an earlier version, or a relaunch's cores).
    AchievementWatch(GameInfo& info, AchievementList achievements);
    AchievementWatch(const AchievementWatch&) = delete;
    AchievementWatch& operator=(const AchievementWatch&) = delete;

    [[nodiscard]] const AchievementList& Achievements() const { return _achievements; }
    // The counter's present value, for the progress shown beside an achievement.
    [[nodiscard]] double Progress(AchievementCounter counter) const;
    // Earns every achievement of the counter whose goal it reaches.
    void Check(AchievementCounter counter);

private:
    void CheckStatistic(Statistics::Count count);

    GameInfo& _info;
    AchievementList _achievements;
    std::vector<Engine::ScopedConnection> _connections;
};

} // namespace Idle::Game
