#pragma once

#include "battle/EnemyHealth.h"
#include "battle/LevelInformation.h"
#include "battle/TapOnField.h"
#include "engine/Event.h"
#include "state/GameInfo.h"

#include <vector>

namespace Idle::Game {

// Counts play into the statistics from the events that make it: taps on the field, kills, the
// highest level rising (a boss beaten at every hundredth), the coins and grols that kills pay, and
// the rewarded videos watched to their end.
class PlayRecorder final {
public:
    // Follows them until destroyed; every object must outlive it (or be gone, which lets go).
    PlayRecorder(GameInfo& info, TapOnField& tapOnField, EnemyHealth& health, IssuingReward& reward);
    PlayRecorder(const PlayRecorder&) = delete;
    PlayRecorder& operator=(const PlayRecorder&) = delete;

private:
    void LevelPassed(int passed);
    void Paid(RewardType type, ScientificNotation amount);

    GameInfo& _info;
    std::vector<Engine::ScopedConnection> _connections;
};

} // namespace Idle::Game
