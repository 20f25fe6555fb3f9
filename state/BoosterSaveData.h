#pragma once

#include "engine/MonotonicClock.h"
#include "state/BoosterType.h"

namespace Idle::Game {

// One running coin booster: its kind, its own coin multiplier and when it runs out, on the monotonic
// clock (so that no change of the wall clock stretches or cuts it during play).
class BoosterSaveData final {
public:
    BoosterSaveData(BoosterType type, Engine::MonotonicTime endTime);

    // The coin multiplier a booster of this kind adds: AdsCoins 2, DoubleCoins 2, TripleCoins 3,
    // FourfoldCoins 4, FivefoldCoins 5, TenfoldCoins 10; 0 for NULL or any other value.
    static int MultiplierOf(BoosterType type);

    [[nodiscard]] BoosterType Type() const { return _type; }
    [[nodiscard]] int Multiplier() const { return _multiplier; }
    // When the booster runs out.
    [[nodiscard]] Engine::MonotonicTime EndTime() const { return _endTime; }
    void SetEndTime(Engine::MonotonicTime endTime) { _endTime = endTime; }

    // Whether the monotonic clock has not reached the end time yet.
    [[nodiscard]] bool IsActive() const;

private:
    Engine::MonotonicTime _endTime;
    BoosterType _type;
    int _multiplier;
};

} // namespace Idle::Game
