#pragma once

#include "engine/WallClock.h"
#include "state/BoosterType.h"

namespace Idle::Game {

// One running coin booster: its kind, its own coin multiplier and when it runs out (local time).
class BoosterSaveData final {
public:
    BoosterSaveData(BoosterType type, Engine::DateTime endTime);

    // The coin multiplier a booster of this kind adds: AdsCoins 2, DoubleCoins 2, TripleCoins 3,
    // FourfoldCoins 4, FivefoldCoins 5, TenfoldCoins 10; 0 for NULL or any other value.
    static int MultiplierOf(BoosterType type);

    [[nodiscard]] BoosterType Type() const { return _type; }
    [[nodiscard]] int Multiplier() const { return _multiplier; }
    // When the booster runs out, local time.
    [[nodiscard]] Engine::DateTime EndTime() const { return _endTime; }
    void SetEndTime(Engine::DateTime endTime) { _endTime = endTime; }

    // Whether the current local time is before the end time.
    [[nodiscard]] bool IsActive() const;

private:
    Engine::DateTime _endTime;
    BoosterType _type;
    int _multiplier;
};

} // namespace Idle::Game
