#pragma once

#include "engine/MonotonicClock.h"

namespace Idle::Game {

// How long the boosters of each source run.
inline const Engine::TimeSpan ShopBoosterDuration = Engine::TimeSpan::FromSeconds(2 * 3600.0);
inline const Engine::TimeSpan RewardButtonBoosterDuration = Engine::TimeSpan::FromSeconds(10 * 60.0);

} // namespace Idle::Game
