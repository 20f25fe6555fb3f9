#include "battle/PeriodicDamage.h"

#include "engine/GameObject.h"

#include <cmath>
#include <stdexcept>

namespace Idle::Game {

void PeriodicDamage::Awake() {
    // A period of zero or less would tick every frame; the scene has to say what it means.
    if (!(fields.range > 0) || !std::isfinite(fields.range)) {
        throw std::invalid_argument("PeriodicDamage on " + GetGameObject().Name() +
                                    ": the tick period must be a positive number of seconds");
    }
    _period = Engine::TimeSpan::FromSeconds(fields.range);
    _nextTick = Engine::MonotonicClock::Current().Now() + _period;
}

void PeriodicDamage::Update() {
    const Engine::MonotonicTime now = Engine::MonotonicClock::Current().Now();
    if (now < _nextTick) return;
    _nextTick = now + _period;
    OnTick.Raise();
}

} // namespace Idle::Game
