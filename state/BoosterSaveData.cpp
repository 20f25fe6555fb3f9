/*
 * Fixes a booster's multiplier from its type at construction, while IsActive compares the clock
 * with the end time afresh on each call.
 */
#include "state/BoosterSaveData.h"

namespace Idle::Game {

BoosterSaveData::BoosterSaveData(BoosterType type, Engine::MonotonicTime endTime)
    : _endTime(endTime), _type(type), _multiplier(MultiplierOf(type)) {}

int BoosterSaveData::MultiplierOf(BoosterType type) {
    switch (type) {
    case BoosterType::AdsCoins:
        return 2;
    case BoosterType::DoubleCoins:
        return 2;
    case BoosterType::TripleCoins:
        return 3;
    case BoosterType::FourfoldCoins:
        return 4;
    case BoosterType::FivefoldCoins:
        return 5;
    case BoosterType::TenfoldCoins:
        return 10;
    // Listed instead of a default label, so a compiler with switch warnings can point out a kind
    // that has no case.
    case BoosterType::Null:
        break;
    }
    return 0;
}

bool BoosterSaveData::IsActive() const {
    return Engine::MonotonicClock::Current().Now() < _endTime;
}

} // namespace Idle::Game
